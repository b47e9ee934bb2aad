// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NavTables.h"

#include <QtTest>

namespace {

// An empty path is written as "(none)", so a key the model does not know looks different from a
// path whose names are empty: {"", "A"} still gives " > A".
QString describePath(const QStringList &path)
{
    return path.isEmpty() ? QStringLiteral("(none)") : path.join(QStringLiteral(" > "));
}

QString pathLine(const QString &key, const QStringList &path)
{
    return QStringLiteral("\"%1\" -> %2").arg(key, describePath(path));
}

QString siblingLine(const QStringList &query, const QStringList &entries)
{
    return QStringLiteral("[%1] -> {%2}")
            .arg(query.join(QStringLiteral(" > ")), entries.join(QStringLiteral("; ")));
}

} // namespace

QString siblingEntry(const QString &name, const QString &data, int opt, const QString &url)
{
    return QStringLiteral("%1 (%2, opt %3, url %4)").arg(name, data).arg(opt).arg(url);
}

QString describe(const CNavInfoManage::SiblingEntry &entry)
{
    const NavNode &node = entry.second;
    QString text = siblingEntry(node.name, node.data, node.opt, node.url);
    // A list's pair should carry the node's own data as its first. When it does not, the extra
    // text makes the line differ from anything siblingEntry() writes, so the comparison fails
    // visibly.
    if (entry.first != node.data)
        text += QStringLiteral(" filed under other data \"%1\"").arg(entry.first);
    return text;
}

QStringList navPath(const CNavInfoManage &model, const QString &key)
{
    QList<QString> path;
    model.getNavPath(key, path);
    return path;
}

QStringList siblingsOf(const CNavInfoManage &model, const QStringList &path)
{
    QList<CNavInfoManage::SiblingEntry> siblings;
    model.getSiblingNodes(path, siblings);
    QStringList entries;
    for (const CNavInfoManage::SiblingEntry &entry : qAsConst(siblings))
        entries.append(describe(entry));
    return entries;
}

QByteArray positionProbe(int positions)
{
    QStringList items;
    // One arg() call fills both %1 marks, so position 0 gives name "N0" with data "n0". With
    // `positions` 0 the items array is empty.
    for (int position = 0; position < positions; ++position)
        items.append(QStringLiteral(R"({"name": "N%1", "data": "n%1", "used": 1})").arg(position));
    return QStringLiteral(R"({"items": [%1]})").arg(items.join(QLatin1Char(','))).toUtf8();
}

QStringList groupsByPosition(const CNavInfoManage &model, int positions)
{
    QStringList groups;
    for (int position = 0; position < positions; ++position) {
        const QStringList path = navPath(model, QStringLiteral("n%1").arg(position));
        // A top-level item has exactly two names in its path, the group and its own. An unclaimed
        // position gives an empty first name, which stays distinct from "(no path)".
        groups.append(path.size() == 2 ? path.first() : QStringLiteral("(no path)"));
    }
    return groups;
}

QList<ListedNode> listedNodes(const CNavInfoManage &model, const QStringList &groups)
{
    QList<ListedNode> listed;
    QList<QStringList> parents;
    for (const QString &group : groups)
        parents.append({group});
    // The list works as a queue: parents are taken from the front and children added at the back,
    // which gives the level order. Leaves are queued too and end there when their query finds
    // nothing.
    while (!parents.isEmpty()) {
        const QStringList parent = parents.takeFirst();
        QList<CNavInfoManage::SiblingEntry> siblings;
        // The query's last name stands for the node itself and is not looked at.
        model.getSiblingNodes(parent + QStringList{QString()}, siblings);
        for (const CNavInfoManage::SiblingEntry &entry : qAsConst(siblings)) {
            const QStringList path = parent + QStringList{entry.second.name};
            listed.append({path, entry});
            // Looking at the waiting paths alone is enough when the group names differ: equal
            // paths come from one parent, so both turn up within this inner loop.
            if (!parents.contains(path))
                parents.append(path); // siblings of the same name share their children
        }
    }
    return listed;
}

void verifyTables(const CNavInfoManage &model, const PathTable &paths, const SiblingTable &siblings)
{
    QStringList actual;
    QStringList expected;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        actual.append(pathLine(it.key(), navPath(model, it.key())));
        expected.append(pathLine(it.key(), it.value()));
    }
    // A failed QCOMPARE returns from this helper only. The sibling queries are then not compared,
    // and a caller with further steps has to ask QTest::currentTestFailed().
    QCOMPARE(actual, expected);

    actual.clear();
    expected.clear();
    for (const auto &query : siblings) {
        actual.append(siblingLine(query.first, siblingsOf(model, query.first)));
        expected.append(siblingLine(query.first, query.second));
    }
    QCOMPARE(actual, expected);
}
