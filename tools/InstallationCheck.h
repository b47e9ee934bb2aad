#pragma once

#include "CheckReport.h"

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CNavInfoManage;
class QJsonArray;
class QJsonDocument;
class QJsonValue;

// Checks one installation as its bars read it. A navigation model, built exactly as a bar builds
// its own, answers which nodes the bar lists and which paths it shows; the check's own walk of
// the two files only finds the candidates and says what the bar ignores, and why.
class InstallationCheck final
{
public:
    // `root` is the installation's top folder. The model finds its files from the module
    // directory that the host's utility library reports, which must lie two levels below `root`.
    explicit InstallationCheck(const QString &root);
    ~InstallationCheck();

    // Runs all the checks; call it once per object.
    CheckReport run();

private:
    // One element of an "items" array, where the walk found it.
    struct Item
    {
        QJsonObject object;
        QString jsonPath; // items[1].items[0]
        QString label; // the JSON path, and the item's name where it has one
        int level = 1; // 1 to 3
        int position = 0; // the position of its top-level item
        QStringList names; // from level 1 down to the item's own name
    };

    // A node of the model's sibling table: what the bar lists in its menus.
    struct ListedNode
    {
        QStringList path; // the group name, then the names down to the node's own
        QString data; // the graph the node opens
        bool matched = false;
    };

    static Item makeItem(const Item *parent, int index, const QJsonObject &object);

    bool checkLocation();
    std::optional<QJsonDocument> readJson(const QString &relativePath, const QString &consequence);

    void collectListedNodes(QStringList groupNames);
    void collectListedChildren(const QStringList &parentNames);

    void checkButtonGroups(const QJsonDocument &document, int topItemCount);
    void checkButtonGroup(const QString &key, const QJsonValue &value, int topItemCount);
    void checkClaims(const QString &key, const QString &claimList, int topItemCount);

    void checkNavigation(const QJsonDocument &document);
    void checkItems(const QJsonArray &items, const Item *parent);
    void checkItem(const Item &item);
    void checkItemMembers(const Item &item);
    void checkListedItem(const Item &item, const ListedNode &node, const QString &data);
    void checkGraph(const Item &item, const QString &data);
    ListedNode *takeListedNode(const Item &item, const QString &data);

    void checkGraphFiles();

    void addFinding(CheckReport::Severity severity, const QString &file, const QString &where,
                    const QString &message);
    void checkTextMember(const QString &file, const QString &where, const QJsonObject &object,
                         const QString &key);
    void checkNumberMember(const QString &file, const QString &where, const QJsonObject &object,
                           const QString &key);

    QString displayName(const QString &filePath) const;

    QDir m_rootDir;
    QString m_picDir; // where the bar takes graph keys from
    std::unique_ptr<CNavInfoManage> m_model;
    QList<ListedNode> m_listed;
    CheckReport m_report;
};
