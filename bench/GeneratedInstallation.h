// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A synthetic installation tree in a temporary directory: `groups` button groups, each claiming
// `topPerGroup` consecutive top-level items, each item with `children` children of
// `grandchildren` leaves. Every node has a graph of its own and a unique name.
//
// `branching` thins the tree out so that long sibling lists stay affordable: only the first
// `branching` top-level items have children, and only the first `branching` children of those
// have leaves; the other items are leaves themselves. With 0, every item branches.
class GeneratedInstallation
{
public:
    struct Shape
    {
        int groups = 1;
        int topPerGroup = 1;
        int children = 0;
        int grandchildren = 0;
        int branching = 0;
    };

    // One node of the tree: its path list and the two keys it is filed under.
    struct Node
    {
        QList<QString> path;
        QString nameKey;
        QString dataKey;
    };

    explicit GeneratedInstallation(const Shape &shape);

    // The installation of `shape`, written on its first use and kept for the whole run. With a
    // style sheet that is not empty it also carries that as the bar's breadcrumbNav.qss.
    static const GeneratedInstallation &cached(const Shape &shape,
                                               const QByteArray &styleSheet = QByteArray());
    // About `nodes` nodes with the sibling lists of a typical installation (10, 3 and 3 entries):
    // as `nodes` grows, only the number of groups of ten top-level items does.
    static Shape typicalShape(int nodes);

    bool isValid() const { return m_valid; }
    int nodeCount() const;
    qint64 fileBytes() const { return m_fileBytes; }
    qint64 navigationFileBytes() const { return m_navigationFileBytes; }

    // Points OVK_MODULE_DIR at this installation's module directory.
    void activate() const;

    // The directory that node data is relative to (data/pic, created empty).
    QString pictureDir() const;

    // Writes the bar's style sheet, resource/product/light/breadcrumbNav.qss; it does not count
    // towards fileBytes().
    bool writeStyleSheet(const QByteArray &qss) const;

    // Node `index` of 0 .. nodeCount() - 1, in file order.
    Node node(int index) const;
    // The top-level item `top`, its child `child` or that child's leaf `leaf` (-1: none).
    Node nodeAt(int top, int child = -1, int leaf = -1) const;

private:
    int topItems() const;
    int branchingTopItems() const;
    int branchingChildren() const;
    int nodesPerTopItem() const;
    QString groupName(int top) const;
    QByteArray buttonGroups() const;
    QByteArray navigation() const;
    bool write(const QString &path, const QByteArray &bytes);

    Shape m_shape;
    QTemporaryDir m_dir;
    bool m_valid = false;
    qint64 m_fileBytes = 0;
    qint64 m_navigationFileBytes = 0;
};
