// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "CToolButton.h"
#include "NavigationFixture.h"
#include "PluginBar.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Graph paths in the tables name the tree's folders by these markers.
QString resolved(QString graph, const InstallationTree &tree)
{
    return graph.replace(QLatin1String("{pic}"), tree.picDir())
            .replace(QLatin1String("{root}"), tree.root());
}

} // namespace

using namespace FixtureLevels;

// setCurrentGraph: which path the bar shows for a graph, and how it fills the level menus.
class tst_CurrentGraph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsThePathOfTheGraph_data();
    void showsThePathOfTheGraph();
    void pictureDirectoryWhereAMoveFails_data();
    void pictureDirectoryWhereAMoveFails();
    void pictureDirectoryFollowsTheModuleDirectoryOfEachCall();
    void unknownGraphHidesEverythingAndTouchesNothing();
    void shorterPathKeepsTheHiddenLevelsAsTheyWere();
    void hiddenLevelIsRebuiltWhenShownAgain();
    void pluginBarShowsThePathByName();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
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
    QDir::setCurrent(m_previousDir);
    m_fixture.reset();
}

void tst_CurrentGraph::showsThePathOfTheGraph_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<ShownLevels>("levels");

    QTest::newRow("two names") << "depot/yard" << QString() << YardPath;
    QTest::newRow("two names, button takes the later namesake")
            << "lighting/main" << QString() << LightingPath;
    QTest::newRow("three names") << "power/overview" << QString() << OverviewPath;
    QTest::newRow("four names") << "power/south" << QString() << SouthPath;
    QTest::newRow("four names, button takes the later namesake")
            << "power/north" << QString() << NorthPath;

    QTest::newRow("name key chosen over the graph key") << "power/overview"
                                                        << "Pumps" << PumpsPath;
    QTest::newRow("folder's name key leads to its descendant") << "power/overview"
                                                               << "Water" << PumpsPath;
    QTest::newRow("unknown name falls back to the graph key") << "power/overview"
                                                              << "Nobody" << OverviewPath;
    QTest::newRow("another node's name falls back to the graph key") << "power/south"
                                                                     << "North" << SouthPath;
    QTest::newRow("name alone finds nothing") << ""
                                              << "Pumps" << ShownLevels();

    QTest::newRow("unknown graph") << "nowhere/graph" << QString() << ShownLevels();
    QTest::newRow("unknown graph under a known name") << "nowhere/graph"
                                                      << "South" << ShownLevels();
    QTest::newRow("graph key is case-sensitive") << "Power/South" << QString() << ShownLevels();

    QTest::newRow("absolute path in the picture directory")
            << "{pic}/power/south" << QString() << SouthPath;
    QTest::newRow("absolute path with dot segments")
            << "{pic}/./power/../power//south" << QString() << SouthPath;
    QTest::newRow("absolute path with a name key") << "{pic}/power/overview"
                                                   << "Pumps" << PumpsPath;
    QTest::newRow("absolute path outside the picture directory")
            << "{root}/data/model/power/south" << QString() << ShownLevels();

    QTest::newRow("relative path with dot segments is cleaned")
            << "./power//south" << QString() << SouthPath;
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

void tst_CurrentGraph::pictureDirectoryWhereAMoveFails_data()
{
    QTest::addColumn<QString>("removed"); // the folder taken out of the tree
    QTest::addColumn<bool>("picAtRoot"); // whether a pic/ folder is made below the root
    QTest::addColumn<QString>("graph");
    QTest::addColumn<ShownLevels>("levels");

    // From the module directory the bar goes up twice, into data/ and into pic/; a move that
    // fails stays put and the next one starts from there.
    QTest::newRow("no pic directory: the graph key is taken from data/")
            << "data/pic" << false << "{root}/data/power/south" << SouthPath;
    QTest::newRow("no pic directory: a graph below the missing pic/ is not found")
            << "data/pic" << false << "{root}/data/pic/power/south" << ShownLevels();
    QTest::newRow("no data directory: the moves that fail stay put, pic/ is entered")
            << "data" << true << "{root}/pic/power/south" << SouthPath;
    QTest::newRow("no data directory: a graph below the missing data/pic/ is not found")
            << "data" << true << "{root}/data/pic/power/south" << ShownLevels();
    QTest::newRow("no data or pic directory: the graph key is taken from the root")
            << "data" << false << "{root}/power/south" << SouthPath;
}

