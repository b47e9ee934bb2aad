// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CInstallationFiles.h"
#include "EnvironmentGuard.h"
#include "FlippingFifo.h"
#include "InstallationCheck.h"
#include "InstallationTree.h"
#include "ParseFailure.h"
#include "ReportLines.h"
#include "ReportPrinter.h"
#include "UnreadFile.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Positions 0 and 1 belong to "Plant", position 2 to "Yard"; later positions to no group.
const QByteArray kGroups = R"({
    "a": {"used": 1, "opt": 2, "name": "Plant", "data": "1,1"},
    "b": {"used": 1, "opt": 2, "name": "Yard", "data": "0,0,1"},
    "separator": {"used": 1, "opt": 2, "name": "", "data": ""}
})";

// One group, "Plant", that claims the first `positions` top-level items.
QByteArray plantGroup(int positions)
{
    // The index of an element in the list is the top-level position it claims, so plantGroup(3)
    // gives the data text "1,1,1" for positions 0, 1 and 2. Rows pass the number of their
    // top-level items, as an item beyond the claims would add a finding about a position without a
    // group.
    QByteArrayList claims;
    for (int position = 0; position < positions; ++position)
        claims.append("1");
    // The raw literal ends with the opening quote of the "data" text; the plain literal after the
    // joined claims closes that quote and both objects. plantGroup(2) thus ends in "data":
    // "1,1"}}.
    return R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": ")" + claims.join(',') + "\"}}";
}

// One top-level item, "A", whose graph is a.svg.
const QByteArray kSingleItem = R"({"name": "A", "data": "a.svg", "used": 1})";

// Stands beside the reasons for ignored items and does not replace them: a row whose only item is
// ignored expects that item's warning first and this error after it.
const QString kNoNode = "data/model/NavigationWidget.json: error: the bar lists no node: it "
                        "shows no path for any graph";

} // namespace

// What breadcrumb-check reports about an installation, checked on trees built for each case.
class tst_InstallationCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a private slot once for each row that the slot of the same name with _data
    // adds. A slot without such a partner, such as summaryAndPaths, runs once.
    void findings_data();
    void findings();
    void unreadableFile_data();
    void unreadableFile();
    void specialFile_data();
    void specialFile();
    // Needs no table: the variation comes from the timing of two threads, not from rows.
    void fileFlippingToFifo();
    void whyAFileDidNotRead_data();
    void whyAFileDidNotRead();
    void summaryAndPaths();
    void installationOutOfReach_data();
    void installationOutOfReach();
    void repeatedKeys_data();
    void repeatedKeys();
    void namesTheBarCannotShow_data();
    void namesTheBarCannotShow();
    void picturesThatCannotBeRead();
    void linksBelowPictures_data();
    void linksBelowPictures();

private:
    // Declared under plain private and not among the slots, as Qt Test would otherwise take it for
    // a test function.
    static void writeGraphs(const InstallationTree &tree, const QStringList &graphs);

    // The checks report unparsable files themselves; the model's log line would only add noise.
    const EnvironmentGuard m_loggerDisabled{"OVK_LOGGER_DISABLED", "1"};
};

