#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A synthetic installation tree in a temporary directory: `groups` button groups, each claiming
// `topPerGroup` consecutive top-level items, each item with `children` children of
// `grandchildren` leaves. Every node has a graph of its own and a unique name.
class GeneratedInstallation
{
public:
    struct Shape
    {
        int groups = 1;
        int topPerGroup = 1;
        int children = 0;
        int grandchildren = 0;
    };

    // One node of the tree: its path list and the two keys it is filed under.
    struct Node
    {
        QList<QString> path;
        QString nameKey;
        QString dataKey;
    };

    explicit GeneratedInstallation(const Shape &shape);

    bool isValid() const { return m_valid; }
    int nodeCount() const;
    qint64 fileBytes() const { return m_fileBytes; }

    // Points OVK_MODULE_DIR at this installation's module directory.
    void activate() const;

    // Node `index` of 0 .. nodeCount() - 1, in file order.
    Node node(int index) const;

private:
    int nodesPerTopItem() const;
    QString groupName(int top) const;
    QByteArray buttonGroups() const;
    QByteArray navigation() const;
    bool write(const QString &path, const QByteArray &bytes);

    Shape m_shape;
    QTemporaryDir m_dir;
    bool m_valid = false;
    qint64 m_fileBytes = 0;
};
