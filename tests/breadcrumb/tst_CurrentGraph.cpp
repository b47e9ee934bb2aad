/*
 * Sets graphs on a breadcrumb bar and compares what its levels then show, namely button text, menu
 * texts and node fields, with expected paths. The constants describe single levels and are joined
 * into paths whose index is the level number; a data table pairs graph and name arguments with
 * such paths. The tests drive and read the bar through BarProbe, which also supplies the text for
 * a failed comparison. A fresh fixture is built and its module directory made current before each
 * row, so that relative paths have a known starting point. Tests of hidden levels note the state
 * after one call and compare it after the next.
 */
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "CToolButton.h"
#include "NavigationFixture.h"
#include "PluginBar.h"
#include "ShownLevel.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A level's menu lists the siblings at that level, including the node shown on the button.
// Lighting appears twice because two nodes share the name.
const QStringList StationMenu{"Power", "Lighting", "Lighting", "Water"};
const QStringList PowerMenu{"Overview", "Substations"};
const QStringList SubstationMenu{"North", "South", "North"};

// Level 0 has no menu and an empty node with opt 0, unlike the deeper levels. The fields are name,
// menu, data, opt and url.
const ShownLevel Station{"Station", {}, QString(), 0, QString()};
const ShownLevel Power{"Power", StationMenu, "power/overview", 5, "u-overview"};
const ShownLevel Overview{"Overview", PowerMenu, "power/overview", 5, "u-overview"};
const ShownLevel Substations{"Substations", PowerMenu, "power/north", 6, "u-north"};
const ShownLevel South{"South", SubstationMenu, "power/south", 7, "u-south"};
// Water and Pumps carry the same graph as Power and Overview, so opt 11 against 5 and the url are
// what tell the two paths apart.
const ShownLevel Water{"Water", StationMenu, "power/overview", 11, "u-pumps"};
const ShownLevel Pumps{"Pumps", {"Pumps"}, "power/overview", 11, "u-pumps"};

// FourNames doubles as the record of an earlier state: the tests below index it by level, up to
// BarProbe::LevelCount, so it needs an entry for each level.
const ShownLevels FourNames{Station, Power, Substations, South};
const ShownLevels ThreeNames{Station, Power, Overview};
const ShownLevels UnderPumps{Station, Water, Pumps};
const ShownLevels TwoNames{{"Depot", {}, QString(), 0, QString()},
                           {"Yard", {"Yard"}, "depot/yard", 12, "u-yard"}};

// Graph paths in the tables name the tree's folders by these markers.
QString resolved(QString graph, const InstallationTree &tree)
{
    // Qt Test runs a _data function before init(), when the tree does not exist yet. The tables
    // therefore hold markers, and the real folders are filled in inside the test. A graph without
    // markers passes through unchanged.
    return graph.replace(QLatin1String("{pic}"), tree.picDir())
            .replace(QLatin1String("{root}"), tree.root());
}

} // namespace

// setCurrentGraph: which path the bar shows for a graph, and how it fills the level menus.
class tst_CurrentGraph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsThePathOfTheGraph_data();
    void showsThePathOfTheGraph();
    void unknownGraphHidesEverythingAndTouchesNothing();
    void shorterPathKeepsTheHiddenLevelsAsTheyWere();
    void hiddenLevelIsRebuiltWhenShownAgain();
    void pluginBarShowsThePathByName();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
    // The working directory belongs to the whole process, so it is saved here and put back after
    // each row.
    QString m_previousDir;
};

void tst_CurrentGraph::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
    // A host runs from its module directory.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_fixture->tree().moduleDir()));
}

void tst_CurrentGraph::cleanup()
{
    // The process leaves the module directory before the fixture that owns it is destroyed.
    QDir::setCurrent(m_previousDir);
    m_fixture.reset();
}

