// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "InstallationTree.h"
#include "NavTables.h"

#include <QtTest>

namespace {

// Position 0: G0, 1: G1, 2 and 3: G2; later positions belong to no group.
const QByteArray kGroups = R"({
    "a": {"used": 1, "opt": 2, "name": "G0", "data": "1"},
    "b": {"used": 1, "opt": 2, "name": "G1", "data": "0,1"},
    "c": {"used": 1, "opt": 2, "name": "G2", "data": "0,0,1,1"}
})";

} // namespace

// How the navigation file's items become path and sibling entries.
class tst_NavInfoTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus "_data": it calls the _data slot to
    // build the table, then runs the test slot once for each row. Both must stay private slots
    // with matching names, or the rows no longer reach the test.
    void itemRules_data();
    void itemRules();
    void textsPassThrough_data();
    void textsPassThrough();

private:
    // The helpers stay out of the slots section because Qt Test would run an argumentless private
    // slot as a test of its own.
    void addColumns();
    void readAndVerify();
};

// Both _data slots call this before their first row, because a row can only be filled once the
// columns exist. Names and types must match the QFETCH lines in readAndVerify, and each row
// streams its four values in this order.
void tst_NavInfoTree::addColumns()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("items");
    // An empty path beside a key means that the key must find nothing. A row need not list every
    // key the model holds.
    QTest::addColumn<PathTable>("paths");
    // The key is a full path, and the value is the list of nodes under that path's parent. The
    // last name does not affect the result: some rows end the path in "X", which names no node,
    // and still expect the parent's list.
    QTest::addColumn<SiblingTable>("siblings");
}

// QFETCH takes its values from the row being run, so it works in a helper too. A failing QVERIFY
// returns from this helper only and not from the slot, which is why the slots do nothing after
// calling it.
void tst_NavInfoTree::readAndVerify()
{
    QFETCH(QByteArray, groups);
    QFETCH(QByteArray, items);
    QFETCH(PathTable, paths);
    QFETCH(SiblingTable, siblings);

    InstallationTree tree;
    // The rows hold bare array elements separated by commas, not a whole JSON document, so
    // navigationOf has to make the file text from them. Both files must be written before the next
    // line, because the model does its reading while it is constructed.
    QVERIFY(tree.writeConfiguration(groups, InstallationTree::navigationOf(items)));
    const CNavInfoManage model;

    verifyTables(model, paths, siblings);
}

