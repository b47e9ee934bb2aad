// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "InstallationCheck.h"
#include "InstallationTree.h"
#include "NavTables.h"
#include "ReportLines.h"

#include <QtTest>

#include <array>

namespace {

QString navigationInfo(const QString &graph)
{
    return "data/pic/" + graph + ": note: no node opens this graph: the bar cannot reach it";
}

// The number of nodes the model lists at each level, below the group names `groups`.
std::array<int, CheckReport::Levels> listedAtLevel(const CNavInfoManage &model,
                                                   const QStringList &groups)
{
    std::array<int, CheckReport::Levels> counts{};
    for (const ListedNode &listed : listedNodes(model, groups))
        ++counts.at(static_cast<size_t>(listed.path.size() - 2));
    return counts;
}

} // namespace

// The checker explains the model's decisions instead of taking them again: on the edge cases of
// the reading rules its report is what the model holds, with the reason for what it left out.
// A rule changed in the model changes these reports with it, and a drift between the model and
// what its readers report is an internal error, which no row here may show.
class tst_CheckFollowsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsModel_data();
    void followsModel();
};

void tst_CheckFollowsModel::initTestCase()
{
    qputenv("OVK_LOGGER_DISABLED", "1");
}

void tst_CheckFollowsModel::followsModel_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QStringList>("groupNames"); // those the bar shows, in file order
    QTest::addColumn<QStringList>("expected");

    // Every row's graphs a to d exist.
    const QByteArray plant = R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1,1"}})";
    QTest::newRow("used 2 at every level")
            << plant << QByteArray(R"({"name": "A", "data": "a", "used": 2},
                                   {"name": "B", "used": 1, "items": [
                                       {"name": "C", "data": "c", "used": 2},
                                       {"name": "D", "used": 1, "items": [
                                           {"name": "A", "data": "a", "used": 2},
                                           {"name": "B", "data": "b", "used": 1}]}]})")
            << QStringList{"Plant"}
            << QStringList{navigationWarning(R"(items[0] "A": "used" is 2, not 1: ignored)"),
                           navigationWarning(R"(items[1].items[0] "C": "used" is 2, not 1: )"
                                             "ignored"),
                           navigationWarning(R"(items[1].items[1].items[0] "A": "used" is 2, )"
                                             "not 1: ignored"),
                           navigationInfo("a"),
                           navigationInfo("c"),
                           navigationInfo("d")};
    QTest::newRow("groups with used 2 or opt 3")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1"},
                              "b": {"used": 1, "opt": 3, "name": "Other", "data": "1,1"},
                              "c": {"used": 2, "opt": 2, "name": "Third", "data": "1,1"}})")
            << QByteArray(R"({"name": "A", "data": "a", "used": 1},
                             {"name": "B", "data": "b", "used": 1},
                             {"name": "C", "data": "c", "used": 1},
                             {"name": "D", "data": "d", "used": 1})")
            << QStringList{"Plant"}
            << QStringList{groupWarning(R"(b: counts for nothing: "opt" is 3, not 2)"),
                           groupWarning(R"(c: counts for nothing: "used" is 2, not 1)"),
                           navigationWarning(R"(items[1] "B": no button group names position )"
                                             "1: its paths begin with an empty name"),
                           navigationWarning(R"(items[2] "C": no button group names position )"
                                             "2: its paths begin with an empty name"),
                           navigationWarning(R"(items[3] "D": no button group names position )"
                                             "3: its paths begin with an empty name")};
    // Only an element that is exactly "0" leaves its position unclaimed.
    QTest::newRow("claim elements with blanks")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": " 0,0 ,00,0"},
                              "b": {"used": 1, "opt": 2, "name": "Yard", "data": "0, 1,0,1"}})")
            << QByteArray(R"({"name": "A", "data": "a", "used": 1},
                             {"name": "B", "data": "b", "used": 1},
                             {"name": "C", "data": "c", "used": 1},
                             {"name": "D", "data": "d", "used": 1})")
            << QStringList{"Plant", "Yard"}
            << QStringList{groupWarning(R"(b: claims position 1 that "a" (Plant) claims too: )"
                                        R"("b" (Yard) wins, as the bar reads the groups in the )"
                                        "sorted order of their keys and a later claim replaces "
                                        "an earlier one")};
}

void tst_CheckFollowsModel::followsModel()
{
    QFETCH(QByteArray, groups);
    QFETCH(QByteArray, items);
    QFETCH(QStringList, groupNames);
    QFETCH(QStringList, expected);

    InstallationTree tree;
    QVERIFY(tree.writeButtonGroups(groups));
    QVERIFY(tree.writeNavigation(navigation(items)));
    for (const char *graph : {"a", "b", "c", "d"})
        QVERIFY(tree.writeFile(QStringLiteral("data/pic/") + QLatin1String(graph), "<svg/>"));
    const CNavInfoManage model;
    const CheckReport report = InstallationCheck(tree.root()).run();

    QCOMPARE(lines(report.findings), expected);
    QCOMPARE(report.groups, groupNames);
    QCOMPARE(report.nodesAtLevel, listedAtLevel(model, groupNames + QStringList{QString()}));
}

QTEST_GUILESS_MAIN(tst_CheckFollowsModel)
#include "tst_CheckFollowsModel.moc"