// Writes each graph as a minimal SVG document below data/pic. An entry may name a subfolder, as
// "tanks/t1.svg" does.
void tst_InstallationCheck::writeGraphs(const InstallationTree &tree, const QStringList &graphs)
{
    // A QVERIFY that fails here marks the running test as failed but returns only from this
    // helper, so the caller goes on to its check.
    for (const QString &graph : graphs)
        QVERIFY(tree.writeFile("data/pic/" + graph, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
}

// Each row is one small installation and the complete report expected of it. A row that is about
// one remark therefore has to keep the rest of its tree free of others: its positions are claimed,
// its listed graphs exist, and a second item often keeps the list of nodes from being empty.
void tst_InstallationCheck::findings_data()
{
    // The whole button-group file, whereas the next column holds only the elements of the
    // top-level "items" array, without its brackets.
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("items");
    // Paths below data/pic of the files to create. A graph that a listed node names but this
    // column lacks brings an error; a file here that no node opens brings a note.
    QTest::addColumn<QStringList>("graphs");
    // The full report in its order. An empty list means that the checker has nothing to say.
    QTest::addColumn<QStringList>("expected");

    // The three items stand at positions 0, 1 and 2, which kGroups gives to Plant, Plant and Yard.
    // "used": 1.0 is the same JSON number as 1, and the separator group, whose "data" is empty,
    // draws no remark about claiming nothing.
    QTest::newRow("tree the bar reads without a remark")
            << kGroups << QByteArray(R"({"name": "Overview", "data": "a.svg", "used": 1, "opt": 1},
                             {"name": "Tanks", "used": 1, "items": [
                                 {"name": "Row", "used": 1, "items": [
                                     {"name": "T1", "data": "tanks/t1.svg", "used": 1}]}]},
                             {"name": "Gate", "data": "yard/gate.svg", "used": 1.0})")
            << QStringList{"a.svg", "tanks/t1.svg", "yard/gate.svg"} << QStringList();

    // The 3 items counted are B, C and D, so the count goes through both levels below. They get no
    // findings of their own, although b.svg does not exist and D has no "data". "New" opens a.svg,
    // which keeps that file from being reported as unreachable.
    QTest::newRow("unused item, with the items below it")
            << plantGroup(2) << QByteArray(R"({"name": "Old", "data": "a.svg", "used": 0, "items": [
                                 {"name": "B", "data": "b.svg", "used": 1},
                                 {"name": "C", "used": 1, "items": [{"name": "D", "used": 1}]}]},
                             {"name": "New", "data": "a.svg", "used": 1})")
            << QStringList{"a.svg"}
            << QStringList{navigationWarning(
                       R"(items[0] "Old": "used" is 0, not 1: ignored with the 3 items below it)")};
    // The value has to equal 1; being other than 0 is not enough. a.svg is not created, and the
    // missing graph of the ignored item goes unmentioned.
    QTest::newRow("item with used 2")
            << plantGroup(2) << QByteArray(R"({"name": "A", "data": "a.svg", "used": 2},
                                        {"name": "B", "data": "b.svg", "used": 1})")
            << QStringList{"b.svg"}
            << QStringList{navigationWarning(R"(items[0] "A": "used" is 2, not 1: ignored)")};
    // The type counts as well as the value: the text "1" is not the number 1, and the finding has
    // to say so, since "is 1, not 1" would explain nothing.
    QTest::newRow("used given as a string")
            << plantGroup(2) << QByteArray(R"({"name": "A", "data": "a.svg", "used": "1"},
                                        {"name": "B", "data": "b.svg", "used": 1})")
            << QStringList{"b.svg"}
            << QStringList{navigationWarning(
                       R"(items[0] "A": "used" is the string "1", not the number 1: ignored)")};
    // Two findings from one cause: the ignored item is the only one, so no node is left to list.
    // Its a.svg does not exist either, but an ignored item's graph is not looked up.
    QTest::newRow("item without used")
            << plantGroup(1) << QByteArray(R"({"name": "A", "data": "a.svg"})") << QStringList()
            << QStringList{navigationWarning(R"(items[0] "A": has no "used": ignored)"), kNoNode};
    // D has a graph and keeps the folders A and B listed. Without it they would be left out too,
    // and each would add a warning of its own, as the row about the unlisted folder shows.
    QTest::newRow("item of the third level without data")
            << plantGroup(1)
            << QByteArray(R"({"name": "A", "used": 1, "items": [{"name": "B", "used": 1, "items": [
                                 {"name": "C", "used": 1},
                                 {"name": "D", "data": "d.svg", "used": 1}]}]})")
            << QStringList{"d.svg"}
            << QStringList{navigationWarning(R"(items[0].items[0].items[0] "C": has no "data": )"
                                             "ignored, as an item of the third level cannot be "
                                             "a folder")};
    // G has a graph but is not used, so it cannot keep its folder F in the list. The order is part
    // of the expectation: the folder, the item below it, then the note on g.svg, which no listed
    // node opens. H prevents the error about an empty list.
    QTest::newRow("folder with no used item below it that has a graph")
            << plantGroup(2) << QByteArray(R"({"name": "F", "used": 1, "items": [
                                 {"name": "G", "data": "g.svg", "used": 0}]},
                             {"name": "H", "data": "h.svg", "used": 1})")
            << QStringList{"g.svg", "h.svg"}
            << QStringList{navigationWarning(R"(items[0] "F": has no "data" and no used item )"
                                             "below it has one: left out"),
                           navigationWarning(R"(items[0].items[0] "G": "used" is 0, not 1: )"
                                             "ignored"),
                           "data/pic/g.svg: note: no node opens this graph: the bar cannot "
                           "reach it"};
    // Both top-level items are called "A" and only the one at position 1 is listed. Findings
    // matched by name alone would take the listed one for the folder at position 0 and leave its
    // omission unexplained, so items have to be told apart by their place in the tree.
    QTest::newRow("unlisted folder beside a listed item of the same name")
            << plantGroup(2)
            << QByteArray(R"({"name": "A", "used": 1, "items": [{"name": "X", "used": 1, "items": [
                                 {"name": "Y", "used": 1}]}]},
                             {"name": "A", "data": "a.svg", "used": 1})")
            << QStringList{"a.svg"}
            << QStringList{navigationWarning(R"(items[0] "A": has no "data" and no used item )"
                                             "below it has one: left out"),
                           navigationWarning(R"(items[0].items[0] "X": has no "data" and no )"
                                             "used item below it has one: left out"),
                           navigationWarning(R"(items[0].items[0].items[0] "Y": has no "data": )"
                                             "ignored, as an item of the third level cannot be "
                                             "a folder")};
    // C itself stays listed, since it has "data". D is not read at all: its d.svg does not exist,
    // yet no error says so; the remark belongs to C and counts the items below it.
    QTest::newRow("fourth level")
            << plantGroup(1)
            << QByteArray(R"({"name": "A", "used": 1, "items": [{"name": "B", "used": 1, "items": [
                                 {"name": "C", "data": "c.svg", "used": 1, "items": [
                                     {"name": "D", "data": "d.svg", "used": 1}]}]}]})")
            << QStringList{"c.svg"}
            << QStringList{navigationWarning(R"(items[0].items[0].items[0] "C": has 1 item )"
                                             "below the third level: the bar reads no fourth "
                                             "level")};
    // The string still takes position 0, so B is items[1] and needs the second claim of
    // plantGroup(2). With one claim B would be reported as standing at a position without a group.
    QTest::newRow("element that is not an object")
            << plantGroup(2) << QByteArray(R"("A", {"name": "B", "data": "b.svg", "used": 1})")
            << QStringList{"b.svg"}
            << QStringList{
                       navigationWarning(R"(items[0]: is the string "A", not an object: ignored)")};
    // Each wrong member is replaced by an empty value and the item stays listed, as its "data" and
    // "used" are right. The first item is quoted without a name because the bar reads an empty
    // one. Its findings come in the order name, opt, url, items. 1.5 is a number but not a whole
    // one, so it has a wording of its own.
    QTest::newRow("members of the wrong type")
            << plantGroup(2)
            << QByteArray(R"({"name": 5, "data": "a.svg", "used": 1, "opt": "1", "url": true,
                              "items": {}},
                             {"name": "B", "data": "b.svg", "used": 1, "opt": 1.5})")
            << QStringList{"a.svg", "b.svg"}
            << QStringList{
                       navigationWarning(
                               R"(items[0]: "name" is 5, not a string: the bar reads an empty text)"),
                       navigationWarning(R"(items[0]: "opt" is the string "1", not a number: )"
                                         "the bar reads 0"),
                       navigationWarning(R"(items[0]: "url" is true, not a string: the bar reads )"
                                         "an empty text"),
                       navigationWarning(R"(items[0]: "items" is an object, not an array: the )"
                                         "bar reads no items below this one"),
                       navigationWarning(R"(items[1] "B": "opt" is 1.5, not a whole number: )"
                                         "the bar reads 0")};
    // The graph is looked up by its path below data/pic and not by its file name: "plant/a.svg" is
    // missing although "a.svg" exists. The same mismatch leaves a.svg without a node, hence the
    // second finding.
    QTest::newRow("graph missing from data/pic")
            << plantGroup(1) << QByteArray(R"({"name": "A", "data": "plant/a.svg", "used": 1})")
            << QStringList{"a.svg"}
            << QStringList{navigationError(R"(items[0] "A": graph "plant/a.svg" does not )"
                                           "exist under data/pic"),
                           "data/pic/a.svg: note: no node opens this graph: the bar cannot "
                           "reach it"};
    // The file named here does exist, as the test writes the navigation file there. The error is
    // about where the graph lies, so a check for existence alone would not find it.
    QTest::newRow("graph outside data/pic")
            << plantGroup(1)
            << QByteArray(R"({"name": "A", "data": "../model/NavigationWidget.json", "used": 1})")
            << QStringList()
            << QStringList{navigationError(R"(items[0] "A": graph )"
                                           R"("../model/NavigationWidget.json" lies outside )"
                                           "data/pic")};
    // The path leads to an existing file, so it is a warning and not the error for a missing
    // graph. The comparison is between texts, though: "./plant//a.svg" differs from the key
    // "plant/a.svg", so the node is not found for that graph and the file is noted as unreachable.
    QTest::newRow("graph not written as a graph key")
            << plantGroup(1) << QByteArray(R"({"name": "A", "data": "./plant//a.svg", "used": 1})")
            << QStringList{"plant/a.svg"}
            << QStringList{navigationWarning(R"(items[0] "A": graph "./plant//a.svg" is not )"
                                             R"(written as the bar forms graph keys )"
                                             R"(("plant/a.svg"): the bar never shows this )"
                                             "node's path"),
                           "data/pic/plant/a.svg: note: no node opens this graph: the bar "
                           "cannot reach it"};
    // kGroups reaches as far as position 2. The two numbers use up positions 1 and 2, which puts D
    // at 3; if elements that are no objects were skipped in the count, D would move to 1 and
    // belong to Plant. E, below D, gets no remark of its own.
    QTest::newRow("position that no group claims")
            << kGroups << QByteArray(R"({"name": "A", "data": "a.svg", "used": 1}, 1, 2,
                             {"name": "D", "used": 1, "items": [
                                 {"name": "E", "data": "e.svg", "used": 1}]})")
            << QStringList{"a.svg", "e.svg"}
            << QStringList{navigationWarning("items[1]: is 1, not an object: ignored"),
                           navigationWarning("items[2]: is 2, not an object: ignored"),
                           navigationWarning(R"(items[3] "D": no button group names position )"
                                             "3: its paths begin with an empty name")};
    // One group for each reason, and a group gets only one: d lacks "opt" and "data" too, but its
    // "used" is what is reported. The groups b and c claim position 0 like a does, yet there is no
    // finding about a double claim, since a group that does not count claims nothing.
    QTest::newRow("groups that count for nothing")
            << QByteArray(R"({
                   "a": {"used": 1, "opt": 2, "name": "Plant", "data": "1"},
                   "b": {"used": 0, "opt": 2, "name": "Old", "data": "1"},
                   "c": {"used": 1, "opt": 1, "name": "Tools", "data": "1"},
                   "d": {"used": "1", "name": "Odd"},
                   "e": [1],
                   "f": {"used": 1, "opt": 2, "name": "None", "data": "0,0"}})")
            << kSingleItem << QStringList{"a.svg"}
            << QStringList{
                       groupWarning(R"(b: counts for nothing: "used" is 0, not 1)"),
                       groupWarning(R"(c: counts for nothing: "opt" is 1, not 2)"),
                       groupWarning(R"(d: counts for nothing: "used" is the string "1", )"
                                    "not the number 1"),
                       groupWarning("e: is an array, not an object: counts for nothing"),
                       groupWarning(R"(f: claims no position: the bar takes no element of "data" )"
                                    R"(("0,0") as a claim)")};
    // The values next to the accepted ones: "used" has to be exactly 1 and "opt" exactly 2. Both
    // groups claim position 0, so a rule such as "at least 1" would replace Plant and change the
    // report.
    QTest::newRow("groups with used 2 or opt 3 count for nothing")
            << QByteArray(R"({
                   "a": {"used": 1, "opt": 2, "name": "Plant", "data": "1"},
                   "b": {"used": 2, "opt": 2, "name": "Two", "data": "1"},
                   "c": {"used": 1, "opt": 3, "name": "Three", "data": "1"}})")
            << kSingleItem << QStringList{"a.svg"}
            << QStringList{groupWarning(R"(b: counts for nothing: "used" is 2, not 1)"),
                           groupWarning(R"(c: counts for nothing: "opt" is 3, not 2)")};
    // The element is " 0" with its blank, which is not the text "0", so it claims position 0 for
    // Plant and there is nothing to report. Trimming the element first would leave position 0
    // without a group.
    QTest::newRow("claim element of a blank and a zero claims its position")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": " 0"}})")
            << kSingleItem << QStringList{"a.svg"} << QStringList();
    // "1,0,,1" has four elements: positions 0 and 3 are claimed by "1", position 1 is not, and the
    // empty element claims position 2. With two items, 2 and 3 lie beyond the end. Group b claims
    // position 1, but its name is read as an empty text, so B is still reported as having no named
    // group.
    QTest::newRow("claims beyond the last top-level item")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1,0,,1"},
                              "b": {"used": 1, "opt": 2, "name": 7, "data": "0,1"}})")
            << QByteArray(R"({"name": "A", "data": "a.svg", "used": 1},
                             {"name": "B", "data": "b.svg", "used": 1})")
            << QStringList{"a.svg", "b.svg"}
            << QStringList{groupWarning("a: claims positions 2, 3 beyond the last top-level "
                                        "item (position 1)"),
                           groupWarning(R"(b: "name" is 7, not a string: the bar reads an )"
                                        "empty text"),
                           navigationWarning(R"(items[1] "B": no button group names position )"
                                             "1: its paths begin with an empty name")};
    // Keys are read in sorted order whatever their order in the file; the last claim stands.
    QTest::newRow("positions that two groups claim")
            << QByteArray(R"({"c": {"used": 1, "opt": 2, "name": "Cellar", "data": "1"},
                              "b": {"used": 1, "opt": 2, "data": "0,1,1"},
                              "a": {"used": 1, "opt": 2, "name": "Plant", "data": "1,1,1"}})")
            << QByteArray(R"({"name": "A", "data": "a.svg", "used": 1},
                             {"name": "B", "data": "b.svg", "used": 1},
                             {"name": "C", "data": "c.svg", "used": 1})")
            << QStringList{"a.svg", "b.svg", "c.svg"}
            << QStringList{groupWarning(R"(b: claims positions 1, 2 that "a" (Plant) claims too: )"
                                        R"("b" wins, as the bar reads the groups in the sorted )"
                                        "order of their keys and a later claim replaces an "
                                        "earlier one"),
                           groupWarning(R"(c: claims position 0 that "a" (Plant) claims too: )"
                                        R"("c" (Cellar) wins, as the bar reads the groups in the )"
                                        "sorted order of their keys and a later claim replaces "
                                        "an earlier one"),
                           navigationWarning(R"(items[1] "B": no button group names position )"
                                             "1: its paths begin with an empty name"),
                           navigationWarning(R"(items[2] "C": no button group names position )"
                                             "2: its paths begin with an empty name")};
    // An empty object is a valid group file without any group and draws no finding, so the error
    // about the empty list stands alone.
    QTest::newRow("navigation without items")
            << QByteArray("{}") << QByteArray() << QStringList() << QStringList{kNoNode};
}

