// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ReferenceReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringBuilder>
#include <QStringList>

namespace {

using SiblingEntry = QPair<QString, NavNode>;

// toInt() takes whole numbers only, so 2.0 reads as 2, while 2.5, the text "2" and an absent
// member all read as 0.
int intMember(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toInt(0);
}

// A member that is not a text reads as empty, so a numeric data of 0 is the same as no data.
QString textMember(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString();
}

// Anything but an array gives an empty one, so the loops over the children simply do not run.
QJsonArray childItems(const QJsonObject &item)
{
    return item.value(QLatin1String("items")).toArray();
}

bool isUsed(const QJsonObject &item)
{
    return intMember(item, QLatin1String("used")) == 1;
}

NavNode nodeOf(const QJsonObject &item)
{
    NavNode node;
    node.name = textMember(item, QLatin1String("name"));
    node.data = textMember(item, QLatin1String("data"));
    node.opt = intMember(item, QLatin1String("opt"));
    node.url = textMember(item, QLatin1String("url"));
    return node;
}

// Marks the separator and the escape sign itself, so that joined parts cannot be confused. Name
// "a:b" with data "c" gives a\:b:c, while name "a" with data "b:c" gives a:b\:c.
QString escaped(const QString &text, QChar separator)
{
    const QChar escape = QLatin1Char('\\');
    QString result;
    for (const QChar c : text) {
        if (c == escape || c == separator)
            result += escape;
        result += c;
    }
    return result;
}

QString nameKey(const QString &name, const QString &data)
{
    return escaped(name, QLatin1Char(':')) % QLatin1Char(':') % escaped(data, QLatin1Char(':'));
}

class Reader
{
public:
    explicit Reader(ReferenceReading &tables)
        : m_tables(tables)
    { }

    bool readButtonGroups(const QByteArray &bytes)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        const QJsonObject groups = document.object();
        // QJsonObject walks its members in key order, not in the order of the file. Where two
        // groups claim one position, the one with the later key is stored last and stays.
        for (auto member = groups.constBegin(); member != groups.constEnd(); ++member) {
            if (member.key() == QLatin1String("separator"))
                continue;
            const QJsonObject group = member.value().toObject();
            if (!isUsed(group) || intMember(group, QLatin1String("opt")) != 2)
                continue;
            const QString name = textMember(group, QLatin1String("name"));
            // Empty parts have to be kept: empty data splits into one empty part, which is not "0"
            // and so claims position 0, and "0,,0" claims position 1.
            const QStringList claims = textMember(group, QLatin1String("data"))
                                               .split(QLatin1Char(','), Qt::KeepEmptyParts);
            for (int position = 0; position < claims.size(); ++position) {
                if (claims.at(position) != QLatin1String("0"))
                    m_tables.groups[position] = name;
            }
        }
        return true;
    }

    bool readNavigation(const QByteArray &bytes)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        // A document without items, or one that is an array, still counts as parsed and leaves the
        // path and sibling tables empty.
        if (!document.object().contains(QLatin1String("items")))
            return true;
        const QJsonArray topItems = childItems(document.object());
        for (int position = 0; position < topItems.size(); ++position) {
            const QJsonObject item = topItems.at(position).toObject();
            // The position counts unused items as well, so skipping one does not shift the groups
            // of those after it. A position that no group claimed gets an empty group name.
            if (isUsed(item))
                readTopItem(item, m_tables.groups.value(position));
        }
        return true;
    }

