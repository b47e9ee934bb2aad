// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// The demo window as a user drives it: the plug-in loaded from its file, the bar's real menus,
// the window's own wiring between the bar, the graph view and the status bar.

#include "DemoWindow.h"
#include "GraphView.h"
#include "InstallationTree.h"
#include "PopupWatchdog.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Drives a DemoWindow with the real plug-in over a private InstallationTree that init() fills with
// the sample for each run. Tests that need other data change the tree's files first and only then
// make the window that is to read them. Input goes in through the window's own calls, through menu
// actions or through real mouse and key events; results are read back from the bar, the graph view
// and the status bar, whose widgets the helpers find by object name. Levels count from 0 to 3, and
// the helpers that look at them need a window that has a bar.
constexpr int LevelCount = 4;

// Walks the sample recursively and keeps each file's path relative to it, so the copy has the same
// folders. Files of the same path in the target are replaced, others stay. The first file that
// cannot be copied ends the walk with false and leaves the copy incomplete.
bool copySample(const QString &target)
{
    const QDir sample(QStringLiteral(BREADCRUMB_SAMPLE_DIR));
    QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString copy = target + QLatin1Char('/') + sample.relativeFilePath(source);
        // QFile::copy() creates no folders, so the file's folder has to be there first.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // QFile::copy() refuses to overwrite. The result of the removal is not looked at: usually
        // there is nothing to remove, and a file that stays makes the copy below fail.
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return false;
    }
    return true;
}

// Gives the item or group named `name` the name `renamed` in the configuration file that holds
// it; false when neither file names it.
bool renameNode(const InstallationTree &tree, const QString &name, const QString &renamed)
{
    // With the quotes only a whole JSON string matches: "Filtration" does not touch a longer name
    // that contains it. The new name goes in as it is, so it must hold nothing that JSON would
    // escape, such as a quote or a backslash.
    const QByteArray quoted = '"' + name.toUtf8() + '"';
    bool found = false;
    for (const QString &filePath : {tree.navigationPath(), tree.buttonGroupPath()}) {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray json = file.readAll();
        file.close();
        // A file without the name is not rewritten. The loop also goes on after a hit, so a name
        // that stands in both files changes in both.
        if (!json.contains(quoted))
            continue;
        json.replace(quoted, '"' + renamed.toUtf8() + '"');
        // The file is opened a second time because truncating it at the first opening would have
        // lost the text to change. Comparing the sizes catches a short write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(json) != json.size())
            return false;
        found = true;
    }
    return found;
}

// Qt's SVG image plug-in, a Qt plug-in that is no bar, in the first folder where Qt looks for
// plug-ins that has it; in the first folder at all when none has it.
QString svgImagePlugin()
{
    const QString file = QStringLiteral("/imageformats/libqsvg.so");
    const QStringList folders = QCoreApplication::libraryPaths();
    for (const QString &folder : folders) {
        if (QFileInfo::exists(folder + file))
            return folder + file;
    }
    // This path does not exist, which the test that loads it takes as the sign to skip the row.
    // value(0) gives an empty string when there are no folders at all.
    return folders.value(0) + file;
}

// Null when the bar has no button of that name. A hidden level's button is found as well, so a
// caller that cares about visibility has to ask for it.
QToolButton *levelButton(const DemoWindow &window, int level)
{
    return window.bar()->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
}

// Hidden levels are left out rather than listed as empty, so an index in the result equals the
// level only while all levels before it are shown.
QStringList shownLevels(const DemoWindow &window)
{
    QStringList texts;
    for (int level = 0; level < LevelCount; ++level) {
        const QToolButton *button = levelButton(window, level);
        // isVisibleTo() asks whether the button would show if the bar did. isVisible() would be
        // false in the tests that never show the window.
        if (button && button->isVisibleTo(window.bar()))
            texts.append(button->text());
    }
    return texts;
}