// Builds the row's installation in a tree of its own and compares the printed lines of the whole
// report.
void tst_InstallationCheck::findings()
{
    QFETCH(QByteArray, groups);
    QFETCH(QByteArray, items);
    QFETCH(QStringList, graphs);
    QFETCH(QStringList, expected);

    InstallationTree tree;
    // Only the elements are given in the row; navigationOf() puts them into the top-level array of
    // a navigation file.
    QVERIFY(tree.writeConfiguration(groups, InstallationTree::navigationOf(items)));
    // Has to come before the check, which compares the files under data/pic with the graphs that
    // the nodes name.
    writeGraphs(tree, graphs);

    const CheckReport report = InstallationCheck(tree.root()).run();

    // Compares the complete list, so an additional finding or a different order fails as a missing
    // one does.
    QCOMPARE(lines(report.findings), expected);
}

// Each row replaces or removes one of the two configuration files and leaves the other one valid.
// The expected line names the cause and then what the bar does without the file, which differs
// between the two files.
void tst_InstallationCheck::unreadableFile_data()
{
    // Relative to the root of the installation, as the report prints it.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // a null array: no such file
    QTest::addColumn<QString>("expected");
    // Whether the graph files were matched against the nodes: not without a navigation tree.
    QTest::addColumn<bool>("graphsMatched");

    const QString navigationFile = "data/model/NavigationWidget.json";
    const QString groupFile = "data/model/ButtonGroupWidget.json";
    // The null content means that the file is removed and not written again.
    QTest::newRow("missing navigation file")
            << navigationFile << QByteArray()
            << "data/model/NavigationWidget.json: error: does not open (No such file or "
               "directory); the bar shows no path for any graph"
            << false;
    // QByteArray("") is empty but not null, so the file is written with no bytes. It opens and
    // then fails to parse, with the error placed at the start, 1:1.
    QTest::newRow("empty navigation file")
            << navigationFile << QByteArray("")
            << "data/model/NavigationWidget.json:1:1: error: does not parse: illegal value; "
               "the bar shows no path for any graph"
            << false;
    // The column counts characters: "Ä" takes two bytes of the input.
    QTest::newRow("error on a later line, after a two-byte character")
            << navigationFile << QByteArray("{\n  \"items\": [\n    {\"name\": \"\xc3\x84\",}\n]}")
            << "data/model/NavigationWidget.json:3:19: error: does not parse: object is missing "
               "after a comma; the bar shows no path for any graph"
            << false;
    // A CR alone ends a line as LF and CR LF do.
    QTest::newRow("error on a later line, with CR line ends")
            << navigationFile << QByteArray("{\r  \"items\": [\r    {\"name\": \"\xc3\x84\",}\r]}")
            << "data/model/NavigationWidget.json:3:19: error: does not parse: object is missing "
               "after a comma; the bar shows no path for any graph"
            << false;
    QTest::newRow("error on a later line, with CR LF line ends")
            << navigationFile
            << QByteArray("{\r\n  \"items\": [\r\n    {\"name\": \"\xc3\x84\",}\r\n]}")
            << "data/model/NavigationWidget.json:3:19: error: does not parse: object is missing "
               "after a comma; the bar shows no path for any graph"
            << false;
    // Without groups the navigation tree can still be read, so the nodes keep their graphs and the
    // graph files are still matched against them.
    QTest::newRow("missing button-group file")
            << groupFile << QByteArray()
            << "data/model/ButtonGroupWidget.json: error: does not open (No such file or "
               "directory); the bar shows every path with an empty group name"
            << true;
    // The comma after 1 is missing. The quote that opens "opt" is in column 18, and the expected
    // position is just past it, column 19.
    QTest::newRow("button-group file that does not parse")
            << groupFile << QByteArray("{\"a\": {\"used\": 1 \"opt\": 2}}")
            << "data/model/ButtonGroupWidget.json:1:19: error: does not parse: unterminated "
               "object; the bar shows every path with an empty group name"
            << true;
}

