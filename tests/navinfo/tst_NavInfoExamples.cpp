// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "InstallationTree.h"
#include "NavTables.h"

#include <QtTest>

#include <memory>

namespace {

// Three groups and a separator: btn3 is not an option-2 group, the separator is never a group.
const QByteArray kButtonGroups = R"({
    "btn2": {"used": 1, "opt": 2, "name": "Depot", "data": "0,0,0,1"},
    "separator": {"used": 1, "opt": 2, "name": "|", "data": "1,1,1,1,1"},
    "btn1": {"used": 1, "opt": 2, "name": "Station", "data": "1,1,0"},
    "btn3": {"used": 1, "opt": 1, "name": "Tools", "data": "1"}
})";

// The top items stand at positions 0 (Power), 1 (Lighting) and 2 (Spare), which the flags in a
// group's "data" refer to. Power and Substations have no data, opt or url of their own, and Spare
// has used 0, so the tables below can show borrowed values and left-out items.
const QByteArray kNavigation = R"({
    "title": "not read",
    "items": [
        {"name": "Power", "used": 1, "items": [
            {"name": "Overview", "data": "power/overview", "used": 1, "opt": 1,
             "url": "url/overview"},
            {"name": "Substations", "used": 1, "items": [
                {"name": "North", "data": "power/north", "used": 1, "opt": 1, "url": "url/north"},
                {"name": "South", "data": "power/south", "used": 1, "opt": 1, "url": "url/south"}
            ]}
        ]},
        {"name": "Lighting", "data": "lighting/main", "used": 1, "opt": 1, "url": "url/lighting"},
        {"name": "Spare", "data": "spare", "used": 0, "opt": 1}
    ]
})";

// Expected paths start with the group name, followed by the item names from the top level down to
// the leaf.
const QStringList kToOverview{"Station", "Power", "Overview"};
const QStringList kToNorth{"Station", "Power", "Substations", "North"};
const QStringList kToSouth{"Station", "Power", "Substations", "South"};
const QStringList kToLighting{"Station", "Lighting"};

} // namespace

// The button-group and navigation files of the documented example, checked table by table.
class tst_NavInfoExamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void groupTable();
    void pathTable_data();
    void pathTable();
    void siblingTable_data();
    void siblingTable();

private:
    // Declared before m_model, so it is destroyed after the model that was read from it.
    std::unique_ptr<InstallationTree> m_tree;
    std::unique_ptr<CNavInfoManage> m_model;
};

// Qt Test runs this once before the tests. A failure here keeps them from running, so they can use
// m_model without a null check.
void tst_NavInfoExamples::initTestCase()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    QVERIFY(m_tree->writeConfiguration(kButtonGroups, kNavigation));
    // The constructor reads both files and takes no path, so they have to be written before this
    // line.
    m_model = std::make_unique<CNavInfoManage>();
}

void tst_NavInfoExamples::groupTable()
{
    // kNavigation has only three top items, too few to show Depot's claim on position 3, hence a
    // tree of its own with five positions.
    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(kButtonGroups, positionProbe(5)));
    const CNavInfoManage model;

    // Station's "1,1,0" claims positions 0 and 1, Depot's "0,0,0,1" claims position 3, and 2 and 4
    // stay without a name. The separator flags all five positions and btn3 flags position 0, yet
    // neither shows up.
    QCOMPARE(groupsByPosition(model, 5), QStringList({"Station", "Station", "", "Depot", ""}));
}