// Compares with the action's raw text, in which a literal ampersand is doubled. The first match
// wins; null stands for a missing button, menu or entry alike. The menu need not be open.
QAction *menuEntry(const DemoWindow &window, int level, const QString &text)
{
    const QToolButton *button = levelButton(window, level);
    if (!button || !button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The label is used without a check, so a window that lacks it crashes the test instead of failing
// it.
QString statusText(const DemoWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("lastNodeClicked"))->text();
}

// The reference is good only as long as the window lives.
const GraphView &graphView(const DemoWindow &window)
{
    return *window.findChild<GraphView *>(QStringLiteral("graphView"));
}

// Tests expect an empty message when the graph is displayed and the reason when it is not.
QString graphMessage(const DemoWindow &window)
{
    return graphView(window).message();
}

} // namespace

// Holds no state between tests except m_tree, which is made anew for each. A slot whose name ends
// in _data supplies the rows for the slot of the same name without it.
class tst_DemoWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test function, and for a function with rows around each
    // row, so files changed for one row do not reach the next. The _data functions run before
    // init(), when there is no tree yet.
    void init();
    void cleanup();

    void startsOnTheFirstGraphOfTheTree();
    void stateShowsNamesAsTheUserReadsThem_data();
    void stateShowsNamesAsTheUserReadsThem();
    void menuChoiceUpdatesBarGraphAndStatusBar_data();
    void menuChoiceUpdatesBarGraphAndStatusBar();
    void userPicksAnEntryFromTheOpenedMenu();
    void choiceOfAMissingGraphStillNavigates();
    void graphThatCannotBeDisplayedSaysSo_data();
    void graphThatCannotBeDisplayedSaysSo();
    void unusablePluginIsReported_data();
    void unusablePluginIsReported();
    void screenshotShowsTheWindowAtItsSize();
    void screenshotShowsAnOpenMenuOverTheWindow();
    void screenshotTakesTheFormatItsSuffixNames_data();
    void screenshotTakesTheFormatItsSuffixNames();
    void onlyAShownLevelsMenuOpens();
    void sampleStyleDrawsSeparatorsAsChevrons();
    void sheetThatRenamesTheBarsPartsStartsUp();

private:
    // An empty name opens the tree's first graph.
    std::unique_ptr<DemoWindow> makeWindow(const QString &startGraph = QString());

    // Windows are locals of the test functions and are gone before cleanup() drops the tree they
    // read from.
    std::unique_ptr<InstallationTree> m_tree;
};

// A check that fails here ends init(), and Qt Test then does not run the test function on a
// half-filled tree.
void tst_DemoWindow::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    QVERIFY(copySample(m_tree->root()));
}

void tst_DemoWindow::cleanup()
{
    m_tree.reset();
}

// The outcome of opening the graph is not reported, since some tests want it to fail: they look at
// the graph view's message instead.
std::unique_ptr<DemoWindow> tst_DemoWindow::makeWindow(const QString &startGraph)
{
    auto window = std::make_unique<DemoWindow>(QStringLiteral(BREADCRUMB_PLUGIN_FILE),
                                               m_tree->moduleDir());
    // A window without a bar is still returned, with its error in the test log, so the caller has
    // to check hasBar() before it looks for levels.
    if (!window->hasBar())
        qWarning("%s", qPrintable(window->errorString()));
    else if (startGraph.isEmpty())
        window->openFirstGraph();
    else
        window->openGraph(startGraph);
    return window;
}

void tst_DemoWindow::startsOnTheFirstGraphOfTheTree()
{
    const auto window = makeWindow();
    QVERIFY(window->hasBar());
    QCOMPARE(window->pictureDir(), m_tree->picDir());

    QCOMPARE(window->currentGraph(), QStringLiteral("plant/overview.svg"));
    // An empty message alone would also fit a view that displays nothing, so hasGraph() is asked
    // too.
    QCOMPARE(graphMessage(*window), QString());
    QVERIFY(graphView(*window).hasGraph());
    QCOMPARE(shownLevels(*window),
             (QStringList{QStringLiteral("Riverside Plant"), QStringLiteral("Overview")}));
    // Opening a graph from code is no click on a node, so the status bar must still show its first
    // text.
    QVERIFY(statusText(*window).startsWith(QStringLiteral("No node chosen yet")));
}