// Only the finding about the broken file is compared as text; what the check could still do
// without that file shows in the numbers of the report.
void tst_InstallationCheck::unreadableFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QFETCH(bool, graphsMatched);

    InstallationTree tree;
    // Starts from a valid pair of files, so that whatever the first finding says comes from the
    // one file changed below.
    QVERIFY(tree.writeConfiguration(kGroups, InstallationTree::navigationOf(kSingleItem)));
    // a.svg is the graph of the only node and b.svg belongs to none, which gives the single
    // unreachable graph counted below.
    writeGraphs(tree, {"a.svg", "b.svg"});
    QVERIFY(QFile::remove(tree.root() + '/' + file));
    // Asks for null and not for empty: with isEmpty() the row of the empty navigation file would
    // not write it and would test a missing file instead.
    if (!content.isNull())
        QVERIFY(tree.writeFile(file, content));

    const CheckReport report = InstallationCheck(tree.root()).run();

    // first() on an empty list is not allowed, so an empty report has to fail here, before the
    // comparison.
    QVERIFY(!report.findings.isEmpty());
    // Only the first finding: when the graphs are matched, the note on b.svg follows it.
    QCOMPARE(ReportPrinter::line(report.findings.first()), expected);
    // The files are counted in either case, as that needs no navigation tree.
    QCOMPARE(report.graphFiles, std::optional<int>(2));
    // No value is different from 0: without a navigation tree the number is unknown, and 0 would
    // claim that every graph can be reached.
    QCOMPARE(report.unreachableGraphs, graphsMatched ? std::optional<int>(1) : std::nullopt);
    // The one note is that for b.svg. Without a tree there must be none, or each graph would be
    // called unreachable because of a file that was not read.
    QCOMPARE(report.count(CheckReport::Severity::Info), graphsMatched ? 1 : 0);
}

// A FIFO with no writer or a device in a configuration file's place is reported at once as a
// file that does not open: the check neither waits for a writer nor reads the device.
void tst_InstallationCheck::specialFile_data()
{
    // Relative to the root, and again the start of the expected line.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fifo"); // or a link to /dev/zero
    // The end of the expected line, which depends only on the file and not on what stands in its
    // place.
    QTest::addColumn<QString>("consequence");

    const QString navigation = "the bar shows no path for any graph";
    const QString groups = "the bar shows every path with an empty group name";
    // Two kinds for each of two files make four rows, named for example "navigation file is a
    // FIFO".
    for (const bool fifo : {true, false}) {
        const char *kind = fifo ? "FIFO" : "link to /dev/zero";
        QTest::addRow("navigation file is a %s", kind)
                << "data/model/NavigationWidget.json" << fifo << navigation;
        QTest::addRow("button-group file is a %s", kind)
                << "data/model/ButtonGroupWidget.json" << fifo << groups;
    }
}

// Puts a FIFO or a device where a regular configuration file is expected and compares the first
// finding. No time limit is set here, so a check that waited for a writer would hang in run().
void tst_InstallationCheck::specialFile()
{
    QFETCH(QString, file);
    QFETCH(bool, fifo);
    QFETCH(QString, consequence);

    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(kGroups, InstallationTree::navigationOf(kSingleItem)));
    writeGraphs(tree, {"a.svg", "b.svg"});
    const QString path = tree.root() + '/' + file;
    // The name has to be free first: mkfifo() and QFile::link() both fail when something already
    // exists there.
    QVERIFY(QFile::remove(path));
    // mkfifo() takes a path in the encoding of the file system, hence encodeName(). The link is a
    // symbolic one, so a look that follows it finds a character device.
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link("/dev/zero", path));

    const CheckReport report = InstallationCheck(tree.root()).run();

    QVERIFY(!report.findings.isEmpty());
    // The words in brackets are the ones that whyAFileDidNotRead() expects of UnreadFile::reason()
    // for a FIFO. The device gets the same words, so one expected line serves both kinds.
    QCOMPARE(ReportPrinter::line(report.findings.first()),
             file + ": error: does not open (it is not a regular file); " + consequence);
}

// A configuration file that turns into a FIFO between a look at it and its opening is never
// waited on.
void tst_InstallationCheck::fileFlippingToFifo()
{
    InstallationTree tree;
    // Declared after the tree and so destroyed before it: the destructor stops the flipping thread
    // and removes its files while the folder still exists. The content "[" is an array without an
    // end, which matches the role of a file that failed to parse.
    FlippingFifo file(tree.navigationPath(), "[");
    // When the FIFO or the file beside it cannot be made, the flipping thread is not started, and
    // the calls below would meet a path that does not change.
    QVERIFY(file.isValid());
    // Filled in by hand, so the test needs no earlier parse whose outcome would depend on which of
    // the two files lay at the path just then. Offset 0 lies within the one byte of content.
    QJsonParseError error;
    error.offset = 0;
    error.error = QJsonParseError::IllegalValue;
    const ParseFailure failure(tree.navigationPath(), error);

    int calls = 0;
    // Runs the call over and over on a second thread for half a second, then stops the flipping
    // and gives a call that is still busy up to five seconds. One that is still stuck is released
    // by a writer, so a failure ends the test instead of hanging it. The thread is joined before
    // the return, which keeps the reference to the failure valid.
    QVERIFY(file.neverWaits([&failure]() { failure.finding("n.json", "the bar shows nothing"); },
                            std::chrono::milliseconds(500), &calls));
    // Without this a reader that never got to run would pass as one that never waits.
    QVERIFY(calls > 0);
}