void tst_CurrentGraph::showsThePathOfTheGraph_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<ShownLevels>("levels");

    QTest::newRow("two names") << "depot/yard" << QString() << TwoNames;
    // The graph asked for is lighting/main, but the button shows the node of the second Lighting:
    // lighting/spare with opt 10.
    QTest::newRow("two names, button takes the later namesake")
            << "lighting/main" << QString()
            << ShownLevels{Station, {"Lighting", StationMenu, "lighting/spare", 10, "u-spare"}};
    QTest::newRow("three names") << "power/overview" << QString() << ThreeNames;
    QTest::newRow("four names") << "power/south" << QString() << FourNames;
    QTest::newRow("four names, button takes the later namesake")
            << "power/north" << QString()
            << ShownLevels{Station,
                           Power,
                           Substations,
                           {"North", SubstationMenu, "power/north-annex", 8, "u-annex"}};

    QTest::newRow("name key chosen over the graph key") << "power/overview"
                                                        << "Pumps" << UnderPumps;
    // Water is only a folder on the way, yet the path goes on to Pumps and has three levels, the
    // same as when Pumps is named.
    QTest::newRow("folder's name key leads to its descendant") << "power/overview"
                                                               << "Water" << UnderPumps;
    QTest::newRow("unknown name falls back to the graph key") << "power/overview"
                                                              << "Nobody" << ThreeNames;
    // North exists, but not for power/south, so the name is dropped and the graph alone decides.
    QTest::newRow("another node's name falls back to the graph key") << "power/south"
                                                                     << "North" << FourNames;
    QTest::newRow("name alone finds nothing") << ""
                                              << "Pumps" << ShownLevels();

    QTest::newRow("unknown graph") << "nowhere/graph" << QString() << ShownLevels();
    QTest::newRow("unknown graph under a known name") << "nowhere/graph"
                                                      << "South" << ShownLevels();
    QTest::newRow("graph key is case-sensitive") << "Power/South" << QString() << ShownLevels();

    QTest::newRow("absolute path in the picture directory")
            << "{pic}/power/south" << QString() << FourNames;
    // Cleaning turns this into the picture directory followed by power/south, the same graph as in
    // the row before.
    QTest::newRow("absolute path with dot segments")
            << "{pic}/./power/../power//south" << QString() << FourNames;
    QTest::newRow("absolute path with a name key") << "{pic}/power/overview"
                                                   << "Pumps" << UnderPumps;
    // The path ends in power/south like the valid ones but lies under data/model, so matching the
    // tail of a path would wrongly succeed here.
    QTest::newRow("absolute path outside the picture directory")
            << "{root}/data/model/power/south" << QString() << ShownLevels();

    QTest::newRow("relative path with dot segments is cleaned")
            << "./power//south" << QString() << FourNames;
    // A relative path is only cleaned: it is not resolved against the working directory (here
    // the module directory), from which it would lead into the picture directory.
    QTest::newRow("relative path is not resolved from the working directory")
            << "../../data/pic/power/south" << QString() << ShownLevels();
}

void tst_CurrentGraph::showsThePathOfTheGraph()
{
    QFETCH(QString, graph);
    QFETCH(QString, name);
    QFETCH(ShownLevels, levels);
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    const QString data = resolved(graph, m_fixture->tree());
    QString difference;

    QVERIFY(probe.setCurrentGraph(data, name));
    QVERIFY2(probe.shows(levels, &difference), qPrintable(difference));

    // Every rebuilt menu is cleared first, so a second identical call doubles nothing.
    QVERIFY(probe.setCurrentGraph(data, name));
    QVERIFY2(probe.shows(levels, &difference), qPrintable(difference));
}