// The rows differ in where the name stands on the way to Sand Filters. Membranes is not on that
// way: it is a sibling and appears only as a menu entry, so its row tests the menus' texts rather
// than the buttons'.
void tst_DemoWindow::stateShowsNamesAsTheUserReadsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("renamed");

    QTest::newRow("level 3 item with one ampersand") << "Sand Filters"
                                                     << "Sand & Gravel Filters";
    QTest::newRow("level 2 folder with a doubled ampersand") << "Filtration"
                                                             << "Filtration && Backwash";
    QTest::newRow("menu entry beginning with an ampersand") << "Membranes"
                                                            << "&Membranes";
    QTest::newRow("group with an ampersand") << "Riverside Plant"
                                             << "Riverside R&D";
}

// What --print-state prints: the names as the buttons and menus show them, not the texts with
// doubled ampersands through which Qt shows them literally.
void tst_DemoWindow::stateShowsNamesAsTheUserReadsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, renamed);
    const QString graph = QStringLiteral("treatment/sand-filters.svg");
    // The unchanged sample gives the text to compare with. Its window is gone at the end of this
    // statement, before the files change.
    const QString sampleState = makeWindow(graph)->stateText();
    // Were the name not in the state, replacing it below would change nothing and the comparison
    // would say nothing about renamed nodes.
    QVERIFY2(sampleState.contains(name), qPrintable(sampleState));

    QVERIFY(renameNode(*m_tree, name, renamed));
    // Made after the renaming so that it loads the changed files.
    const auto window = makeWindow(graph);

    // Line by line, so that a failure names the line that differs.
    QCOMPARE(window->stateText().split(QLatin1Char('\n')),
             QString(sampleState).replace(name, renamed).split(QLatin1Char('\n')));
}

// Each row starts on a graph, picks an entry in one level's menu and names all that must follow:
// the graph opened, the buttons shown and the whole status line.
void tst_DemoWindow::menuChoiceUpdatesBarGraphAndStatusBar_data()
{
    QTest::addColumn<QString>("startGraph");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QString>("status");

    QTest::newRow("sibling at level 3")
            << "treatment/sand-filters.svg" << 3 << "Membranes"
            << "treatment/membranes.svg"
            << QStringList{"Riverside Plant", "Water Treatment", "Filtration", "Membranes"}
            << "sigNodeClicked: name \"Membranes\", data \"treatment/membranes.svg\", opt 2, "
               "url \"plant://riverside/treatment/membranes\"";
    // The signal mixes two nodes: the name is that of the folder clicked, while data and url
    // belong to the child whose graph opens. The bar then shows the child's path, one level deeper
    // than the choice.
    QTest::newRow("level 1 folder opens its first child's graph")
            << "plant/overview.svg" << 1 << "Water Treatment"
            << "treatment/intake.svg" << QStringList{"Riverside Plant", "Water Treatment", "Intake"}
            << "sigNodeClicked: name \"Water Treatment\", data \"treatment/intake.svg\", opt 1, "
               "url \"plant://riverside/treatment/intake\"";
    QTest::newRow("level 2 folder opens its first child's graph")
            << "energy/generators.svg" << 2 << "Substations"
            << "energy/north-substation.svg"
            << QStringList{"Energy", "Power Supply", "Substations", "North Substation"}
            << "sigNodeClicked: name \"Substations\", data \"energy/north-substation.svg\", opt 3, "
               "url \"plant://energy/north-substation\"";
    // The descent takes two steps here, from Power Supply to its first child Substations and on to
    // North Substation, so a choice at level 1 fills levels 2 and 3.
    QTest::newRow("level 1 folder over a folder opens a level 3 graph")
            << "energy/solar-field.svg" << 1 << "Power Supply"
            << "energy/north-substation.svg"
            << QStringList{"Energy", "Power Supply", "Substations", "North Substation"}
            << "sigNodeClicked: name \"Power Supply\", data \"energy/north-substation.svg\", opt "
               "3, "
               "url \"plant://energy/north-substation\"";
    // plant/overview.svg is also the graph of Overview under Riverside Plant. A search by graph
    // alone could end there, so the bar has to remember which node was chosen.
    QTest::newRow("graph shared by two nodes keeps the chosen node's path")
            << "distribution/zone-b.svg" << 2 << "Plant Outlet"
            << "plant/overview.svg" << QStringList{"Distribution", "Network", "Plant Outlet"}
            << "sigNodeClicked: name \"Plant Outlet\", data \"plant/overview.svg\", opt 1, "
               "url \"plant://distribution/plant-outlet\"";
    // Network has children, as the row above shows, but also a graph of its own. That graph wins
    // over the first child's, so the path ends at level 1.
    QTest::newRow("back up to an item with a graph of its own")
            << "distribution/zone-b.svg" << 1 << "Network"
            << "distribution/network.svg" << QStringList{"Distribution", "Network"}
            << "sigNodeClicked: name \"Network\", data \"distribution/network.svg\", opt 1, "
               "url \"plant://distribution/network\"";
}