// Told from a look at the file alone, whatever lies there now.
void tst_InstallationCheck::whyAFileDidNotRead_data()
{
    // A word that the test turns into something lying at the path; "missing" leaves the path
    // empty.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // The text of the system for a missing file, which the "does not open" findings show in
    // brackets too.
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    // A folder is told apart from other things that are no regular files, as it gets words of its
    // own.
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("FIFO") << "fifo"
                          << "it is not a regular file";
    // One byte over the limit is enough. The file is only given its size and no data is written,
    // so on a file system with sparse files it takes hardly any space.
    QTest::newRow("over the size limit, sparse")
            << "large"
            << "it holds more than the bar reads of a file (256 MB)";
    // An ordinary file of two bytes shows nothing that would have stopped a reader. As the
    // question is asked only after a failed read, the reason left is that the file was different
    // then.
    QTest::newRow("a file that reads now") << "file"
                                           << "it changed while it was read";
}

// Asks UnreadFile directly, without an installation or a check around it, so each reason can be
// compared by itself.
void tst_InstallationCheck::whyAFileDidNotRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("NavigationWidget.json");
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "fifo") {
        // The path has to be examined without a blocking open, since there is no writer and this
        // test sets no time limit.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind != "missing") {
        // Reached by "large" and "file". The object goes out of scope at the end of the branch,
        // which closes the file before its state is examined.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize() on the new, empty file extends it to the given length: kReadLimit + 1 is the
        // smallest size over the limit, and 2 is well below it.
        QVERIFY(file.resize(kind == "large" ? CInstallationFiles::kReadLimit + 1 : 2));
    }

    QCOMPARE(UnreadFile::reason(path), reason);
}