void tst_NavInfoExamples::pathTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("path");

    // A node is found by two keys: its name and data joined by a colon, or its data alone.
    QTest::newRow("leaf name key") << "Overview:power/overview" << kToOverview;
    QTest::newRow("leaf data key") << "power/overview" << kToOverview;
    // Power has no data, so its key is formed with the data of Overview, the first leaf below it,
    // and the path runs on to that leaf instead of ending at Power.
    QTest::newRow("folder name key leads to its first descendant")
            << "Power:power/overview" << kToOverview;
    QTest::newRow("level-3 name key") << "North:power/north" << kToNorth;
    QTest::newRow("level-3 data key") << "power/north" << kToNorth;
    // The same borrowing one level deeper: Substations takes its data from North.
    QTest::newRow("level-2 folder name key leads to its first child")
            << "Substations:power/north" << kToNorth;
    QTest::newRow("second level-3 name key") << "South:power/south" << kToSouth;
    QTest::newRow("second level-3 data key") << "power/south" << kToSouth;
    QTest::newRow("level-1 name key") << "Lighting:lighting/main" << kToLighting;
    QTest::newRow("level-1 data key") << "lighting/main" << kToLighting;

    // From this row on the expected path is empty. A folder that borrows data is not also filed
    // under the empty data it has itself.
    QTest::newRow("folder name key with its own empty data") << "Substations:" << QStringList();
    QTest::newRow("top folder name key with its own empty data") << "Power:" << QStringList();
    QTest::newRow("folder name alone") << "Substations" << QStringList();
    QTest::newRow("leaf name alone") << "Overview" << QStringList();
    // Only the first descendant lends its data. South is the second child of Substations, so this
    // pair names no node.
    QTest::newRow("folder with a later descendant's data")
            << "Substations:power/south" << QStringList();
    QTest::newRow("top folder with a deeper descendant's data")
            << "Power:power/north" << QStringList();
    // With used 0, Spare is filed under neither of its two keys.
    QTest::newRow("unused item name key") << "Spare:spare" << QStringList();
    QTest::newRow("unused item data key") << "spare" << QStringList();
    QTest::newRow("group name") << "Station" << QStringList();
    // A known data part does not rescue a key whose name part is empty; the key is matched as a
    // whole.
    QTest::newRow("empty name with data") << ":power/overview" << QStringList();
    QTest::newRow("empty key") << "" << QStringList();
}

void tst_NavInfoExamples::pathTable()
{
    QFETCH(QString, key);
    QFETCH(QStringList, path);

    // An unknown key has to give an empty list, so the found and the not-found rows share this one
    // comparison.
    QCOMPARE(navPath(*m_model, key), path);
}

void tst_NavInfoExamples::siblingTable_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("siblings");

    // Power is listed with the data, opt and url of Overview, its first leaf. Spare is missing
    // because it is unused.
    const QStringList topItems{siblingEntry("Power", "power/overview", 1, "url/overview"),
                               siblingEntry("Lighting", "lighting/main", 1, "url/lighting")};
    QTest::newRow("level 2 under the group") << QStringList{"Station", "Power"} << topItems;
    // The names before the last one select the list. The last name is not looked up, so a wrong
    // one still gives the children of Station.
    QTest::newRow("level 2 found by its parent alone")
            << QStringList{"Station", "no such item"} << topItems;
    // Substations appears with North's data, opt and url, just as Power does with Overview's one
    // level up.
    QTest::newRow("level 3 under Power")
            << QStringList{"Station", "Power", "Overview"}
            << QStringList{siblingEntry("Overview", "power/overview", 1, "url/overview"),
                           siblingEntry("Substations", "power/north", 1, "url/north")};
    QTest::newRow("level 4 under Substations")
            << QStringList{"Station", "Power", "Substations", "South"}
            << QStringList{siblingEntry("North", "power/north", 1, "url/north"),
                           siblingEntry("South", "power/south", 1, "url/south")};

    // Depot claims position 3, but the items end at position 2, so there is nothing to list under
    // it.
    QTest::newRow("group that claims no item") << QStringList{"Depot", "Spare"} << QStringList();
    // No group claims position 2, where Spare stands, and Spare is unused, so the empty group name
    // has no list either.
    QTest::newRow("unclaimed group name") << QStringList{"", "Spare"} << QStringList();
    // The group name is part of the parent path; without it Power is not found as a parent.
    QTest::newRow("path without its group") << QStringList{"Power", "Overview"} << QStringList();
    // Lighting is a leaf, so no list exists with it as the parent.
    QTest::newRow("below a leaf") << QStringList{"Station", "Lighting", "Lighting"}
                                  << QStringList();
    QTest::newRow("below a level-2 leaf")
            << QStringList{"Station", "Power", "Overview", "Overview"} << QStringList();
    QTest::newRow("five names") << QStringList{"Station", "Power", "Substations", "North", "North"}
                                << QStringList();
}

void tst_NavInfoExamples::siblingTable()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, siblings);

    // The order of the entries counts too: siblings must come in the order of the navigation file.
    QCOMPARE(siblingsOf(*m_model, path), siblings);
}

QTEST_GUILESS_MAIN(tst_NavInfoExamples)
#include "tst_NavInfoExamples.moc"