// Triggers the entry's action without opening the menu, so neither a shown window nor the menu's
// event loop is needed; userPicksAnEntryFromTheOpenedMenu() covers that part.
void tst_DemoWindow::menuChoiceUpdatesBarGraphAndStatusBar()
{
    QFETCH(QString, startGraph);
    QFETCH(int, level);
    QFETCH(QString, entry);
    QFETCH(QString, graph);
    QFETCH(QStringList, levels);
    QFETCH(QString, status);

    const auto window = makeWindow(startGraph);
    QVERIFY(window->hasBar());
    QAction *action = menuEntry(*window, level, entry);
    // Stops here with the entry's name, since the next step would use a null pointer.
    QVERIFY2(action,
             qPrintable(
                     QStringLiteral("no entry %1 in the menu of level %2").arg(entry).arg(level)));

    // The checks follow without a wait, so bar, graph view and status bar must all be up to date
    // when trigger() returns.
    action->trigger();

    QCOMPARE(window->currentGraph(), graph);
    QCOMPARE(graphMessage(*window), QString());
    QVERIFY(graphView(*window).hasGraph());
    QCOMPARE(shownLevels(*window), levels);
    QCOMPARE(statusText(*window), status);
}

// Takes the way of a real user, with a click and two keys, where the test above calls the action
// directly.
void tst_DemoWindow::userPicksAnEntryFromTheOpenedMenu()
{
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    QVERIFY(window->hasBar());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A press on a level opens its menu modally; the user then walks it with the keyboard. The
    // timers are this function's, so that none of them outlives it.
    bool menuOpened = false;
    // The click below returns only after the menu has closed, so the keys have to be scheduled
    // before it. A timer of 0 ms fires as soon as an event loop runs, which is the menu's own.
    QTimer walk;
    walk.setSingleShot(true);
    connect(&walk, &QTimer::timeout, [&menuOpened]() {
        QWidget *popup = QApplication::activePopupWidget();
        // Without a menu the flag stays false and the check after the click fails, instead of keys
        // being sent to a null widget.
        menuOpened = qobject_cast<QMenu *>(popup) != nullptr;
        if (!menuOpened)
            return;
        // The menu opens on the shown node's entry, Sand Filters.
        QTest::keyClick(popup, Qt::Key_Down); // Membranes
        QTest::keyClick(popup, Qt::Key_Return);
    });
    walk.start(0);
    // Should the menu not react, it must not hold the test forever.
    const PopupWatchdog watchdog;
    QTest::mouseClick(levelButton(*window, 3), Qt::LeftButton);

    QVERIFY(menuOpened);
    // Polls for a while, so the choice may still be on its way through the event loop when the
    // click returns.
    QTRY_COMPARE(window->currentGraph(), QStringLiteral("treatment/membranes.svg"));
    // value() gives an empty string when fewer than four levels are shown, so the comparison fails
    // where at() would abort.
    QCOMPARE(shownLevels(*window).value(3), QStringLiteral("Membranes"));
    QVERIFY(statusText(*window).startsWith(QStringLiteral("sigNodeClicked: name \"Membranes\"")));
}