// Looks at the parts of the report beside the findings: the groups, the counts and the path shown
// for each node.
void tst_InstallationCheck::summaryAndPaths()
{
    InstallationTree tree;
    // The four top-level items fall to Plant, Plant, Yard and no group. "Outlet" opens the same
    // graph as "Overview", and "Tanks" and "Row" are folders without a graph of their own.
    QVERIFY(tree.writeConfiguration(kGroups, InstallationTree::navigationOf(R"(
        {"name": "Overview", "data": "overview.svg", "used": 1},
        {"name": "Tanks", "used": 1, "items": [
            {"name": "Row", "used": 1, "items": [
                {"name": "T1", "data": "t1.svg", "used": 1},
                {"name": "T2", "data": "t2.svg", "used": 1}]},
            {"name": "Outlet", "data": "overview.svg", "used": 1}]},
        {"name": "Gate", "data": "gate.svg", "used": 1},
        {"name": "Shed", "data": "shed.svg", "used": 1})")));
    // Six files for five different graphs: old.svg is the one that no node names.
    writeGraphs(tree, {"overview.svg", "t1.svg", "t2.svg", "gate.svg", "shed.svg", "old.svg"});

    const CheckReport report = InstallationCheck(tree.root()).run();

    // The separator group of kGroups is absent, and so is the empty group name that "Shed" is
    // shown with.
    QCOMPARE(report.groups, QStringList({"Plant", "Yard"}));
    // Overview, Tanks, Gate and Shed are the first level, Row and Outlet the second, T1 and T2 the
    // third. Folders count as nodes like the items with a graph.
    QCOMPARE(report.nodesAtLevel, (std::array<int, 3>{4, 2, 2}));
    // Counts files and not nodes, so overview.svg is one although two nodes open it.
    QCOMPARE(report.graphFiles, std::optional<int>(6));
    QCOMPARE(report.unreachableGraphs, std::optional<int>(1));

    // A folder shows the path of the node whose graph it opens; a node that shares its graph
    // with an earlier one still shows its own path, found under its name.
    QStringList paths;
    // Joins the place of a node and the path shown for it into one text, so a mismatch can be read
    // at a glance.
    for (const CheckReport::ShownPath &shown : report.paths)
        paths.append(shown.where + ": " + shown.path.join(" > "));
    // Tanks and Row both lead to T1, the first node with a graph below them. Outlet keeps its own
    // path instead of that of Overview. The path of Shed starts with the empty group name, which
    // leaves two blanks before the ">".
    QCOMPARE(paths,
             QStringList({R"(items[0] "Overview": Plant > Overview)",
                          R"(items[1] "Tanks": Plant > Tanks > Row > T1)",
                          R"(items[1].items[0] "Row": Plant > Tanks > Row > T1)",
                          R"(items[1].items[0].items[0] "T1": Plant > Tanks > Row > T1)",
                          R"(items[1].items[0].items[1] "T2": Plant > Tanks > Row > T2)",
                          R"(items[1].items[1] "Outlet": Plant > Tanks > Outlet)",
                          R"(items[2] "Gate": Yard > Gate)", R"(items[3] "Shed":  > Shed)"}));
}

// A module directory from which the bar does not reach data/model: the files it would read
// there say nothing about the installation, so nothing else is checked.
void tst_InstallationCheck::installationOutOfReach_data()
{
    // Set as the module directory of the bar; the installation itself stays at the root and is
    // complete apart from its graphs.
    QTest::addColumn<QString>("moduleDir"); // below the root
    QTest::addColumn<QString>("expected"); // <root> stands for the root

    // The bar cannot climb from a folder that is not there, so it stays in the module directory.
    QTest::newRow("module directory missing")
            << "nowhere/bin"
            << "nowhere/bin: error: the module directory is missing: the bar climbs two levels up "
               "from it to find data/model";
    // Two levels above resource/product/light is resource, which holds no data/model. The files at
    // the root are there but one level too high for the bar to find them.
    QTest::newRow("module directory whose installation has no data/model")
            << "resource/product/light"
            << "data/model: error: not found two levels above the module directory "
               "<root>/resource/product/light: the bar would look for its files in "
               "<root>/resource";
}

void tst_InstallationCheck::installationOutOfReach()
{
    QFETCH(QString, moduleDir);
    QFETCH(QString, expected);

    InstallationTree tree;
    // Written although the bar cannot reach it: the finding must come from the module directory
    // and not from files that are missing.
    QVERIFY(tree.writeConfiguration(kGroups, InstallationTree::navigationOf(kSingleItem)));
    // The check is given only the root, so the module directory reaches it through this variable.
    // The guard is declared after the tree and therefore ends before the tree does.
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR",
                                          (tree.root() + '/' + moduleDir).toUtf8());

    const CheckReport report = InstallationCheck(tree.root()).run();

    // Exactly one finding. No graph was written, so a check that went on to read the navigation
    // file would add an error for a.svg. replace() changes the text in place, hence the copy.
    QCOMPARE(lines(report.findings), QStringList{QString(expected).replace("<root>", tree.root())});
}

// Both Qt 5 and Qt 6 keep the last value of a key that repeats: the rows whose "used" repeats
// show that the model reads the value the warning names.
void tst_InstallationCheck::repeatedKeys_data()
{
    // Groups and navigation are both whole files here, written with explicit line ends, since the
    // findings give the line and column of each key.
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("navigation");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("groupNames"); // of the listed nodes: which "name" the bar read

    // The common end of the warnings; only the key and its positions differ between the rows.
    const QString wins = ": this last one wins, as the bar's JSON reader keeps only the last value "
                         "of a key in an object";
    // Ends in a colon, as the line and column of the key follow at once.
    const QString navigationFile = "data/model/NavigationWidget.json:";
    QTest::newRow("used repeated, the last one 1")
            << plantGroup(1)
            << QByteArray("{\"items\": [\n"
                          "  {\"name\": \"A\", \"data\": \"a.svg\", \"used\": 0, \"used\": 1}\n"
                          "]}")
            << QStringList{navigationFile
                           + "2:45: warning: items[0]: the key \"used\" repeats "
                             "the one at 2:34"
                           + wins}
            << QStringList{"Plant"};
    // The mirror image of the row before: now the 0 is what the model reads. The item is ignored,
    // no node is left, a.svg becomes unreachable, and no group name is reported because no node is
    // listed.
    QTest::newRow("used repeated, the last one 0")
            << plantGroup(1)
            << QByteArray("{\"items\": [\n"
                          "  {\"name\": \"A\", \"data\": \"a.svg\", \"used\": 1, \"used\": 0}\n"
                          "]}")
            << QStringList{navigationFile
                                   + "2:45: warning: items[0]: the key \"used\" repeats "
                                     "the one at 2:34"
                                   + wins,
                           navigationWarning(R"(items[0] "A": "used" is 0, not 1: ignored)"),
                           kNoNode,
                           "data/pic/a.svg: note: no node opens this graph: the bar cannot reach "
                           "it"}
            << QStringList();
    QTest::newRow("key three times, one written with an escape, after a two-byte name")
            << plantGroup(1)
            << QByteArray("{\"items\": [{\"name\": \"\xc3\x84\", \"data\": \"a.svg\",\n"
                          "  \"used\": 1, \"us\\u0065d\": 1,\n"
                          "  \"used\": 1}]}")
            << QStringList{navigationFile
                           + "3:3: warning: items[0]: the key \"used\" repeats "
                             "the ones at 2:3, 2:14"
                           + wins}
            << QStringList{"Plant"};
    QTest::newRow("key repeated on a line after CR line ends")
            << plantGroup(1)
            << QByteArray("{\"items\": [\r"
                          "  {\"name\": \"A\", \"data\": \"a.svg\",\r\"used\": 0, \"used\": 1}\r"
                          "]}")
            << QStringList{navigationFile
                           + "3:12: warning: items[0]: the key \"used\" repeats "
                             "the one at 3:1"
                           + wins}
            << QStringList{"Plant"};
    // Keys repeat only within one object: "name", "data" and "used" in B and C, and "items" at two
    // depths, are no repetition. Only the second "data" of C is, at 3:34 after 3:17. Both values
    // are the same, and the warning comes all the same.
    QTest::newRow("item of the second level, and the same key in other objects")
            << plantGroup(1)
            << QByteArray("{\"items\": [{\"name\": \"A\", \"used\": 1, \"items\": [\n"
                          "  {\"name\": \"B\", \"data\": \"a.svg\", \"used\": 1},\n"
                          "  {\"name\": \"C\", \"data\": \"a.svg\", \"data\": \"a.svg\", "
                          "\"used\": 1}]}]}")
            << QStringList{navigationFile
                           + "3:34: warning: items[0].items[1]: the key \"data\" "
                             "repeats the one at 3:17"
                           + wins}
            << QStringList{"Plant"};
    // The repeated key belongs to the outermost object, so the finding names no item before it.
    // The first array is empty: if it were the one read, no node would be listed and Plant would
    // be missing from the group names.
    QTest::newRow("items of the top level repeated")
            << plantGroup(1)
            << QByteArray("{\"items\": [],\n"
                          " \"items\": [{\"name\": \"A\", \"data\": \"a.svg\", \"used\": 1}]}")
            << QStringList{navigationFile
                           + "2:2: warning: the key \"items\" repeats the one at "
                             "1:2"
                           + wins}
            << QStringList{"Plant"};
    // Qt 5.15's parser leaks the earlier value of a repeated key when that is an object or a
    // non-empty array, which the sanitized build would report; a text shows the same.
    QTest::newRow("button group repeated, and a member of a group")
            << QByteArray("{\"a\": \"an old group\",\n"
                          " \"a\": {\"used\": 1, \"opt\": 2, \"name\": \"Old\", \"name\": "
                          "\"Plant\", \"data\": \"1\"}}")
            << InstallationTree::navigationOf(kSingleItem)
            << QStringList{"data/model/ButtonGroupWidget.json:2:2: warning: the key \"a\" "
                           "repeats the one at 1:2"
                                   + wins,
                           "data/model/ButtonGroupWidget.json:2:44: warning: a: the key \"name\" "
                           "repeats the one at 2:29"
                                   + wins}
            << QStringList{"Plant"};
}

// Checks the warnings together with the value that the model really took, so the claim that the
// last value wins is tested and not only printed.
void tst_InstallationCheck::repeatedKeys()
{
    QFETCH(QByteArray, groups);
    QFETCH(QByteArray, navigation);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, groupNames);

    InstallationTree tree;
    // The navigation text goes in as it is, without navigationOf(), so the positions expected are
    // those of the row's own bytes.
    QVERIFY(tree.writeConfiguration(groups, navigation));
    writeGraphs(tree, {"a.svg"});

    const CheckReport report = InstallationCheck(tree.root()).run();

    QCOMPARE(lines(report.findings), expected);
    // Shows which value was read: "Plant" and not "Old" in the row with the repeated group, and no
    // name at all where the last "used" is 0.
    QCOMPARE(report.groups, groupNames);
}