void tst_CurrentGraph::pictureDirectoryWhereAMoveFails()
{
    QFETCH(QString, removed);
    QFETCH(bool, picAtRoot);
    QFETCH(QString, graph);
    QFETCH(ShownLevels, levels);
    const InstallationTree &tree = m_fixture->tree();
    QDir root(tree.root());
    // Without data/, the model's own moves stay put in the same way and lead it to model/ below
    // the root: the configuration files go there, so that only the bar's key can differ.
    if (removed == QLatin1String("data"))
        QVERIFY(root.rename(QStringLiteral("data/model"), QStringLiteral("model")));
    QVERIFY(QDir(root.filePath(removed)).removeRecursively());
    QVERIFY(!root.exists(removed));
    if (picAtRoot)
        QVERIFY(root.mkdir(QStringLiteral("pic")));

    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QString difference;

    QVERIFY(probe.setCurrentGraph(resolved(graph, tree)));
    QVERIFY2(probe.shows(levels, &difference), qPrintable(difference));
}

// The bar looks the module directory up on every call: pointed at another installation, it
// takes the graph key from that installation's picture directory, and asks its own model.
void tst_CurrentGraph::pictureDirectoryFollowsTheModuleDirectoryOfEachCall()
{
    const InstallationTree &first = m_fixture->tree();
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QString difference;
    QVERIFY(probe.setCurrentGraph(first.picDir() + QStringLiteral("/power/south")));
    QVERIFY2(probe.shows(SouthPath, &difference), qPrintable(difference));

    {
        // A tree without files of its own: the bar's model read the first tree's files when the
        // bar was made. It points OVK_MODULE_DIR at its module directory until it goes, and then
        // back at the first tree's.
        const InstallationTree second;
        QVERIFY(second.isValid());
        QCOMPARE(qEnvironmentVariable("OVK_MODULE_DIR"), second.moduleDir());

        QVERIFY(probe.setCurrentGraph(second.picDir() + QStringLiteral("/depot/yard")));
        QVERIFY2(probe.shows(YardPath, &difference), qPrintable(difference));
        QVERIFY(probe.setCurrentGraph(first.picDir() + QStringLiteral("/power/south")));
        QVERIFY2(probe.shows(ShownLevels(), &difference), qPrintable(difference));
    }

    QCOMPARE(qEnvironmentVariable("OVK_MODULE_DIR"), first.moduleDir());
    QVERIFY(probe.setCurrentGraph(first.picDir() + QStringLiteral("/power/south")));
    QVERIFY2(probe.shows(SouthPath, &difference), qPrintable(difference));
}

void tst_CurrentGraph::unknownGraphHidesEverythingAndTouchesNothing()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    QList<QList<QAction *>> entriesBefore;
    for (int level = 0; level < BarProbe::LevelCount; ++level)
        entriesBefore.append(probe.entries(level));

    QVERIFY(probe.setCurrentGraph(QStringLiteral("nowhere/graph")));

    QString difference;
    QVERIFY2(probe.shows(ShownLevels(), &difference), qPrintable(difference));
    for (int level = 0; level < BarProbe::LevelCount; ++level) {
        const ShownLevel &before = SouthPath.at(level);
        const CToolButton *button = probe.nodeButton(level);
        QVERIFY(button);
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
    const QList<QAction *> level2Entries = probe.entries(2);
    const QList<QAction *> level3Entries = probe.entries(3);

    QVERIFY(probe.setCurrentGraph(QStringLiteral("depot/yard")));

    QString difference;
    QVERIFY2(probe.shows(YardPath, &difference), qPrintable(difference));
    // The surplus levels are only hidden: same entries, same texts, same node fields.
    QCOMPARE(probe.entries(2), level2Entries);
    QCOMPARE(probe.entries(3), level3Entries);
    for (int level : {2, 3}) {
        const ShownLevel &before = SouthPath.at(level);
        const CToolButton *button = probe.nodeButton(level);
        QVERIFY(button);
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
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/overview")));
    const QPointer<QAction> formerEntry = probe.entries(3).value(0);
    QVERIFY(formerEntry);

    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/north-annex"), QStringLiteral("North")));

    QString difference;
    QVERIFY2(probe.shows(NorthPath, &difference), qPrintable(difference));
    // Entries made earlier for a rebuilt level stop existing with the clear.
    QVERIFY(formerEntry.isNull());
}

void tst_CurrentGraph::pluginBarShowsThePathByName()
{
    const PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    const BarProbe probe(plugin.bar());
    QString difference;

    QVERIFY(probe.setCurrentGraph(m_fixture->tree().picDir() + QStringLiteral("/power/south"),
                                  QString()));
    QVERIFY2(probe.shows(SouthPath, &difference), qPrintable(difference));

    QVERIFY(probe.setCurrentGraph(QStringLiteral("depot/yard")));
    QVERIFY2(probe.shows(YardPath, &difference), qPrintable(difference));
    QCOMPARE(probe.entryTexts(3), SubstationMenu);
}

QTEST_MAIN(tst_CurrentGraph)
#include "tst_CurrentGraph.moc"