// The tree still names the graph whose file is gone. The choice therefore moves the bar and the
// status bar as usual, and only the graph view tells of the missing file.
void tst_DemoWindow::choiceOfAMissingGraphStillNavigates()
{
    // The start graph is another one, so the window opens normally and the gap shows only on the
    // choice.
    QVERIFY(QFile::remove(m_tree->picDir() + QStringLiteral("/treatment/membranes.svg")));
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    QAction *action = menuEntry(*window, 3, QStringLiteral("Membranes"));
    QVERIFY(action);

    action->trigger();

    QVERIFY(graphMessage(*window).contains(QStringLiteral("treatment/membranes.svg")));
    QVERIFY(graphMessage(*window).contains(QStringLiteral("does not exist")));
    QCOMPARE(shownLevels(*window).value(3), QStringLiteral("Membranes"));
    QVERIFY(statusText(*window).startsWith(QStringLiteral("sigNodeClicked: name \"Membranes\"")));
}

// barFollows tells whether the bar is handed the graph at all: true for a path inside the picture
// directory, even if its file is missing or useless, false for a path the demo refuses.
void tst_DemoWindow::graphThatCannotBeDisplayedSaysSo_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QByteArray>("content"); // written to the graph's file when not empty
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("barFollows");

    QTest::newRow("missing file") << "treatment/no-such-graph.svg" << QByteArray()
                                  << "does not exist" << true;
    // The text ends inside a tag, so it is not well-formed XML.
    QTest::newRow("not a drawing")
            << "treatment/broken.svg" << QByteArray("<svg><g") << "not a drawing" << true;
    QTest::newRow("not a picture")
            << "treatment/notes.png" << QByteArray("plain text") << "cannot be displayed" << true;
    // The name leads to treatment/intake.svg, which the sample has. It is the reference itself
    // that is turned down, not a file that cannot be found.
    QTest::newRow("SVG that names another file")
            << "treatment/names.svg"
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' "
                          "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 4 4'><image "
                          "width='4' height='4' xlink:href='intake.svg'/></svg>")
            << "names other files" << true;
    // The header gives 0x4e20, or 20000, pixels each way with 8 bits in four channels: 20000 x
    // 20000 x 4 is 1.6 billion bytes. No pixel data follows, so the judgement has to come from the
    // header alone. The length 29 keeps the zero bytes.
    QTest::newRow("PNG that decodes to gigabytes")
            << "treatment/large.png"
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0",
                          29)
            << "more than 128 MiB" << true;
    QTest::newRow("outside the picture directory")
            << "../model/NavigationWidget.json" << QByteArray() << "outside the picture directory"
            << false;
    QTest::newRow("absolute path")
            << "/etc/hostname" << QByteArray() << "relative to the picture directory" << false;
}