// Names with a line break or longer than a screen shows on a line, at the place of the name; only
// names that the bar shows count.
void tst_InstallationCheck::namesTheBarCannotShow_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QStringList>("expected");

    const QString breaks = ": the name holds a line break: the bar shows a level and a menu entry "
                           "one line high, not the name's lines as they are written";
    // Holds %1 for the length, which the row fills in with arg().
    const QString tooLong = ": the name is %1 characters long, more than the 1000 that a line of "
                            "any screen shows: the bar shows only what fits on its one line";
    const QString navigationFile = "data/model/NavigationWidget.json:";
    // One character over the limit of 1000, the shortest name that is reported.
    const QString longName = QString(1001, 'x');
    // A long name is quoted by its first 60 characters and its length, so the finding itself stays
    // readable.
    const QString shortened = QString(60, 'x') + "... (1001 characters)";
    // 1000 characters, each two UTF-16 units.
    QString emoji;
    // Each round adds four UTF-8 bytes that make one character and two UTF-16 units, so the size()
    // of the result is 2000 for 1000 characters.
    for (int i = 0; i < 1000; ++i)
        emoji += QString::fromUtf8("\xf0\x9f\x92\xa7");

    // LF, CR, U+2028 and U+0085 each count as a line break. The position is that of the value and
    // not of the key: 2:12 is the quote that opens the name. The quoted names show the break as an
    // escape, which keeps a finding on one line.
    QTest::newRow("line breaks of every kind, on a later line")
            << plantGroup(4)
            << QByteArray("{\"name\": \"A\\nB\", \"data\": \"a.svg\", \"used\": 1},\n"
                          "  {\"name\": \"C\\rD\", \"data\": \"a.svg\", \"used\": 1},\n"
                          "  {\"data\": \"a.svg\", \"used\": 1, \"name\": \"E\\u2028F\"},\n"
                          "  {\"name\": \"G\\u0085H\", \"data\": \"a.svg\", \"used\": 1}")
            << QStringList{navigationFile + "1:21: warning: items[0] \"A\\nB\"" + breaks,
                           navigationFile + "2:12: warning: items[1] \"C\\rD\"" + breaks,
                           navigationFile + "3:40: warning: items[2] \"E\\u2028F\"" + breaks,
                           navigationFile + "4:12: warning: items[3] \"G\\u0085H\"" + breaks};
    // Both sides of the limit: the name of 1001 characters is reported, the one of exactly 1000 on
    // the next line is not.
    QTest::newRow("a name over the bound is quoted by its start")
            << plantGroup(2)
            << QByteArray("{\"name\": \"" + longName.toUtf8()
                          + "\", \"data\": \"a.svg\", \"used\": 1},\n"
                            "  {\"name\": \""
                          + QString(1000, 'y').toUtf8() + "\", \"data\": \"a.svg\", \"used\": 1}")
            << QStringList{navigationFile + "1:21: warning: items[0] \"" + shortened + "\""
                           + tooLong.arg(1001)};
    // 1000 characters are allowed, so nothing is expected. Counting the 2000 UTF-16 units instead
    // would report the name as too long.
    QTest::newRow("characters beyond the BMP count once")
            << plantGroup(1)
            << QByteArray("{\"name\": \"" + emoji.toUtf8()
                          + "\", \"data\": \"a.svg\", \"used\": 1}")
            << QStringList();
    // The unused item has a line break in its name as well but gets only the warning about "used".
    // The name finding on the third-level item comes first, although its item stands later in the
    // file.
    QTest::newRow("a level-3 name, and an unused item's that the bar never shows")
            << plantGroup(2)
            << QByteArray("{\"name\": \"A\\nB\", \"data\": \"a.svg\", \"used\": 0},\n"
                          "  {\"name\": \"C\", \"used\": 1, \"items\": [{\"name\": \"D\", "
                          "\"used\": 1,\n"
                          "    \"items\": [{\"name\": \"E\\nF\", \"data\": \"a.svg\", \"used\": "
                          "1}]}]}")
            << QStringList{navigationFile + "3:24: warning: items[1].items[0].items[0] \"E\\nF\""
                                   + breaks,
                           navigationWarning(R"(items[0] "A\nB": "used" is 0, not 1: ignored)")};
    // In the first item the name with the break is replaced by "A", so only the repetition is
    // reported. In the second the break is in the value that counts, at 2:25, and adds a finding.
    // Both repetitions come before it.
    QTest::newRow("a repeated name: the last one counts")
            << plantGroup(2)
            << QByteArray(
                       "{\"name\": \"A\\nB\", \"name\": \"A\", \"data\": \"a.svg\", \"used\": 1},\n"
                       "  {\"name\": \"C\", \"name\": \"C\\nD\", \"data\": \"a.svg\", \"used\": 1}")
            << QStringList{navigationFile
                                   + "1:29: warning: items[0]: the key \"name\" repeats the "
                                     "one at 1:13: this last one wins, as the bar's JSON "
                                     "reader keeps only the last value of a key in an "
                                     "object",
                           navigationFile
                                   + "2:17: warning: items[1]: the key \"name\" repeats the "
                                     "one at 2:4: this last one wins, as the bar's JSON "
                                     "reader keeps only the last value of a key in an "
                                     "object",
                           navigationFile + "2:25: warning: items[1] \"C\\nD\"" + breaks};
    // A group is named by its key, a, with no quoted name. Group b has a break in its name too,
    // but it is not used, so only that is said of it.
    QTest::newRow("a button group's name, by the group's key")
            << QByteArray("{\"a\": {\"used\": 1, \"opt\": 2, \"name\": \"Pl\\nant\", \"data\": "
                          "\"1\"},\n"
                          " \"b\": {\"used\": 0, \"opt\": 2, \"name\": \"Ya\\nrd\", \"data\": "
                          "\"0,1\"}}")
            << QByteArray(R"({"name": "A", "data": "a.svg", "used": 1})")
            << QStringList{"data/model/ButtonGroupWidget.json:1:37: warning: a" + breaks,
                           "data/model/ButtonGroupWidget.json: warning: b: counts for nothing: "
                           "\"used\" is 0, not 1"};
}

// Every row's items open the same a.svg, so the graphs add no finding and the list compared is
// about names and the reasons for ignored entries.
void tst_InstallationCheck::namesTheBarCannotShow()
{
    QFETCH(QByteArray, groups);
    QFETCH(QByteArray, items);
    QFETCH(QStringList, expected);

    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(groups, InstallationTree::navigationOf(items)));
    writeGraphs(tree, {"a.svg"});

    const CheckReport report = InstallationCheck(tree.root()).run();

    QCOMPARE(lines(report.findings), expected);
}