void tst_NavInfoTree::itemRules_data()
{
    addColumns();

    // The node is looked up under both of its keys, the data key "a" and the name key "A:a", and
    // in the sibling list of G0. All three must be empty, so an item that is only partly left out
    // still fails the row.
    QTest::newRow("item without used is not used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a"})")
            << PathTable{{"a", {}}, {"A:a", {}}} << SiblingTable{{{"G0", "A"}, {}}};
    // The text "1" is not converted to a number, so it does not switch the item on.
    QTest::newRow("used as a string is not used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": "1"})")
            << PathTable{{"a", {}}, {"A:a", {}}} << SiblingTable{{{"G0", "A"}, {}}};
    QTest::newRow("used as a boolean is not used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": true})")
            << PathTable{{"a", {}}, {"A:a", {}}} << SiblingTable{{{"G0", "A"}, {}}};
    // The value must not be cut down to a whole number first: 1.5 would become 1 and the item
    // would count as used.
    QTest::newRow("used 1.5 is not used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 1.5})")
            << PathTable{{"a", {}}, {"A:a", {}}} << SiblingTable{{{"G0", "A"}, {}}};
    // Being non-zero is not enough; the number has to equal 1.
    QTest::newRow("used 2 is not used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 2})")
            << PathTable{{"a", {}}, {"A:a", {}}} << SiblingTable{{{"G0", "A"}, {}}};
    // JSON has a single number type, so 1.0 and 1 are the same value after parsing. This is the
    // counterpart to the rows above: the same item now appears under both keys and in the list.
    QTest::newRow("used 1.0 is used")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 1.0})")
            << PathTable{{"a", {"G0", "A"}}, {"A:a", {"G0", "A"}}}
            << SiblingTable{{{"G0", "A"}, {siblingEntry("A", "a")}}};

    // The position comes from the index in the array, not from a count of used items. A at index 0
    // is skipped, yet B at index 1 still gets G1; counting only used items would move it to G0.
    QTest::newRow("unused top item keeps its position")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 0},
                             {"name": "B", "data": "b", "used": 1})")
            << PathTable{{"a", {}}, {"b", {"G1", "B"}}}
            << SiblingTable{{{"G0", "A"}, {}}, {{"G1", "B"}, {siblingEntry("B", "b")}}};
    // The number and the text take up indexes 0 and 1, so C stands at index 2 and falls to G2.
    QTest::newRow("top elements that are not objects keep their positions")
            << kGroups
            << QByteArray(R"(0, "text", {"name": "C", "data": "c", "used": 1, "opt": 3})")
            << PathTable{{"c", {"G2", "C"}}}
            << SiblingTable{{{"G2", "C"}, {siblingEntry("C", "c", 3)}}};
    // Index 4 is past the last position in kGroups, so the group name is empty but keeps its place
    // in the path. The parent text of B is therefore "/A" and not "A", and a lookup with {"A",
    // "B"}, which lacks the empty first name, finds nothing.
    QTest::newRow("position no group claims: empty first name, parent texts start with /")
            << kGroups << QByteArray(R"(0, 0, 0, 0,
                {"name": "A", "data": "a", "used": 1, "items": [
                    {"name": "B", "data": "b", "used": 1, "items": [
                        {"name": "C", "data": "c", "used": 1}]}]})")
            << PathTable{{"a", {"", "A"}}, {"b", {"", "A", "B"}}, {"C:c", {"", "A", "B", "C"}}}
            << SiblingTable{{{"", "A"}, {siblingEntry("A", "a")}},
                            {{"", "A", "B"}, {siblingEntry("B", "b")}},
                            {{"", "A", "B", "C"}, {siblingEntry("C", "c")}},
                            {{"A", "B"}, {}},
                            {{"A", "B", "C"}, {}}};
    // Only position 0 is claimed, by the group "A". The first B has the parent text "A/" and the
    // second "/A". If empty names were dropped when joining, both would become "A" and the two
    // nodes would share one list.
    QTest::newRow("empty group and empty level-1 name give different parent texts")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "A", "data": "1"}})")
            << QByteArray(R"({"name": "", "used": 1, "items": [
                                 {"name": "B", "data": "b1", "used": 1}]},
                             {"name": "A", "used": 1, "items": [
                                 {"name": "B", "data": "b2", "used": 1}]})")
            << PathTable{{"b1", {"A", "", "B"}}, {"b2", {"", "A", "B"}}}
            << SiblingTable{{{"A", "", "B"}, {siblingEntry("B", "b1")}},
                            {{"", "A", "B"}, {siblingEntry("B", "b2")}}};

    // C is used and has data, but it is never reached because its parent B is not used. A has no
    // data of its own and so passes over B to D, taking D's data, opt 4 and url. The keys "A:b"
    // and "A:c" check that it did not take a graph from the skipped branch.
    QTest::newRow("unused level-2 item is skipped with its children")
            << kGroups << QByteArray(R"({"name": "A", "used": 1, "items": [
                    {"name": "B", "data": "b", "used": 0, "items": [
                        {"name": "C", "data": "c", "used": 1}]},
                    {"name": "D", "data": "d", "used": 1, "opt": 4, "url": "ud"}]})")
            << PathTable{{"b", {}},
                         {"c", {}},
                         {"A:b", {}},
                         {"A:c", {}},
                         {"A:d", {"G0", "A", "D"}},
                         {"d", {"G0", "A", "D"}}}
            << SiblingTable{{{"G0", "A"}, {siblingEntry("A", "d", 4, "ud")}},
                            {{"G0", "A", "D"}, {siblingEntry("D", "d", 4, "ud")}},
                            {{"G0", "A", "B", "C"}, {}}};
    // C is unused and E has no data, so B adopts from F, the third child. The key "E:" would exist
    // if a node with empty data were registered. A has its own data and does not take part in the
    // adoption.
    QTest::newRow("level-3 items unused or without data are skipped")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 1, "items": [
                    {"name": "B", "used": 1, "items": [
                        {"name": "C", "data": "c", "used": 0},
                        {"name": "E", "used": 1, "opt": 6},
                        {"name": "F", "data": "f", "used": 1}]}]})")
            << PathTable{{"c", {}}, {"E:", {}}, {"B:c", {}}, {"B:f", {"G0", "A", "B", "F"}}}
            << SiblingTable{{{"G0", "A", "B"}, {siblingEntry("B", "f")}},
                            {{"G0", "A", "B", "F"}, {siblingEntry("F", "f")}}};
    // C has no data, so B finds nothing to adopt and neither does A. The keys with nothing after
    // the colon, and the empty data key, check that no folder is entered with empty data instead.
    QTest::newRow("folders with no graph below are not registered")
            << kGroups << QByteArray(R"({"name": "A", "used": 1, "items": [
                    {"name": "B", "used": 1, "items": [{"name": "C", "used": 1}]}]})")
            << PathTable{{"A:", {}}, {"B:", {}}, {"C:", {}}, {"", {}}}
            << SiblingTable{{{"G0", "A"}, {}}, {{"G0", "A", "B"}, {}}, {{"G0", "A", "B", "C"}, {}}};
    // D lies on the fourth level and does not count as a graph for C, so C is skipped and B goes
    // on to E. F is below E, which is registered itself, and still gets no entry.
    QTest::newRow("a fourth level is not read")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 1, "items": [
                    {"name": "B", "used": 1, "items": [
                        {"name": "C", "used": 1, "items": [{"name": "D", "data": "d", "used": 1}]},
                        {"name": "E", "data": "e", "used": 1, "items": [
                            {"name": "F", "data": "f", "used": 1}]}]}]})")
            << PathTable{{"d", {}},
                         {"f", {}},
                         {"C:d", {}},
                         {"B:d", {}},
                         {"B:e", {"G0", "A", "B", "E"}}}
            << SiblingTable{{{"G0", "A"}, {siblingEntry("A", "a")}},
                            {{"G0", "A", "B"}, {siblingEntry("B", "e")}},
                            {{"G0", "A", "B", "E"}, {siblingEntry("E", "e")}},
                            {{"G0", "A", "B", "E", "F"}, {}}};

    // C0 has no data and is passed over, so C is the first graph found and both B and A adopt it.
    // Their own opt 8 and 9 and urls give way to C's opt 3 and "uc". The name keys "A:c" and "B:c"
    // lead to C's full path, so a folder opens where its graph is. Positions 2 and 3 both belong
    // to G2, which puts A and E in one list.
    QTest::newRow("folder chain takes the first graph depth-first, with its opt and url")
            << kGroups << QByteArray(R"(0, 0,
                {"name": "A", "used": 1, "opt": 9, "url": "ua", "items": [
                    {"name": "B", "used": 1, "opt": 8, "url": "ub", "items": [
                        {"name": "C0", "used": 1},
                        {"name": "C", "data": "c", "used": 1, "opt": 3, "url": "uc"},
                        {"name": "C2", "data": "c2", "used": 1, "opt": 5}]},
                    {"name": "D", "data": "d", "used": 1}]},
                {"name": "E", "data": "e", "used": 1})")
            << PathTable{{"c", {"G2", "A", "B", "C"}},
                         {"C:c", {"G2", "A", "B", "C"}},
                         {"B:c", {"G2", "A", "B", "C"}},
                         {"A:c", {"G2", "A", "B", "C"}},
                         {"A:", {}},
                         {"B:", {}},
                         {"B:c2", {}},
                         {"A:d", {}},
                         {"c2", {"G2", "A", "B", "C2"}},
                         {"d", {"G2", "A", "D"}}}
            << SiblingTable{
                       {{"G2", "A"}, {siblingEntry("A", "c", 3, "uc"), siblingEntry("E", "e")}},
                       {{"G2", "A", "B"},
                        {siblingEntry("B", "c", 3, "uc"), siblingEntry("D", "d")}},
                       {{"G2", "A", "B", "C"},
                        {siblingEntry("C", "c", 3, "uc"), siblingEntry("C2", "c2", 5)}}};
    // B has both data and a child, so the search from A ends at B and takes its opt 2. Going to
    // the deepest node first would have found C and created "A:c".
    QTest::newRow("folder takes its first child's graph before a grandchild's")
            << kGroups << QByteArray(R"({"name": "A", "used": 1, "items": [
                    {"name": "B", "data": "b", "used": 1, "opt": 2, "items": [
                        {"name": "C", "data": "c", "used": 1}]}]})")
            << PathTable{{"A:b", {"G0", "A", "B"}}, {"A:c", {}}}
            << SiblingTable{{{"G0", "A"}, {siblingEntry("A", "b", 2)}}};

    // A wrong type gives an empty text, 0 or an empty array, and the item itself is still read.
    // The first item keeps its data under an empty name, hence the key ":a", and its object under
    // "items" yields no child. For N and M the mistyped data counts as none, so N has nothing to
    // adopt. In P's list 7 and "x" are passed over and Q is read.
    QTest::newRow("mistyped members read as their defaults")
            << kGroups << QByteArray(R"({"name": 5, "data": "a", "used": 1, "opt": "3", "url": 7,
                              "items": {"name": "B", "data": "b", "used": 1}},
                             {"name": "N", "data": ["n"], "used": 1, "items": [
                                 {"name": "M", "used": 1, "data": {"d": "m"}}]},
                             {"name": "P", "data": "p", "used": 1, "opt": 2.5, "url": null,
                              "items": [7, "x", {"name": "Q", "data": "q", "used": 1}]})")
            << PathTable{{":a", {"G0", ""}}, {"a", {"G0", ""}}, {"b", {}},
                         {"N:", {}},         {"M:", {}},        {"q", {"G2", "P", "Q"}}}
            << SiblingTable{{{"G0", ""}, {siblingEntry("", "a")}},
                            {{"G1", "N"}, {}},
                            {{"G2", "P"}, {siblingEntry("P", "p")}},
                            {{"G2", "P", "Q"}, {siblingEntry("Q", "q")}}};

    // Path entries and lists treat repeats differently. The keys "a" and "A:a" stay with position
    // 0, while each of the four nodes is listed, told apart here by opt 1 to 4. The last two both
    // have the path G2/A, so their children C and D end up in one list although they come from
    // different items.
    QTest::newRow("same name and data repeated: every node listed, the first path kept")
            << kGroups << QByteArray(R"({"name": "A", "data": "a", "used": 1, "opt": 1},
                             {"name": "A", "data": "a", "used": 1, "opt": 2},
                             {"name": "A", "data": "a", "used": 1, "opt": 3, "items": [
                                 {"name": "C", "data": "c", "used": 1}]},
                             {"name": "A", "data": "a", "used": 1, "opt": 4, "items": [
                                 {"name": "D", "data": "d", "used": 1}]})")
            << PathTable{{"a", {"G0", "A"}},
                         {"A:a", {"G0", "A"}},
                         {"c", {"G2", "A", "C"}},
                         {"d", {"G2", "A", "D"}}}
            << SiblingTable{{{"G0", "A"}, {siblingEntry("A", "a", 1)}},
                            {{"G1", "A"}, {siblingEntry("A", "a", 2)}},
                            {{"G2", "A"}, {siblingEntry("A", "a", 3), siblingEntry("A", "a", 4)}},
                            {{"G2", "A", "C"}, {siblingEntry("C", "c"), siblingEntry("D", "d")}}};
    // The name key "Y:s" is new and gets Y's own path, so sharing data costs Y only the data key.
    QTest::newRow("data shared by a level-1 and a later level-3 node: data key keeps the first")
            << kGroups << QByteArray(R"({"name": "X", "data": "s", "used": 1},
                             {"name": "A", "data": "a", "used": 1, "items": [
                                 {"name": "B", "data": "b", "used": 1, "items": [
                                     {"name": "Y", "data": "s", "used": 1}]}]})")
            << PathTable{{"s", {"G0", "X"}}, {"X:s", {"G0", "X"}}, {"Y:s", {"G1", "A", "B", "Y"}}}
            << SiblingTable{{{"G1", "A", "B", "Y"}, {siblingEntry("Y", "s")}}};
    // B is registered under "B:s", and A adopts from it as "A:s". Both lead to G1/A/B, while the
    // data key "s" stays with X, which was read before them.
    QTest::newRow("folder adopting a data key held earlier leaves it")
            << kGroups << QByteArray(R"({"name": "X", "data": "s", "used": 1},
                             {"name": "A", "used": 1, "items": [
                                 {"name": "B", "data": "s", "used": 1}]})")
            << PathTable{{"s", {"G0", "X"}}, {"B:s", {"G1", "A", "B"}}, {"A:s", {"G1", "A", "B"}}}
            << SiblingTable{{{"G1", "A"}, {siblingEntry("A", "s")}}};
}