void tst_DemoWindow::graphThatCannotBeDisplayedSaysSo()
{
    QFETCH(QString, graph);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    QFETCH(bool, barFollows);
    // Rows without content need no file of their own. The others are written before the window
    // exists.
    if (!content.isEmpty())
        QVERIFY(m_tree->writeFile(QStringLiteral("data/pic/") + graph, content));
    // Starts on a graph four levels deep, so that hidden levels and kept ones can be told apart
    // afterwards.
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));

    QVERIFY(!window->openGraph(graph));

    // The window takes over the name even of a graph it could not display or refused.
    QCOMPARE(window->currentGraph(), graph);
    QVERIFY2(graphMessage(*window).contains(says), qPrintable(graphMessage(*window)));
    QVERIFY(!graphView(*window).hasGraph());
    // A graph the tree does not know hides the bar's levels; one the demo refuses to open is
    // never handed to the bar, which keeps showing the last graph's path.
    QCOMPARE(shownLevels(*window).size(), barFollows ? 0 : 4);
}

// No tree exists yet when the rows are made, so a file inside it is given by its bare name and
// completed in the test.
void tst_DemoWindow::unusablePluginIsReported_data()
{
    QTest::addColumn<QString>("pluginFile");
    QTest::addColumn<QString>("says");

    QTest::newRow("missing file") << "/nonexistent/libbreadcrumbnav.so"
                                  << "Cannot load the plug-in";
    QTest::newRow("not a library") << "NavigationWidget.json"
                                   << "Cannot load the plug-in";
    // This file does load as a Qt plug-in, so the failure must come from the later question for
    // the interface, and the message differs from the rows above.
    QTest::newRow("Qt plug-in of another kind")
            << svgImagePlugin() << "does not implement ovk.PluginWidgetInterface/1.0";
}

void tst_DemoWindow::unusablePluginIsReported()
{
    QFETCH(QString, pluginFile);
    QFETCH(QString, says);
    // Completes the bare name with the model directory of the tree that init() has made by now.
    if (QFileInfo(pluginFile).isRelative())
        pluginFile = m_tree->modelDir() + QLatin1Char('/') + pluginFile;
    // Only the row that wants a missing file may go on without one. For the others a missing file
    // would give the wrong error, so the row is skipped.
    if (!pluginFile.startsWith(QStringLiteral("/nonexistent")) && !QFileInfo::exists(pluginFile))
        QSKIP("the file to load is not installed here");

    // Made directly, since makeWindow() would add a warning to the log for the failure that is
    // wanted here.
    DemoWindow window(pluginFile, m_tree->moduleDir());

    QVERIFY(!window.hasBar());
    QVERIFY2(window.errorString().contains(says), qPrintable(window.errorString()));
    QVERIFY(window.errorString().contains(pluginFile));
    // The user reads the same text in the place where the graph would be.
    QCOMPARE(graphMessage(window), window.errorString());
}

void tst_DemoWindow::screenshotShowsTheWindowAtItsSize()
{
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));

    QString error;
    QVERIFY2(window->saveScreenshot(file, &error), qPrintable(error));

    QImage image;
    QVERIFY(image.load(file, "PNG"));
    // The picture is in device pixels: a window of 800 x 600 at a ratio of 2 must give 1600 x
    // 1200.
    QCOMPARE(image.size(), window->size() * window->devicePixelRatioF());
    // The graph's title band is painted in one solid colour: finding it proves the drawing made it
    // into the picture, not only the window's frame.
    const QRgb titleBand = qRgb(0x1f, 0x3b, 0x57);
    // Looking at every second pixel of every second row is enough to hit any area of at least 2 x
    // 2 pixels. The mask leaves out the alpha byte, so only the colour counts.
    bool found = false;
    for (int y = 0; y < image.height() && !found; y += 2) {
        for (int x = 0; x < image.width() && !found; x += 2)
            found = (image.pixel(x, y) & 0xffffff) == (titleBand & 0xffffff);
    }
    QVERIFY(found);
}