void tst_CurrentGraph::unknownGraphHidesEverythingAndTouchesNothing()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    // The actions are kept as pointers. Equal pointers afterwards show that the menus were left
    // alone, which equal texts would not, since a rebuilt menu could look the same.
    QList<QList<QAction *>> entriesBefore;
    for (int level = 0; level < BarProbe::LevelCount; ++level)
        entriesBefore.append(probe.entries(level));

    QVERIFY(probe.setCurrentGraph(QStringLiteral("nowhere/graph")));

    QString difference;
    // An empty list of levels stands for a bar that shows no level at all.
    QVERIFY2(probe.shows(ShownLevels(), &difference), qPrintable(difference));
    for (int level = 0; level < BarProbe::LevelCount; ++level) {
        const ShownLevel &before = FourNames.at(level);
        const CToolButton *button = probe.nodeButton(level);
        QCOMPARE(button->text(), before.name);
        QCOMPARE(probe.entries(level), entriesBefore.at(level));
        QCOMPARE(button->nodeData(), before.data);
        QCOMPARE(button->nodeOpt(), before.opt);
        QCOMPARE(button->nodeUrl(), before.url);
    }
}

void tst_CurrentGraph::shorterPathKeepsTheHiddenLevelsAsTheyWere()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    // Taken while levels 2 and 3 are visible; depot/yard needs only levels 0 and 1 and hides both.
    const QList<QAction *> level2Entries = probe.entries(2);
    const QList<QAction *> level3Entries = probe.entries(3);

    QVERIFY(probe.setCurrentGraph(QStringLiteral("depot/yard")));

    QString difference;
    QVERIFY2(probe.shows(TwoNames, &difference), qPrintable(difference));
    // The surplus levels are only hidden: same entries, same texts, same node fields.
    QCOMPARE(probe.entries(2), level2Entries);
    // Identity is checked before the texts are read, so the loop below looks at the very entries
    // that were noted earlier.
    QCOMPARE(probe.entries(3), level3Entries);
    for (int level : {2, 3}) {
        const ShownLevel &before = FourNames.at(level);
        const CToolButton *button = probe.nodeButton(level);
        QCOMPARE(button->text(), before.name);
        QCOMPARE(probe.entryTexts(level), before.menu);
        QCOMPARE(button->nodeData(), before.data);
        QCOMPARE(button->nodeOpt(), before.opt);
        QCOMPARE(button->nodeUrl(), before.url);
    }
}

void tst_CurrentGraph::hiddenLevelIsRebuiltWhenShownAgain()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    // power/south fills level 3 and power/overview then hides it, which leaves old entries on a
    // hidden level for the next call to replace.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/overview")));
    // QPointer becomes null when its object is destroyed. A raw pointer could not show that, and a
    // new action might even reuse the address.
    const QPointer<QAction> formerEntry = probe.entries(3).value(0);
    // Without this check an empty level 3 would give a null pointer from the start, and the last
    // check of the test would pass without proving anything.
    QVERIFY(formerEntry);

    // The path has four names again, so level 3 has to be rebuilt, not merely made visible.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/north-annex"), QStringLiteral("North")));

    QString difference;
    QVERIFY2(probe.shows({Station,
                          Power,
                          Substations,
                          {"North", SubstationMenu, "power/north-annex", 8, "u-annex"}},
                         &difference),
             qPrintable(difference));
    // Entries made earlier for a rebuilt level stop existing with the clear.
    QVERIFY(formerEntry.isNull());
}

void tst_CurrentGraph::pluginBarShowsThePathByName()
{
    const PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    QCOMPARE(plugin.bar()->metaObject()->className(), "CBreadcrumbNavWidget");
    const BarProbe probe(plugin.bar());
    QString difference;

    // An absolute path checks that the plug-in's bar also reduces it to a graph key; the name is
    // passed explicitly as an empty string.
    QVERIFY(probe.setCurrentGraph(m_fixture->tree().picDir() + QStringLiteral("/power/south"),
                                  QString()));
    QVERIFY2(probe.shows(FourNames, &difference), qPrintable(difference));

    QVERIFY(probe.setCurrentGraph(QStringLiteral("depot/yard")));
    QVERIFY2(probe.shows(TwoNames, &difference), qPrintable(difference));
    // Level 3 is hidden by now but still lists the entries from power/south, so the plug-in's bar
    // keeps surplus levels in the same way.
    QCOMPARE(probe.entryTexts(3), SubstationMenu);
}

QTEST_MAIN(tst_CurrentGraph)
#include "tst_CurrentGraph.moc"
