// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "CObservedReading.h"
#include "GraphFileCheck.h"
#include "InstallationTree.h"
#include "NavigationTreeCheck.h"
#include "ReadEvents.h"
#include "ReportPrinter.h"

#include <QtTest>

namespace {

using Registration = NavReadObserver::Registration;

// "Plant" heads positions 0 and 1: a node with a graph, and a folder that opens its child's.
const QByteArray kGroups = R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1,1"}})";
// A stands at items[0], F at items[1] and C at items[1].items[0], the positions that the expected
// messages name. F has no graph of its own and gets C's, c.svg. items[2] is free for the node that
// tamper() invents.
const QByteArray kNavigation = R"({"items": [
    {"name": "A", "data": "a.svg", "used": 1},
    {"name": "F", "used": 1, "items": [{"name": "C", "data": "c.svg", "used": 1}]}
]})";

const QString kInternalError = "internal error of breadcrumb-check, not a fault of the "
                               "installation: ";

// Goes by the name alone, which suffices as the three names differ. tamper() uses the result as an
// index without looking for -1, so the name has to be one of kNavigation's that was registered.
int indexOf(const QList<Registration> &registrations, const QString &name)
{
    for (int i = 0; i < registrations.size(); ++i) {
        if (registrations.at(i).node.name == name)
            return i;
    }
    return -1;
}

// What a model that drifted from its reader's reports would leave the check with.
void tamper(ReadEvents &events, const QString &tampering)
{
    // The strings have to match the rows of unaccountedNodes_data() exactly. One that matches no
    // branch, such as the empty string, leaves the events as they were read.
    if (tampering == QLatin1String("node not reported")) {
        events.registrations.removeAt(indexOf(events.registrations, "A"));
    } else if (tampering == QLatin1String("folder not reported")) {
        // C's registration stays, so c.svg still has a node that opens it and no error about the
        // graph file follows.
        events.registrations.removeAt(indexOf(events.registrations, "F"));
    } else if (tampering == QLatin1String("node reported but not listed")) {
        // The registration gets position {2} and a path under "Plant", which the message shows as
        // items[2] and "Plant > Ghost". The model never hears of it.
        NavNode ghost;
        ghost.name = "Ghost";
        ghost.data = "ghost.svg";
        events.registrations.append({{2}, {"Plant", "Ghost"}, ghost, {}});
    } else if (tampering == QLatin1String("node reported under another path")) {
        // The position stays at items[1].items[0] while the path loses F. One change thus breaks
        // both directions: the model's path has no report, and the reported path is not in the
        // model.
        events.registrations[indexOf(events.registrations, "C")].path = {"Plant", "C"};
    }
}

QStringList internalErrors(const CheckReport &report)
{
    // Keeps the internal errors and passes over ordinary findings. The shared phrase is cut out of
    // the line: "x.json: error: internal error ...: the model lists" becomes "x.json: error: the
    // model lists".
    QStringList lines;
    for (const CheckReport::Finding &finding : report.findings) {
        const QString line = ReportPrinter::line(finding);
        if (line.contains(kInternalError))
            lines.append(QString(line).remove(kInternalError));
    }
    return lines;
}

} // namespace

// A node that the model lists and its reader did not report, or the other way round, is an
// internal error: a drift between the reader's reports and the model, never silently dropped.
class tst_NavigationTreeCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unaccountedNodes_data();
    void unaccountedNodes();
};

void tst_NavigationTreeCheck::initTestCase()
{
    // Qt Test calls this once before the first test function, so the variable is set before a
    // model is built.
    qputenv("OVK_LOGGER_DISABLED", "1");
}

void tst_NavigationTreeCheck::unaccountedNodes_data()
{
    QTest::addColumn<QString>("tampering");
    QTest::addColumn<QStringList>("expected");

    const QString file = "data/model/NavigationWidget.json: error: ";
    // The control row: without tampering the model and the reports agree, so the errors of the
    // other rows come from the tampering alone.
    QTest::newRow("reports as they are") << QString() << QStringList();
    // A opens a graph of its own, so its loss shows twice: in the comparison of the nodes and in
    // that of the graph files.
    QTest::newRow("node not reported")
            << "node not reported"
            << QStringList{file
                                   + "the model lists Plant > A (graph \"a.svg\"), but its reader "
                                     "reported no such node",
                           "data/pic/a.svg: error: the model shows Plant > A for this graph, but "
                           "its reader reported no node that opens it"};
    // The graph named for F is its child's, since the folder has none itself.
    QTest::newRow("folder not reported")
            << "folder not reported"
            << QStringList{file
                           + "the model lists Plant > F (graph \"c.svg\"), but its reader "
                             "reported no such node"};
    QTest::newRow("node reported but not listed")
            << "node reported but not listed"
            << QStringList{file
                           + "items[2] \"Ghost\": its reader reported this node as Plant > "
                             "Ghost, but the model does not list it"};
    QTest::newRow("node reported under another path")
            << "node reported under another path"
            << QStringList{file
                                   + "the model lists Plant > F > C (graph \"c.svg\"), but its "
                                     "reader reported no such node",
                           file
                                   + "items[1].items[0] \"C\": its reader reported this node as "
                                     "Plant > C, but the model does not list it"};
}

void tst_NavigationTreeCheck::unaccountedNodes()
{
    QFETCH(QString, tampering);
    QFETCH(QStringList, expected);

    InstallationTree tree;
    // The files have to be in place before the model is built and the reading below is done.
    QVERIFY(tree.writeButtonGroups(kGroups));
    QVERIFY(tree.writeNavigation(kNavigation));
    for (const char *graph : {"a.svg", "c.svg"})
        QVERIFY(tree.writeFile(QStringLiteral("data/pic/") + QLatin1String(graph), "<svg/>"));
    const CNavInfoManage model;
    ReadEvents events;
    // A reading of its own beside the model's, so that tamper() can change the reports and leave
    // the model as it is.
    CObservedReading::read(events);
    // A, F and C: folders are registered too. tamper() relies on all three being there.
    QCOMPARE(events.registrations.size(), 3);
    tamper(events, tampering);

    CheckReport report;
    // Built after tamper(), as it is handed the events and has to work with the changed ones.
    const GraphFileCheck graphs(QDir(tree.root()), tree.picDir(), events, model);
    NavigationTreeCheck(events, model, graphs, report).run();
    // Runs after the tree check and adds to the same report, which is why the graph file's error
    // comes last in the expected list.
    graphs.checkGraphFiles(report);

    QCOMPARE(internalErrors(report), expected);
}

QTEST_GUILESS_MAIN(tst_NavigationTreeCheck)
#include "tst_NavigationTreeCheck.moc"