void tst_DemoWindow::screenshotShowsAnOpenMenuOverTheWindow()
{
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.png"));

    // Filled by the timer's function while the menu is open and checked after it has closed. They
    // are declared before the timer and so outlive it.
    QImage menuImage;
    QRect menuRect;
    bool saved = false;
    QTimer shoot;
    shoot.setSingleShot(true);
    connect(&shoot, &QTimer::timeout, [&]() {
        QWidget *popup = QApplication::activePopupWidget();
        // Without a popup nothing is saved, and the check of the flag below fails.
        if (!popup)
            return;
        // Taken from the menu itself while it is open, as the picture to compare the screenshot
        // with.
        menuImage = popup->grab().toImage();
        // The menu is a window of its own, so its corner goes through screen coordinates to become
        // a position in the demo window.
        menuRect = QRect(window->mapFromGlobal(popup->mapToGlobal(QPoint())), popup->size());
        saved = window->saveScreenshot(file);
        // Closing the menu ends its event loop, which lets openLevelMenu() return.
        popup->close();
    });
    shoot.start(0);
    const PopupWatchdog watchdog;
    QVERIFY(window->openLevelMenu(2));

    QVERIFY(saved);
    QImage shot;
    QVERIFY(shot.load(file, "PNG"));
    // The screenshot and the menu's picture are in device pixels, the window's geometry in
    // logical ones.
    const qreal ratio = window->devicePixelRatioF();
    QCOMPARE(shot.size(), window->size() * ratio);
    // Only the corner is scaled: the size of the grabbed picture is in device pixels already.
    const QRect menuPixels(menuRect.topLeft() * ratio, menuImage.size());
    // The menu must lie wholly inside the shot, because copy() fills what lies outside with blank
    // pixels and the comparison would then fail for the wrong reason.
    QVERIFY(!menuRect.isEmpty() && shot.rect().contains(menuPixels));
    // At a fractional ratio (Qt 6 scales by a font DPI of 144 alone by 1.5) the menu can land
    // between device pixels and is resampled there: only a whole ratio keeps its pixels.
    if (ratio != std::floor(ratio))
        return;
    QImage menuShot = shot.copy(menuPixels).convertToFormat(QImage::Format_RGB32);
    // A picture read from a PNG file has a pixel ratio of 1, while the grabbed one carries the
    // screen's. Making them equal leaves only the pixels to compare.
    menuShot.setDevicePixelRatio(menuImage.devicePixelRatio());
    QCOMPARE(menuShot, menuImage.convertToFormat(QImage::Format_RGB32));
}

// Both spellings of the JPEG suffix, in either case, must give content that reads as "jpeg". The
// last three rows must be refused, each for a suffix that names nothing Qt can write.
void tst_DemoWindow::screenshotTakesTheFormatItsSuffixNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format"); // as the file's content reads; empty: refused

    QTest::newRow("jpg") << "shot.jpg" << QByteArray("jpeg");
    QTest::newRow("JPEG in capitals") << "shot.JPEG" << QByteArray("jpeg");
    QTest::newRow("bmp") << "shot.bmp" << QByteArray("bmp");
    QTest::newRow("png") << "shot.png" << QByteArray("png");
    QTest::newRow("a format Qt only reads") << "shot.gif" << QByteArray();
    QTest::newRow("not an image format") << "shot.txt" << QByteArray();
    QTest::newRow("no suffix") << "shot" << QByteArray();
}

void tst_DemoWindow::screenshotTakesTheFormatItsSuffixNames()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTemporaryDir dir;
    const QString file = dir.filePath(fileName);

    QString error;
    const bool saved = window->saveScreenshot(file, &error);

    if (format.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(error.contains(QStringLiteral("suffix names no image format")), qPrintable(error));
        // A refusal must come before the file is created, so that no empty or wrongly named file
        // stays behind.
        QVERIFY(!QFileInfo::exists(file));
        return;
    }
    QVERIFY2(saved, qPrintable(error));
    QImageReader reader(file);
    // Otherwise the reader would go by the suffix first, and a PNG saved as shot.jpg could go
    // unnoticed.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), window->size() * window->devicePixelRatioF());
}