void tst_NavInfoTree::itemRules()
{
    readAndVerify();
}

void tst_NavInfoTree::textsPassThrough_data()
{
    addColumns();

    // The keys carry a backslash before each ":" (and backslash) of a name or data text, and the
    // parent texts one before each "/": the paths and sibling lists hold the texts unchanged.
    QTest::newRow("colons and slashes in names and data")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "East/West: 1", "data": "1"}})")
            << QByteArray(R"({"name": "a:b/c", "used": 1, "items": [
                    {"name": "/d:", "used": 1, "items": [
                        {"name": "e/f", "data": "x:/y/z.svg", "used": 1, "url": "http://u/v"}]}]})")
            << PathTable{{R"(e/f:x\:/y/z.svg)", {"East/West: 1", "a:b/c", "/d:", "e/f"}},
                         {R"(/d\::x\:/y/z.svg)", {"East/West: 1", "a:b/c", "/d:", "e/f"}},
                         {R"(a\:b/c:x\:/y/z.svg)", {"East/West: 1", "a:b/c", "/d:", "e/f"}},
                         {R"(x\:/y/z.svg)", {"East/West: 1", "a:b/c", "/d:", "e/f"}},
                         {"e/f:x:/y/z.svg", {}},
                         {"x:/y/z.svg", {}}}
            << SiblingTable{{{"East/West: 1", "a:b/c"},
                             {siblingEntry("a:b/c", "x:/y/z.svg", 0, "http://u/v")}},
                            {{"East/West: 1", "a:b/c", "/d:", "e/f"},
                             {siblingEntry("e/f", "x:/y/z.svg", 0, "http://u/v")}}};
    // JSON decodes the doubled backslash, so the names are "a\" and "a", and the second data text
    // is "\:b". Escaping gives "a\\:b" for the first name key. If only colons were escaped it
    // would be "a\:b", which is also the data key of a graph called "a:b".
    QTest::newRow("backslashes in names and data")
            << kGroups << QByteArray(R"({"name": "a\\", "data": "b", "used": 1},
                             {"name": "a", "data": "\\:b", "used": 1})")
            << PathTable{{R"(a\\:b)", {"G0", R"(a\)"}},
                         {R"(a:\\\:b)", {"G1", "a"}},
                         {"b", {"G0", R"(a\)"}},
                         {R"(\\\:b)", {"G1", "a"}}}
            << SiblingTable{{{"G0", R"(a\)"}, {siblingEntry(R"(a\)", "b")}}};
    // Joined without escaping, both nodes would have the name key "a:b:c" and the second would
    // lose its entry. Escaped, they are "a\:b:c" and "a:b\:c".
    QTest::newRow("colons in names and data give each node its own name key")
            << kGroups << QByteArray(R"({"name": "a:b", "data": "c", "used": 1},
                             {"name": "a", "data": "b:c", "used": 1})")
            << PathTable{{CNavInfoManage::nameKey("a:b", "c"), {"G0", "a:b"}},
                         {CNavInfoManage::nameKey("a", "b:c"), {"G1", "a"}},
                         {CNavInfoManage::dataKey("c"), {"G0", "a:b"}},
                         {CNavInfoManage::dataKey("b:c"), {"G1", "a"}}}
            << SiblingTable{{{"G1", "a"}, {siblingEntry("a", "b:c")}}};
    // A name key holds one colon without a backslash, its separator, and a data key holds none. So
    // "a:b" for the first node differs from "a\:b" for the second one's data. The empty sibling
    // table adds no list checks.
    QTest::newRow("a name key never equals a data key")
            << kGroups << QByteArray(R"({"name": "a", "data": "b", "used": 1},
                             {"name": "x", "data": "a:b", "used": 1})")
            << PathTable{{CNavInfoManage::nameKey("a", "b"), {"G0", "a"}},
                         {CNavInfoManage::dataKey("a:b"), {"G1", "x"}},
                         {CNavInfoManage::nameKey("x", "a:b"), {"G1", "x"}}}
            << SiblingTable{};
    // Unescaped, both parents would read "p/q/r". With the slashes inside names escaped they are
    // "p\/q/r" and "p/q\/r", and the path whose names are p, q and r separately matches neither.
    QTest::newRow("slashes in group names give each parent its own sibling list")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "p/q", "data": "1"},
                              "h": {"used": 1, "opt": 2, "name": "p", "data": "0,1"}})")
            << QByteArray(
                       R"({"name": "r", "used": 1, "items": [{"name": "A", "data": "a", "used": 1}]},
                             {"name": "q/r", "used": 1, "items": [{"name": "B", "data": "b", "used": 1}]})")
            << PathTable{{"a", {"p/q", "r", "A"}}, {"b", {"p", "q/r", "B"}}}
            << SiblingTable{{{"p", "q", "r", "X"}, {}},
                            {{"p/q", "r", "X"}, {siblingEntry("A", "a")}},
                            {{"p", "q/r", "X"}, {siblingEntry("B", "b")}}};
    // The same clash one level down: "G/A/B/C" would stand for the parents of both D and E. The
    // claim list "1,1" puts both top items in the one group, so only the item names keep the lists
    // apart.
    QTest::newRow("slashes in item names give each parent its own sibling list")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1,1"}})")
            << QByteArray(R"({"name": "A", "used": 1, "items": [
                                 {"name": "B/C", "used": 1, "items": [
                                     {"name": "D", "data": "d", "used": 1}]}]},
                             {"name": "A/B", "used": 1, "items": [
                                 {"name": "C", "used": 1, "items": [
                                     {"name": "E", "data": "e", "used": 1}]}]})")
            << PathTable{{"d", {"G", "A", "B/C", "D"}}, {"e", {"G", "A/B", "C", "E"}}}
            << SiblingTable{{{"G", "A", "B/C", "D"}, {siblingEntry("D", "d")}},
                            {{"G", "A/B", "C", "E"}, {siblingEntry("E", "e")}},
                            {{"G", "A", "B/C"}, {siblingEntry("B/C", "d")}},
                            {{"G", "A/B", "C"}, {siblingEntry("C", "e")}}};
    // The texts must survive the way from UTF-8 bytes to QString and back into lookups. The
    // musical sign lies outside the basic plane and takes two QString units, so code that handles
    // single units wrongly would show up here.
    QTest::newRow("non-ASCII names and data in UTF-8")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "Überwachung", "data": "1"}})")
            << QByteArray(R"({"name": "变电站", "used": 1, "items": [
                    {"name": "Nord – Süd", "used": 1, "items": [
                        {"name": "⚡ 𝄞", "data": "bilder/straße.svg", "used": 1, "url": "ü"}]}]})")
            << PathTable{{"⚡ 𝄞:bilder/straße.svg", {"Überwachung", "变电站", "Nord – Süd", "⚡ 𝄞"}},
                         {"变电站:bilder/straße.svg",
                          {"Überwachung", "变电站", "Nord – Süd", "⚡ 𝄞"}},
                         {"bilder/straße.svg", {"Überwachung", "变电站", "Nord – Süd", "⚡ 𝄞"}}}
            << SiblingTable{{{"Überwachung", "变电站"},
                             {siblingEntry("变电站", "bilder/straße.svg", 0, "ü")}},
                            {{"Überwachung", "变电站", "Nord – Süd"},
                             {siblingEntry("Nord – Süd", "bilder/straße.svg", 0, "ü")}},
                            {{"Überwachung", "变电站", "Nord – Süd", "⚡ 𝄞"},
                             {siblingEntry("⚡ 𝄞", "bilder/straße.svg", 0, "ü")}}};
}

void tst_NavInfoTree::textsPassThrough()
{
    readAndVerify();
}

QTEST_GUILESS_MAIN(tst_NavInfoTree)
#include "tst_NavInfoTree.moc"
