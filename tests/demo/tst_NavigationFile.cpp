// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// Where the demo starts when the user names no graph: the first graph of the navigation tree.

#include "InstallationTree.h"
#include "NavigationFile.h"

#include <QtTest>

// Runs navigation JSON through a file on disk and compares what firstGraph() returns with the
// expected graph. Each data row pairs one JSON text with one result, and the test writes that text
// into an InstallationTree of its own before NavigationFile reads it. Taken together, the rows
// describe a depth-first search in document order that enters used items and goes no deeper than
// three levels. An empty string means that no graph was found, and the last slot expects the same
// when nothing was written.
class tst_NavigationFile : public QObject
{
    Q_OBJECT

private slots:
    void firstGraph_data();
    void firstGraph();
    void missingFileHasNoFirstGraph();
};

void tst_NavigationFile::firstGraph_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("graph");

    QTest::newRow("top-level item with a graph")
            << QByteArray(R"({"items": [{"name": "A", "data": "a.svg", "used": 1},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "a.svg";
    QTest::newRow("unused items are passed over")
            << QByteArray(R"({"items": [{"name": "A", "data": "a.svg", "used": 0},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "b.svg";
    // The text "1" is not converted to the number 1, so A is skipped and B, whose value is a
    // number, gives b.svg.
    QTest::newRow("used given as text counts as unused")
            << QByteArray(R"({"items": [{"name": "A", "data": "a.svg", "used": "1"},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "b.svg";
    // F has no data itself. Its child C is searched before its sibling B, hence c.svg and not
    // b.svg.
    QTest::newRow("folder takes its first child's graph")
            << QByteArray(R"({"items": [{"name": "F", "used": 1, "items": [
                                            {"name": "C", "data": "c.svg", "used": 1}]},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "c.svg";
    // G comes before C under F, and G's branch is finished first: D on level three wins although C
    // lies nearer the top.
    QTest::newRow("folder over a folder takes a grandchild's graph")
            << QByteArray(R"({"items": [{"name": "F", "used": 1, "items": [
                                            {"name": "G", "used": 1, "items": [
                                                {"name": "D", "data": "d.svg", "used": 1}]},
                                            {"name": "C", "data": "c.svg", "used": 1}]}]})")
            << "d.svg";
    // The 0 on F closes the whole branch, even though C inside it has used 1.
    QTest::newRow("children of an unused item are not read")
            << QByteArray(R"({"items": [{"name": "F", "used": 0, "items": [
                                            {"name": "C", "data": "c.svg", "used": 1}]},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "b.svg";
    // E is used but has neither data nor items. F therefore yields nothing, and the search has to
    // go back to the top level and try B.
    QTest::newRow("folder without any graph is passed over")
            << QByteArray(R"({"items": [{"name": "F", "used": 1, "items": [
                                            {"name": "E", "used": 1}]},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "b.svg";
    // F, G and H fill levels one to three. X on level four holds the branch's only graph, so the
    // branch counts as empty and B is taken; reading one level deeper would give x.svg.
    QTest::newRow("a fourth level is not part of the tree")
            << QByteArray(R"({"items": [{"name": "F", "used": 1, "items": [
                                            {"name": "G", "used": 1, "items": [
                                                {"name": "H", "used": 1, "items": [
                                                    {"name": "X", "data": "x.svg", "used": 1}]}]}]},
                                        {"name": "B", "data": "b.svg", "used": 1}]})")
            << "b.svg";
    QTest::newRow("no graph at all")
            << QByteArray(R"({"items": [{"name": "F", "used": 1}]})") << "";
    // The array and the object are never closed, so parsing fails, which gives the same empty
    // string as a tree without graphs.
    QTest::newRow("not JSON") << QByteArray("{\"items\": [") << "";
}

void tst_NavigationFile::firstGraph()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, graph);
    InstallationTree tree;
    // QVERIFY leaves the function on failure, so a file that could not be written is not reported
    // as a wrong graph.
    QVERIFY(tree.writeNavigation(json));

    QCOMPARE(NavigationFile(tree.navigationPath()).firstGraph(), graph);
}

void tst_NavigationFile::missingFileHasNoFirstGraph()
{
    InstallationTree tree;
    // There is no writeNavigation() call before this. QString treats null and empty as equal, so
    // the comparison accepts either.
    QCOMPARE(NavigationFile(tree.navigationPath()).firstGraph(), QString());
}

QTEST_GUILESS_MAIN(tst_NavigationFile)
#include "tst_NavigationFile.moc"