// The window is shown, so a refusal is due to the level and not to a hidden window.
void tst_DemoWindow::onlyAShownLevelsMenuOpens()
{
    const auto window = makeWindow(QStringLiteral("plant/overview.svg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The overview sits at level 1: levels 2 and 3 are hidden and must not pop up.
    QVERIFY(!window->openLevelMenu(2));
    QVERIFY(!window->openLevelMenu(3));
    // No button belongs to a negative level, and asking for it must end in false like a hidden
    // one.
    QVERIFY(!window->openLevelMenu(-1));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_DemoWindow::sampleStyleDrawsSeparatorsAsChevrons()
{
    const auto window = makeWindow(QStringLiteral("treatment/sand-filters.svg"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *separator = window->bar()->findChild<QPushButton *>(QStringLiteral("pixmap_0"));
    QVERIFY(separator);
    // With neither text nor icon on the button, whatever is painted comes from the style.
    QVERIFY(separator->text().isEmpty() && separator->icon().isNull());

    // The separator paints on a transparent background. Where each row's ink lies: a chevron
    // pointing right has it furthest right at mid-height and furthest left at the top and the
    // bottom.
    const QImage image = separator->grab().toImage();
    // One mean x for each row that has ink. Blank rows are left out, so the first and last entries
    // are the top and bottom of the drawing, not of the button.
    QVector<double> inkX;
    for (int y = 0; y < image.height(); ++y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Counts a pixel as ink when it is more than half opaque and not light, which leaves
            // out the faint edges of smoothed lines.
            if (qAlpha(pixel) > 128 && qGray(pixel) < 180) {
                sum += x;
                ++count;
            }
        }
        if (count > 0)
            inkX.append(sum / count);
    }
    // With fewer rows, top, middle and bottom would lie too close together to tell a shape.
    QVERIFY2(inkX.size() >= 8, "the separator draws next to nothing");
    const double top = inkX.first(), middle = inkX.at(inkX.size() / 2), bottom = inkX.last();
    // The middle has to stand out by more than 2 pixels on both sides: means of 3, 8 and 3 pass,
    // an upright line at 5, 5 and 5 fails, and so does a slanted one at 3, 5 and 8.
    QVERIFY2(middle > top + 2 && middle > bottom + 2,
             qPrintable(QStringLiteral("ink at x %1, %2, %3").arg(top).arg(middle).arg(bottom)));
}

// A sheet that renames the bar's parts: the demo starts, shows its first graph and prints its
// state; the renamed levels are simply not found.
void tst_DemoWindow::sheetThatRenamesTheBarsPartsStartsUp()
{
    // Appending keeps the sample's own rules and adds the renaming after them.
    QFile sheet(m_tree->styleSheetPath());
    QVERIFY(sheet.open(QIODevice::Append));
    QVERIFY(sheet.write("QToolButton { qproperty-objectName: \"renamed\"; }\n"
                        "QPushButton { qproperty-objectName: \"renamed\"; }\n")
            > 0);
    // Closing writes out what is still buffered, so the window made next reads the whole sheet.
    sheet.close();

    // Not made by makeWindow(), which would open the graph at once. Qt applies a qproperty rule
    // when it polishes a widget, at the latest on showing it, so the window is shown first and the
    // names are gone before the graph opens.
    const auto window = std::make_unique<DemoWindow>(QStringLiteral(BREADCRUMB_PLUGIN_FILE),
                                                     m_tree->moduleDir());
    QVERIFY(window->hasBar());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->openFirstGraph();
    QCOMPARE(window->currentGraph(), QStringLiteral("plant/overview.svg"));
    // Only the graph's line is left, since no level's button is found under its name.
    QCOMPARE(window->stateText(), QStringLiteral("graph: plant/overview.svg\n"));
    // Level 1 belongs to the path of this graph and its menu would open under the usual name; here
    // the call has to return false.
    QVERIFY(!window->openLevelMenu(1));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(tst_DemoWindow)
#include "tst_DemoWindow.moc"