private:
    // Reads one top item and two levels below it, in document order. An unused item drops out with
    // everything under it. The first two nodes are not const because a folder without data takes
    // over that of a descendant.
    void readTopItem(const QJsonObject &item1, const QString &group)
    {
        NavNode node1 = nodeOf(item1);
        const QList<QString> path1{group, node1.name};
        if (!node1.data.isEmpty())
            registerNode(node1, path1);
        const QJsonArray items2 = childItems(item1);
        for (int i2 = 0; i2 < items2.size(); ++i2) {
            const QJsonObject item2 = items2.at(i2).toObject();
            if (!isUsed(item2))
                continue;
            NavNode node2 = nodeOf(item2);
            const QList<QString> path2 = path1 + QList<QString>{node2.name};
            if (!node2.data.isEmpty()) {
                registerNode(node2, path2);
                // Adopting fills node1.data, so this holds once at most: of two children with data
                // "x" and "y", the folder takes "x".
                if (node1.data.isEmpty())
                    adoptData(node1, path1, node2, path2);
            }
            const QJsonArray items3 = childItems(item2);
            for (int i3 = 0; i3 < items3.size(); ++i3) {
                const QJsonObject item3 = items3.at(i3).toObject();
                if (!isUsed(item3))
                    continue;
                const NavNode node3 = nodeOf(item3);
                // The third level is the last one read, so a node without data has no descendant
                // to take it from and is left out.
                if (node3.data.isEmpty())
                    continue;
                const QList<QString> path3 = path2 + QList<QString>{node3.name};
                registerNode(node3, path3);
                // The second level can be empty while the first is already filled: if an earlier
                // child gave node1 "x" and this node3 holds "y", node2 takes "y" and node1 keeps
                // "x".
                if (node2.data.isEmpty()) {
                    adoptData(node2, path2, node3, path3);
                    if (node1.data.isEmpty())
                        adoptData(node1, path1, node3, path3);
                }
            }
        }
    }

    // Files the path under "name:data" and under the data alone. The sibling list gets the node
    // even when both keys were taken by an earlier one, so duplicates show up there.
    void registerNode(const NavNode &node, const QList<QString> &path)
    {
        storeFirstPath(nameKey(node.name, node.data), path);
        storeFirstPath(escaped(node.data, QLatin1Char(':')), path);
        m_tables.siblings[ReferenceReading::siblingKey(path)].append(SiblingEntry(node.data, node));
    }

    // The folder keeps its name, and its "name:data" key leads to the descendant's path, not its
    // own. The data alone needs no key here, since registerNode() has just dealt with it for the
    // descendant.
    void adoptData(NavNode &folder, const QList<QString> &folderPath, const NavNode &descendant,
                   const QList<QString> &descendantPath)
    {
        folder.data = descendant.data;
        folder.opt = descendant.opt;
        folder.url = descendant.url;
        storeFirstPath(nameKey(folder.name, folder.data), descendantPath);
        m_tables.siblings[ReferenceReading::siblingKey(folderPath)].append(
                SiblingEntry(folder.data, folder));
    }

    // The first path stored under a key stays, so the order in which nodes are registered decides
    // which duplicate is found.
    void storeFirstPath(const QString &key, const QList<QString> &path)
    {
        if (!m_tables.paths.contains(key))
            m_tables.paths.insert(key, path);
    }

    ReferenceReading &m_tables;
};

} // namespace

ReferenceReading ReferenceReading::read(const QByteArray &buttonGroups,
                                        const QByteArray &navigation)
{
    ReferenceReading tables;
    Reader reader(tables);
    const bool groupsParsed = reader.readButtonGroups(buttonGroups);
    if (!groupsParsed)
        tables.groups.clear();
    // Navigation is read even when the button groups did not parse; its paths then begin with an
    // empty group name.
    const bool navigationParsed = reader.readNavigation(navigation);
    tables.parsed = groupsParsed && navigationParsed;
    return tables;
}

// Leaves out the last name, so nodes below one parent share a key. The length tells {"A"} from
// {"", "A"}, whose joined parents are both empty. A name such as "a/b" is escaped and cannot pass
// for two levels.
NavLevelKey ReferenceReading::siblingKey(const QList<QString> &path)
{
    QStringList parentNames;
    for (int i = 0; i + 1 < path.size(); ++i)
        parentNames.append(escaped(path.at(i), QLatin1Char('/')));
    return NavLevelKey{static_cast<int>(path.size()), parentNames.join(QLatin1Char('/'))};
}
