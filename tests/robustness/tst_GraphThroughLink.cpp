// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "InstallationTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The one group's name, G, is the first level of every path expected below.
const QByteArray kGroups = R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1,1"}})";
// "Outlet" shares the overview's graph; "Current" opens it through the link pic/current; the
// graph of "Spare" does not exist.
const QByteArray kNavigation = R"({"items": [
    {"name": "Plant", "used": 1, "items": [
        {"name": "Overview", "data": "plant/overview.svg", "used": 1},
        {"name": "Current", "data": "current/overview.svg", "used": 1},
        {"name": "Spare", "data": "plant/spare.svg", "used": 1}]},
    {"name": "Distribution", "used": 1, "items": [
        {"name": "Outlet", "data": "plant/overview.svg", "used": 1}]}
]})";

// Each list reads as the levels do from left to right: the group, an item of kNavigation, then an
// entry under that item.
const QStringList kOverview{"G", "Plant", "Overview"};
const QStringList kCurrent{"G", "Plant", "Current"};
const QStringList kSpare{"G", "Plant", "Spare"};
const QStringList kOutlet{"G", "Distribution", "Outlet"};

// Chooses what a row's graph path starts with: the tree's own root or the link to it.
enum class Root { Real, Link };

} // namespace

// QtTest keeps the values of a column as meta-types, so Root has to be declared before addColumn
// and QFETCH use it. The macro specialises a Qt template and must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Root)

// A host that reaches the installation through a link (/opt/app -> /opt/app-1.2) while the
// module directory comes resolved: graph paths that lead outside the picture directory as written
// still find their nodes through the canonical forms of both, and a path that finds a node as
// written keeps finding that node.
class tst_GraphThroughLink : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every row as well as every test function, so a test may move
    // directories about without disturbing the next.
    void init();
    void cleanup();

    void graphPathFindsItsNode_data();
    void graphPathFindsItsNode();
    void linkedPictureDirectory();

private:
    std::unique_ptr<InstallationTree> m_tree;
    // Lies apart from the tree and holds the link to its root, or the pictures once they are moved
    // out.
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    QString m_linkRoot;
};

void tst_GraphThroughLink::init()
{
    m_tree = std::make_unique<InstallationTree>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tree->isValid() && m_elsewhere->isValid());
    QVERIFY(m_tree->writeButtonGroups(kGroups));
    QVERIFY(m_tree->writeNavigation(kNavigation));
    // The only graph file written. plant/spare.svg stays missing, which the rows on a graph that
    // does not exist depend on.
    QVERIFY(m_tree->writeFile(QStringLiteral("data/pic/plant/overview.svg"), "<svg/>"));
    // The target is relative to the link's own directory, so pic/current leads to pic/plant and
    // still does when the whole picture directory is moved.
    QVERIFY(QFile::link(QStringLiteral("plant"), m_tree->picDir() + QStringLiteral("/current")));
    QVERIFY(QFile::link(QStringLiteral("plant"), m_tree->picDir() + QStringLiteral("/latest")));
    m_linkRoot = m_elsewhere->path() + QStringLiteral("/app");
    QVERIFY(QFile::link(m_tree->root(), m_linkRoot));
}

void tst_GraphThroughLink::cleanup()
{
    m_tree.reset();
    m_elsewhere.reset();
}

void tst_GraphThroughLink::graphPathFindsItsNode_data()
{
    // The graph is given relative to data/pic, the name is passed on with it, and an empty list
    // under "shown" means that no level may show.
    QTest::addColumn<Root>("root");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shown");

    // Overview and Outlet both have this graph. Without a name the expected node is Overview,
    // which comes first in kNavigation.
    QTest::newRow("through the link") << Root::Link << "plant/overview.svg"
                                      << "" << kOverview;
    QTest::newRow("through the link, under the name of a node that shares the graph")
            << Root::Link << "plant/overview.svg"
            << "Outlet" << kOutlet;
    QTest::newRow("through the link, under a name of no node") << Root::Link << "plant/overview.svg"
                                                               << "Nobody" << kOverview;
    // A file that does not exist has no canonical form, so the path cannot be matched through the
    // link, even with the right name. The same graph under the real root is found as written, in a
    // later row.
    QTest::newRow("through the link, a graph file that does not exist")
            << Root::Link << "plant/spare.svg"
            << "Spare" << QStringList();
    QTest::newRow("through the link, a graph outside the picture directory")
            << Root::Link << "../model/NavigationWidget.json"
            << "" << QStringList();
    QTest::newRow("as written, a graph file that does not exist") << Root::Real << "plant/spare.svg"
                                                                  << "" << kSpare;
    // Resolved, this is the same file as plant/overview.svg. Expecting Current and not Overview
    // checks that the path as written is tried before the canonical one.
    QTest::newRow("as written, a graph that a node names through a link of its own")
            << Root::Real << "current/overview.svg"
            << "" << kCurrent;
    // No node has this path as written, so only its canonical form, plant/overview.svg, can lead
    // to Overview.
    QTest::newRow("as written, a link in the picture directory that no node names")
            << Root::Real << "latest/overview.svg"
            << "" << kOverview;
}

void tst_GraphThroughLink::graphPathFindsItsNode()
{
    QFETCH(Root, root);
    QFETCH(QString, graph);
    QFETCH(QString, name);
    QFETCH(QStringList, shown);
    const QString rootDir = root == Root::Link ? m_linkRoot : m_tree->root();
    // Made afresh for each row, after init() has written the files, so no levels are left over
    // from another row.
    CBreadcrumbNavWidget bar(false, nullptr);

    bar.setCurrentGraph(rootDir + QStringLiteral("/data/pic/") + graph, name);

    QCOMPARE(BarProbe(&bar).shownLevels(), shown);
}

// The picture directory may itself be a link, and the host name graphs by the resolved path.
void tst_GraphThroughLink::linkedPictureDirectory()
{
    const QString pictures = m_elsewhere->path() + QStringLiteral("/pictures");
    // The directory has to move first, since the link then takes over its old name.
    QVERIFY(QFile::rename(m_tree->picDir(), pictures));
    QVERIFY(QFile::link(pictures, m_tree->picDir()));
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe view(&bar);

    // No node is named here, so the first one with this graph is expected.
    bar.setCurrentGraph(pictures + QStringLiteral("/plant/overview.svg"));
    QCOMPARE(view.shownLevels(), kOverview);
    // Now the path goes through the link. Asking for Outlet makes the expected levels differ from
    // those already shown, so a call without effect would fail the comparison.
    bar.setCurrentGraph(m_tree->picDir() + QStringLiteral("/plant/overview.svg"), "Outlet");
    QCOMPARE(view.shownLevels(), kOutlet);
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_GraphThroughLink)
#include "tst_GraphThroughLink.moc"