// Files under data/pic that a host cannot open as graphs are reported among the graph files by
// name, a name that is no UTF-8 with its bytes; links that lead nowhere or to folders bring in
// no file.
void tst_InstallationCheck::picturesThatCannotBeRead()
{
    // Puts one entry of each odd kind under data/pic, beside the two ordinary graphs, and compares
    // the whole report.
    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(plantGroup(1), InstallationTree::navigationOf(kSingleItem)));
    writeGraphs(tree, {"a.svg", "b.svg"});
    // The encoded path serves the system calls below, which are used where a QString cannot carry
    // the name.
    const QByteArray pic = QFile::encodeName(tree.picDir());
    // Creates a file whose name is given as raw bytes. QFile takes its names as QString, and bytes
    // that are no UTF-8 do not survive that conversion.
    const auto writeBytesNamed = [](const QByteArray &path) {
        // O_EXCL makes the call fail when the name exists already, so a success means that a new
        // file was made.
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        return file >= 0 && ::write(file, "<svg/>", 6) == 6 && ::close(file) == 0;
    };
    // The bytes ff and fe occur nowhere in valid UTF-8.
    QVERIFY(writeBytesNamed(pic + "/\xff\xfe.svg"));
    // The byte c3 opens a two-byte character and "(" cannot continue one, so the name of the
    // folder is invalid although most of it is plain text.
    QCOMPARE(::mkdir(pic + "/\xc3(dir", 0700), 0);
    // Valid in its own name but below a folder that cannot be named. The report mentions the
    // folder once and not this file.
    QVERIFY(writeBytesNamed(pic + "/\xc3(dir/a.svg"));
    QCOMPARE(::mkfifo(pic + "/c.svg", 0600), 0);
    // Gives two findings, as two things are wrong with it: the target is a device, and it lies
    // outside the installation.
    QVERIFY(QFile::link("/dev/zero", tree.picDir() + "/d.svg"));
    // A link without a target gives neither a finding nor a graph file.
    QVERIFY(QFile::link(tree.picDir() + "/no-such-file.svg", tree.picDir() + "/e.svg"));
    // Leads to a folder within the installation, so it is not reported, and the JSON files behind
    // it do not count as graph files.
    QVERIFY(QFile::link(tree.modelDir(), tree.picDir() + "/model"));

    // The report is complete after this line, so the odd names can be removed at once. That comes
    // before the comparisons because a QCOMPARE that fails returns from the function and would
    // leave them behind.
    const CheckReport report = InstallationCheck(tree.root()).run();
    // QTemporaryDir removes only what Qt can name.
    ::unlink(pic + "/\xff\xfe.svg");
    ::unlink(pic + "/\xc3(dir/a.svg");
    ::rmdir(pic + "/\xc3(dir");

    // Follows the name in the finding, where each invalid byte is written as an escape such as
    // \xff.
    const QString notUtf8 = ": warning: its name is not valid UTF-8, so no node can name it as its "
                            "graph";
    QCOMPARE(lines(report.findings),
             QStringList({"data/pic/\\xc3(dir: warning: the folder's name is not valid UTF-8, "
                          "so no graph in it can be named",
                          "data/pic/\\xff\\xfe.svg" + notUtf8,
                          "data/pic/b.svg: note: no node opens this graph: the bar cannot reach it",
                          "data/pic/c.svg: warning: it is a FIFO, not a regular file, so it cannot "
                          "be read as a graph",
                          "data/pic/d.svg: warning: it is a device, not a regular file, so it "
                          "cannot be read as a graph",
                          "data/pic/d.svg: warning: links outside the installation, to the file "
                          "/dev/zero: the graphs there are not the installation's own files"}));
    // Only a.svg and b.svg: the entries with invalid names, the FIFO, the device and the links are
    // left out of the count.
    QCOMPARE(report.graphFiles, std::optional<int>(2));
    // This is b.svg. The files that cannot be graphs are not counted as unreachable on top of
    // their warnings.
    QCOMPARE(report.unreachableGraphs, std::optional<int>(1));
}

// A link is "name -> target" below data/pic; <outside> is a folder beside the installation, which
// holds secret.svg, and <above> the folder that holds the installation.
void tst_InstallationCheck::linksBelowPictures_data()
{
    // One "name -> target" text for each link to create. A relative target is resolved from the
    // folder of the link, as for any symbolic link.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("expected"); // the warnings, <outside> for that folder

    // Here %1 is the link below data/pic and %2 the place it finally leads to.
    const QString folderOutside = "data/pic/%1: warning: links outside the installation, to the "
                                  "folder %2: the graphs there are not the installation's own "
                                  "files";
    const QString fileOutside = "data/pic/%1: warning: links outside the installation, to the "
                                "file %2: the graphs there are not the installation's own files";
    // The folder is reported once, at the link; secret.svg inside it gets no warning of its own.
    QTest::newRow("folder that links outside")
            << QStringList{"escape -> <outside>"}
            << QStringList{folderOutside.arg("escape", "<outside>")};
    QTest::newRow("file that links outside")
            << QStringList{"secret.svg -> <outside>/secret.svg"}
            << QStringList{fileOutside.arg("secret.svg", "<outside>/secret.svg")};
    // From data/pic the three steps lead to data, to the root and to the folder above it, so a
    // target without an absolute path can leave the installation too.
    QTest::newRow("relative link that climbs out of the installation")
            << QStringList{"up -> ../../.."} << QStringList{folderOutside.arg("up", "<above>")};
    // "again" points to "escape" beside it and through that to the folder outside, so it is
    // reported with the final target and not with the next link. The findings come in the order of
    // the names, not in that in which the links are made.
    QTest::newRow("link in a subfolder, and a link to a link outside")
            << QStringList{"plant/escape -> <outside>", "plant/again -> escape"}
            << QStringList{folderOutside.arg("plant/again", "<outside>"),
                           folderOutside.arg("plant/escape", "<outside>")};
    // A file, a folder beside data/pic, and data/pic itself. "self" makes a circle: a walk that
    // followed it without noticing would come back to the same folder again and again.
    QTest::newRow("links that stay inside the installation")
            << QStringList{"copy.svg -> a.svg", "model -> ../model", "self -> ."} << QStringList();
    // One target does not exist and one link names itself, so neither resolves to a path that
    // could lie outside.
    QTest::newRow("links that lead nowhere")
            << QStringList{"gone.svg -> <outside>/gone.svg", "loop -> loop"} << QStringList();
}

// Creates the links of the row in a fresh installation and compares only the warnings of the
// report.
void tst_InstallationCheck::linksBelowPictures()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, expected);

    const QTemporaryDir outside;
    QVERIFY(outside.isValid());
    // The file stays empty; it only has to exist, so that a link to it leads somewhere.
    QFile secret(outside.filePath("secret.svg"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(plantGroup(1), InstallationTree::navigationOf(kSingleItem)));
    writeGraphs(tree, {"a.svg"});
    // The folder for temporary files may itself be reached through a link, while the findings name
    // resolved paths. Without the canonical form the texts could differ for the same folder.
    const QString outsidePath = QFileInfo(outside.path()).canonicalFilePath();
    for (const QString &link : qAsConst(links)) {
        const QStringList parts = link.split(" -> ");
        const QString name = tree.picDir() + '/' + parts.at(0);
        // Creates the subfolder that a name such as "plant/escape" needs; for a link directly in
        // data/pic the folder exists already.
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        // The target is passed on as it is written apart from the placeholder, so relative ones
        // stay relative. On failure the message names the link of the row.
        QVERIFY2(QFile::link(QString(parts.at(1)).replace("<outside>", outsidePath), name),
                 qPrintable(link));
    }

    const CheckReport report = InstallationCheck(tree.root()).run();

    // Notes about unreachable graphs are left out, so a row need not say which files its links
    // bring in.
    QStringList warnings;
    for (const QString &line : lines(report.findings)) {
        if (line.contains(": warning: "))
            warnings.append(line);
    }
    // Resolved like the folder outside, for the same reason.
    const QString above = QFileInfo(tree.root() + "/..").canonicalFilePath();
    // The placeholders are filled in here and not in the table, as the temporary folders do not
    // exist yet when the rows are added.
    QStringList expectedWarnings;
    for (const QString &line : qAsConst(expected))
        expectedWarnings.append(
                QString(line).replace("<above>", above).replace("<outside>", outsidePath));
    QCOMPARE(warnings, expectedWarnings);
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(tst_InstallationCheck)
#include "tst_InstallationCheck.moc"
