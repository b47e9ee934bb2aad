// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "StressHost.h"

#include "CPluginWidgetInterface.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <utility>

#include <sys/stat.h>

namespace {

// These limits keep a run finite. newBar() adds nothing while three bars live, drive() acts on at
// most four ticks per driven input before it closes whatever is open, and at three nested dialogs
// or host menus, which share the count m_depth, runModalDialog() and runHostMenu() return at once.
// note() keeps the last twelve entries for the failure text.
constexpr int MaxBars = 3;
constexpr int MaxActionsInLoop = 4;
constexpr int MaxDepth = 3;
constexpr int RecentSteps = 12;

// The two byte arrays are written to the files as they stand, valid JSON or not. `graphs` holds
// the data values that randomGraph() may ask for while these files are in place, and is empty for
// files that give no usable tree.
struct Configuration
{
    QByteArray buttonGroups;
    QByteArray navigation;
    QStringList graphs;
};

// Paths of four names, namesakes, "&" in names.
Configuration stationConfiguration()
{
    // Each group's flags line up by position with the seven top-level items: "0,0,0,0,1" marks the
    // fifth, Yard, and "0,0,0,0,0,1,1" the last two. The data "power/overview" stands under both
    // Power and Water, so one graph has two places, and the name "Pumps" that showGraph()
    // sometimes passes belongs to the second. The graph list names it once.
    return {R"({
        "btn1": {"used": 1, "opt": 2, "name": "Station", "data": "1,1,1,1"},
        "btn2": {"used": 1, "opt": 2, "name": "Depot", "data": "0,0,0,0,1"},
        "btn3": {"used": 1, "opt": 2, "name": "R&D", "data": "0,0,0,0,0,1,1"}})",
            R"({"items": [
        {"name": "Power", "used": 1, "items": [
            {"name": "Overview", "data": "power/overview", "used": 1, "opt": 5, "url": "u"},
            {"name": "Substations", "used": 1, "items": [
                {"name": "North", "data": "power/north", "used": 1, "opt": 6},
                {"name": "South", "data": "power/south", "used": 1, "opt": 7},
                {"name": "North", "data": "power/north-annex", "used": 1, "opt": 8}]}]},
        {"name": "Lighting", "data": "lighting/main", "used": 1, "opt": 9},
        {"name": "Lighting", "data": "lighting/spare", "used": 1, "opt": 10},
        {"name": "Water", "used": 1, "items": [
            {"name": "Pumps", "data": "power/overview", "used": 1, "opt": 11}]},
        {"name": "Yard", "data": "depot/yard", "used": 1, "opt": 12},
        {"name": "P&ID", "used": 1, "items": [
            {"name": "Loop && Valve", "data": "pid/loop", "used": 1, "opt": 21},
            {"name": "Flow&Temp", "data": "pid/flow", "used": 1, "opt": 22}]},
        {"name": "&Start", "data": "start", "used": 1, "opt": 23}]})",
            {"power/overview", "power/north", "power/south", "power/north-annex", "lighting/main",
             "lighting/spare", "depot/yard", "pid/loop", "pid/flow", "start"}};
}

// One group over a level of many siblings, each with two levels below: long menus.
Configuration wideConfiguration()
{
    QByteArray items;
    QStringList graphs;
    for (int item = 0; item < 16; ++item) {
        const QByteArray number = QByteArray::number(item);
        if (!items.isEmpty())
            items += ',';
        // The raw strings are cut open around the number: item 3 becomes "Area 3" with the data
        // "wide/3/pump" and "wide/3/valve". The same two texts must go into `graphs`, or the host
        // would ask for graphs that the tree does not hold.
        items += R"({"name": "Area )" + number + R"(", "used": 1, "items": [
            {"name": "Unit", "used": 1, "items": [
                {"name": "Pump", "data": "wide/)"
                + number + R"(/pump", "used": 1, "opt": 1},
                {"name": "Valve", "data": "wide/)"
                + number + R"(/valve", "used": 1}]}]})";
        graphs << QStringLiteral("wide/%1/pump").arg(item)
               << QStringLiteral("wide/%1/valve").arg(item);
    }
    // One flag for each of the 16 areas: the first stands alone and the loop adds 15 with their
    // commas. The bound must follow that of the loop above.
    QByteArray claims = "1";
    for (int item = 1; item < 16; ++item)
        claims += ",1";
    return {R"({"btn1": {"used": 1, "name": "Plant", "data": ")" + claims + R"("}})",
            R"({"items": [)" + items + "]}", graphs};
}

// Files that do not parse, or parse into the wrong shapes: the bar is built with empty tables.
QList<Configuration> brokenConfigurations()
{
    // In order: empty files, JSON cut off in the middle, valid JSON with the wrong type at the
    // root or under "items", and entries whose fields have the wrong types. None has graphs, so
    // after such a set randomGraph() falls back on those of earlier files.
    return {{"", "", {}},
            {"{\"btn1\": {\"used\": 1", "{\"items\": [", {}},
            {"[1, 2, 3]", "{\"items\": {\"name\": 1}}", {}},
            {R"({"b": {"used": 1, "name": 5, "data": "x,y"}})",
             R"({"items": [{"name": [], "used": "1", "items": [{"data": 7}]}, 3, null]})",
             {}}};
}

QList<Configuration> configurations()
{
    // The two sets that make a tree must stay at the indices 0 and 1, because replaceFiles()
    // reaches them with `index % 2`.
    return QList<Configuration>{stationConfiguration(), wideConfiguration()}
    + brokenConfigurations();
}

// These sheets are used in two ways: replaceFiles() writes them into the installation, and
// restyle() and reactToChoice() hand them to Qt directly. A sheet added here must therefore be one
// that Qt can apply unfiltered; others belong in installationSheets(). Several change object
// names, enabled state or sizes, on which finding and pressing the levels depends.
QList<QByteArray> styleSheets(const QByteArray &sample)
{
    return {QByteArray(),
            sample,
            "QToolButton { qproperty-objectName: \"renamed\"; }",
            "#button_1 { qproperty-objectName: \"button_2\"; }"
            " #pixmap_0 { qproperty-objectName: \"button_0\"; }",
            "QToolButton { qproperty-popupMode: 1; qproperty-autoRepeat: true; }",
            "QToolButton { font-size: 40px; min-width: 300px; } QMenu { font-size: 30px; }",
            "QPushButton { qproperty-enabled: true; } QToolButton { qproperty-toolButtonStyle: 2;"
            " qproperty-checkable: true; }",
            "CBreadcrumbNavWidget { qproperty-layoutDirection: 1; }",
            "QMenu { border-image: url(missing.png); } QToolButton { image: url(/dev/null); }",
            "QToolButton { qproperty-focusPolicy: 0; } QPushButton { qproperty-flat: true; }",
            "QMenu { qproperty-tearOffEnabled: true; }",
            "* { qproperty-enabled: false; }",
            "QToolButton { max-width: 0px; } QMenu { max-height: 20px; }"};
}

// Sheets that would take a host down if Qt applied them as they stand: a url() of a FIFO, a
// sheet inside the sheet (also hiding such a url in its quotes), rich-text help texts loading a
// FIFO or a device, the levels' own texts, an SVG picture that includes itself and one that
// declares gigabytes. Only the installation holds them: the bar leaves their parts out, whereas
// a sheet that the host sets itself goes to Qt as it is.
QList<QByteArray> installationSheets(const InstallationTree &tree)
{
    const QByteArray root = QFile::encodeName(tree.root());
    tree.writeFile(QStringLiteral("self.svg"),
                   "<svg xmlns='http://www.w3.org/2000/svg' "
                   "xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='8'><image "
                   "width='8' height='8' xlink:href='"
                           + root + "/self.svg'/></svg>");
    tree.writeFile(QStringLiteral("large.svg"),
                   "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='20000'/>");
    return {"QMenu { border-image: url(" + root + "/fifo) 4; }",
            "* { qproperty-styleSheet: \"* { qproperty-styleSheet: x; }\"; }",
            "QToolButton { qproperty-styleSheet: \"border-image: url(" + root + "/fifo) 4;\"; }",
            "QToolButton { qproperty-toolTip: \"<img src='" + root
                    + "/fifo'>\"; qproperty-whatsThis: \"<img src='/dev/zero'>\"; }",
            "QToolButton { qproperty-text: \"X\"; qproperty-accessibleName: \"Y\"; }",
            "QToolButton { border-image: url(" + root + "/self.svg) 4; } QMenu { image: url(" + root
                    + "/large.svg); }"};
}

// Whatever stands at the path goes first, so that a FIFO left there is never opened for writing.
void removeEntry(const QString &path)
{
    // QFile::remove() takes away a file, a FIFO or a link itself, not the link's target, but fails
    // on a folder. rmdir() then removes the empty folder that replaceBySpecialFile() may have
    // made. When nothing stands at the path, both fail without harm.
    if (!QFile::remove(path))
        QDir().rmdir(path);
}

void writeConfiguration(const InstallationTree &tree, const Configuration &configuration)
{
    // Both paths are cleared before either is written. A link left by replaceBySpecialFile() would
    // otherwise send the new text to the device it points to, and the path would stay a link.
    removeEntry(tree.buttonGroupPath());
    removeEntry(tree.navigationPath());
    tree.writeConfiguration(configuration.buttonGroups, configuration.navigation);
}

void writeStyleSheet(const InstallationTree &tree, const QByteArray &sheet)
{
    removeEntry(tree.styleSheetPath());
    tree.writeStyleSheet(sheet);
}

// One of the installation's files replaced by a FIFO with no writer, a link to a device, or a
// folder: a bar reads it as a file that does not open.
void replaceBySpecialFile(const QString &path, int kind)
{
    // mkfifo(), link() and mkdir() do not overwrite, so the ordinary file has to go first or the
    // replacement would not take place.
    removeEntry(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case 0:
        ::mkfifo(name.constData(), 0600);
        break;
    case 1:
        QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    default:
        QDir().mkdir(path);
        break;
    }
}

// A QPointer turns null when its widget is destroyed, by whatever route, so the lists need no
// upkeep on deletion. The result is a snapshot of plain pointers, in the order of the list: it
// holds good only until something runs that may delete a widget, and is fetched anew after that.
QList<QWidget *> liveOf(const QList<QPointer<QWidget>> &widgets)
{
    QList<QWidget *> live;
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            live.append(widget);
    }
    return live;
}

// The level buttons a user can reach: the shown ones, once the host shows the bar's window.
QList<QToolButton *> reachableLevels(QWidget *bar)
{
    QList<QToolButton *> levels;
    if (!bar)
        return levels;
    // Asking for the levels has a side effect: a hidden bar is shown first, its window before
    // itself, since a child is not visible while its window is hidden. This also undoes what
    // toggleWindow() or a handler has hidden. For a bar without a parent, window() is the bar
    // itself and the second show() changes nothing.
    if (!bar->isVisible()) {
        bar->window()->show();
        bar->show();
    }
    for (QToolButton *level : bar->findChildren<QToolButton *>()) {
        if (level->isVisible())
            levels.append(level);
    }
    return levels;
}

QString literalText(QString text)
{
    // Qt draws "&&" in an action's text as one "&", so "P&&ID" is turned into "P&ID" before it is
    // compared with the reported name. The text is taken by value because replace() works in
    // place.
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

// The style, font and direction are read before anything can change them, as tearDown() puts them
// back. The first configuration and sheet are written here, before step() can make a bar. All
// choices are drawn from the one generator, so a draw added or removed anywhere shifts every later
// choice of a given seed.
StressHost::StressHost(quint32 seed, const InstallationTree &tree,
                       const QByteArray &sampleStyleSheet)
    : m_startStyle(QApplication::style()->objectName())
    , m_startFont(QApplication::font())
    , m_startDirection(QApplication::layoutDirection())
    , m_random(seed)
    , m_tree(tree)
    , m_loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE))
    , m_styleSheets(styleSheets(sampleStyleSheet))
{
    // If the plug-in does not load, the factory stays null and the loader's text is kept. newBar()
    // then returns at once, so steps go by without a bar instead of crashing.
    m_factory = qobject_cast<CPluginWidgetInterface *>(m_loader.instance());
    if (!m_factory)
        m_loadError = m_loader.errorString();
    const Configuration first = stationConfiguration();
    writeConfiguration(m_tree, first);
    writeStyleSheet(m_tree, sampleStyleSheet);
    ::mkfifo(QFile::encodeName(m_tree.root() + QStringLiteral("/fifo")).constData(), 0600);
    m_installationSheets = installationSheets(m_tree);
    // Each seed starts at another of them, so that a few seeds try them all.
    m_nextInstallationSheet = int(seed % quint32(m_installationSheets.size()));
    m_currentGraphs = first.graphs;
    // From here on the stale list only grows. randomGraph() relies on that: it draws an index
    // below the list's size without asking whether the list is empty.
    m_staleGraphs = first.graphs;
}

StressHost::~StressHost()
{
    tearDown();
}

void StressHost::step()
{
    struct Weighted
    {
        int weight;
        void (StressHost::*action)();
    };
    // The numbers are relative weights, with a sum of 81: pressLevel() is drawn in 30 of 81 cases,
    // newBar() in 2. The total is computed below, so an entry can be added without touching other
    // code.
    static const Weighted steps[]
            = {{2, &StressHost::newBar},          {1, &StressHost::deleteBar},
               {1, &StressHost::deletePanel},     {16, &StressHost::hostAction},
               {30, &StressHost::pressLevel},     {16, &StressHost::keyOnLevel},
               {2, &StressHost::toggleWindow},    {3, &StressHost::resizeWindow},
               {3, &StressHost::replaceFiles},    {3, &StressHost::restyle},
               {4, &StressHost::actInTornOffMenu}};
    int total = 0;
    for (const Weighted &weighted : steps)
        total += weighted.weight;
    int pick = int(m_random.bounded(quint32(total)));
    for (const Weighted &weighted : steps) {
        // The draw walks down the table until it falls below zero. A pick of 20 goes to 18, 17, 16
        // and 0, and then to -30 at pressLevel(). Zero is not yet a hit, so an entry of weight 2
        // takes exactly two picks.
        pick -= weighted.weight;
        if (pick < 0) {
            // Without a live bar most actions would have nothing to work on, so whichever was
            // drawn gives way to a new bar.
            if (liveOf(m_bars).isEmpty())
                newBar();
            else
                (this->*weighted.action)();
            break;
        }
    }
    // What a step leaves open is closed, as a user would, before the next one.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
}

void StressHost::tearDown()
{
    // The order goes from the inside out: bars, then panels, then the window. Each snapshot thus
    // holds only widgets that do not own one another, and no pointer in it dies with an earlier
    // one. Bars without a parent are in m_bars too, so this loop also frees them.
    for (QWidget *bar : liveOf(m_bars))
        delete bar;
    for (QWidget *panel : liveOf(m_panels))
        delete panel;
    delete m_window;
    m_bars.clear();
    m_aloneBars.clear();
    m_panels.clear();
    // Deletions that were only posted with deleteLater() are carried out here by name, as
    // processEvents() does not promise to do so outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The application-wide settings are restored after the widgets are gone, so there are no bars
    // left to restyle. The style is replaced only if its name differs. setStyle() takes ownership
    // of the new object.
    if (QApplication::style()->objectName() != m_startStyle)
        QApplication::setStyle(QStyleFactory::create(m_startStyle));
    QApplication::setFont(m_startFont);
    QApplication::setLayoutDirection(m_startDirection);
}

void StressHost::nodeClicked(const QString &name, const QString &data, int, const QString &)
{
    ++m_reports;
    auto *bar = qobject_cast<QWidget *>(sender());
    // A report counts towards the choice in progress only if it comes from the bar that
    // chooseEntry() expects. Other reports raise only the overall count.
    if (m_choiceUnderWay && bar == m_choiceBar) {
        ++m_choiceReports;
        if (name != m_choiceName)
            fail(QStringLiteral("the choice of \"%1\" reported \"%2\"").arg(m_choiceName, name));
    }
    // What the handler does may lead to choices of their own, which are counted apart.
    const bool choiceUnderWay = std::exchange(m_choiceUnderWay, false);
    reactToChoice(bar, data, name);
    // The flag is set back so that a second report of the same choice is still counted and
    // chooseEntry() can see the duplicate. During the handler it was false, so a report caused by
    // the handler itself is not mistaken for one.
    m_choiceUnderWay = choiceUnderWay;
}

void StressHost::newBar()
{
    if (!m_factory || liveOf(m_bars).size() >= MaxBars)
        return;
    const auto where = Where(m_random.bounded(3));
    QWidget *parent = nullptr;
    if (where == Where::Window) {
        parent = ensureWindow();
    } else if (where == Where::Panel) {
        const QList<QWidget *> panels = liveOf(m_panels);
        // A new panel is made when there is none, and otherwise in half of the cases, so bars also
        // come to share a panel. It needs its own layout at once, because the bar is added through
        // parent->layout() below.
        if (panels.isEmpty() || m_random.bounded(2) == 0) {
            parent = new QWidget(ensureWindow());
            new QHBoxLayout(parent);
            m_window->layout()->addWidget(parent);
            m_panels.append(parent);
            parent->show();
        } else {
            parent = panels.at(int(m_random.bounded(quint32(panels.size()))));
        }
    }
    QWidget *bar = nullptr;
    QObject *object = nullptr;
    if (!m_factory->createWidget(parent, m_random.bounded(2) == 1, &bar, &object, QVector<void *>())
        || !bar) {
        fail(QStringLiteral("the factory made no bar"));
        return;
    }
    note(QStringLiteral("new bar %1").arg(int(where)));
    m_bars.append(bar);
    // The bar is known only as a QWidget, so the signal is connected by its text and looked up at
    // run time. The parameter types must match the bar's signal exactly, or the connection fails
    // with no more than a warning.
    connect(bar, SIGNAL(sigNodeClicked(QString, QString, int, QString)), this,
            SLOT(nodeClicked(QString, QString, int, QString)));
    if (parent) {
        parent->layout()->addWidget(bar);
        bar->show();
    } else {
        // A bar without a parent is listed twice: m_bars keeps it for the random picks and for
        // tearDown(), and m_aloneBars lets toggleWindow() hide and show it apart from the host's
        // window.
        m_aloneBars.append(bar);
        bar->resize(int(150 + m_random.bounded(400)), 30);
        bar->show();
    }
    showGraph(bar);
}

void StressHost::deleteBar()
{
    note(QStringLiteral("delete bar"));
    delete randomBar();
}

void StressHost::deletePanel()
{
    note(QStringLiteral("delete panel"));
    QWidget *bar = randomBar();
    // The parent may be a panel or the host's window itself, for a bar placed straight in it.
    // Either way every other bar inside goes too. ensureWindow() is there to build a window when
    // one is next needed.
    if (bar && bar->parentWidget())
        delete bar->parentWidget();
}

void StressHost::showGraph(QWidget *bar)
{
    // Callers pass on randomBar() or a guarded pointer without a check, so null has to be accepted
    // here.
    if (!bar)
        return;
    const QString graph = randomGraph();
    QString name;
    // A quarter of the calls draw garbage as the name, a quarter "Pumps", and half leave it empty.
    // The slot is then invoked by name, a quarter of the time in its one-argument form, which
    // leaves the drawn name out although it was noted.
    switch (m_random.bounded(4)) {
    case 0:
        name = garbageText();
        break;
    case 1:
        name = QStringLiteral("Pumps");
        break;
    default:
        break;
    }
    note(QStringLiteral("show \"%1\" \"%2\"").arg(graph.left(40), name.left(20)));
    if (m_random.bounded(4) == 0)
        QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, graph));
    else
        QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, graph),
                                  Q_ARG(QString, name));
}

// The levels a user can reach on one of the bars; a bar that shows nothing is first given a
// graph by its host.
QList<QToolButton *> StressHost::levelsOfSomeBar()
{
    QWidget *bar = randomBar();
    QList<QToolButton *> levels = reachableLevels(bar);
    if (levels.isEmpty() && bar && !m_currentGraphs.isEmpty()) {
        QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, m_currentGraphs.first()));
        // The levels are fetched a second time because showing a graph changes them. While the
        // current files offer no graph, the list may stay empty, and the callers then do nothing.
        levels = reachableLevels(bar);
    }
    return levels;
}

void StressHost::pressLevel()
{
    QList<QToolButton *> levels = levelsOfSomeBar();
    if (levels.isEmpty())
        return;
    // Level 0 has no menu to open; the user mostly goes for the others.
    if (levels.size() > 1 && m_random.bounded(5) != 0)
        levels.removeFirst();
    QToolButton *level = levels.at(int(m_random.bounded(quint32(levels.size()))));
    note(QStringLiteral("press %1").arg(level->objectName()));
    // A press may run a menu's own loop and return only when that closes, and in the meantime
    // drive() may delete the bar. The guarded pointer is therefore tested before each event. A
    // double click, one time in eight, is followed by an ordinary press and release.
    const QPointer<QToolButton> pressed(level);
    const bool doubleClick = m_random.bounded(8) == 0;
    withDriver([pressed, doubleClick] {
        if (doubleClick && pressed)
            QTest::mouseDClick(pressed, Qt::LeftButton);
        if (pressed)
            QTest::mousePress(pressed, Qt::LeftButton);
        if (pressed)
            QTest::mouseRelease(pressed, Qt::LeftButton);
    });
}

void StressHost::keyOnLevel()
{
    QList<QToolButton *> levels = levelsOfSomeBar();
    if (levels.isEmpty())
        return;
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Space,
                                   Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End,
                                   Qt::Key_Tab,  Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_Up,
                                   Qt::Key_A,    Qt::Key_F4,     Qt::Key_Delete,   Qt::Key_Backtab};
    QToolButton *level = levels.at(int(m_random.bounded(quint32(levels.size()))));
    const Qt::Key key = keys[m_random.bounded(quint32(std::size(keys)))];
    const Qt::KeyboardModifiers modifiers
            = m_random.bounded(5) == 0 ? Qt::AltModifier : Qt::NoModifier;
    note(QStringLiteral("key %1 on %2").arg(key).arg(level->objectName()));
    level->setFocus(Qt::TabFocusReason);
    // As with the mouse, the key press may delete the level before the release is due, so both go
    // through a guarded pointer.
    const QPointer<QToolButton> focused(level);
    withDriver([focused, key, modifiers] {
        if (focused)
            QTest::keyPress(focused, key, modifiers);
        if (focused)
            QTest::keyRelease(focused, key, modifiers);
    });
}

void StressHost::toggleWindow()
{
    QWidget *window = ensureWindow();
    // The note tells the state the window is about to have, so it must come before setVisible(). A
    // window that ensureWindow() has just made is already shown and is therefore hidden at once.
    note(QStringLiteral("window %1").arg(window->isVisible() ? "hidden" : "shown"));
    window->setVisible(!window->isVisible());
    for (QWidget *bar : liveOf(m_aloneBars)) {
        if (m_random.bounded(2) == 0)
            bar->setVisible(!bar->isVisible());
    }
}

void StressHost::resizeWindow()
{
    const int width = int(1 + m_random.bounded(600));
    note(QStringLiteral("resize to %1").arg(width));
    ensureWindow()->resize(width, int(1 + m_random.bounded(150)));
    if (QWidget *bar = randomBar())
        bar->resize(int(m_random.bounded(700)), bar->height());
}

void StressHost::replaceFiles()
{
    const QList<Configuration> all = configurations();
    // Mostly files that make a tree, as real installations have.
    const int index = int(m_random.bounded(quint32(all.size() * 2)));
    const Configuration &configuration = all.at(index < all.size() ? index : index % 2);
    note(QStringLiteral("replace files"));
    writeConfiguration(m_tree, configuration);
    // The extra value past the end stands for an installation sheet. Those are taken in rotation,
    // not drawn, so that a rare pick does not repeat one before the others have had their turn.
    const int sheet = int(m_random.bounded(quint32(m_styleSheets.size() + 1)));
    if (sheet < m_styleSheets.size()) {
        writeStyleSheet(m_tree, m_styleSheets.at(sheet));
    } else {
        writeStyleSheet(m_tree, m_installationSheets.at(m_nextInstallationSheet));
        m_nextInstallationSheet = (m_nextInstallationSheet + 1) % m_installationSheets.size();
    }
    // This comes after all three files are written, as it replaces one of them; the other two stay
    // as chosen.
    if (m_random.bounded(6) == 0) {
        const QString files[]
                = {m_tree.navigationPath(), m_tree.buttonGroupPath(), m_tree.styleSheetPath()};
        replaceBySpecialFile(files[m_random.bounded(3)], int(m_random.bounded(3)));
    }
    m_currentGraphs = configuration.graphs;
    // Graphs of earlier files are kept without duplicates, so the host can go on asking for graphs
    // that the present files no longer name.
    for (const QString &graph : configuration.graphs) {
        if (!m_staleGraphs.contains(graph))
            m_staleGraphs.append(graph);
    }
}

// The host styles a bar, or its own window and with it every bar inside.
void StressHost::restyle()
{
    const QByteArray sheet = m_styleSheets.at(int(m_random.bounded(quint32(m_styleSheets.size()))));
    QWidget *bar = randomBar();
    note(QStringLiteral("restyle"));
    if (bar && m_random.bounded(2) == 0)
        bar->setStyleSheet(QString::fromLatin1(sheet));
    else
        ensureWindow()->setStyleSheet(QString::fromLatin1(sheet));
}

// What the host does on its own: mostly show another graph.
void StressHost::hostAction()
{
    // Cases 0 to 7 have one chance in sixteen each, the screen reader two, and showing a graph the
    // remaining six. This also runs from drive(), actInMenu() and reactToChoice(), that is, inside
    // open menus, dialogs and handlers, so a caller must expect bars, panels and the window to be
    // gone when it returns.
    switch (m_random.bounded(16)) {
    case 0:
        newBar();
        break;
    case 1:
        deleteBar();
        break;
    case 2:
        deletePanel();
        break;
    case 3:
        restyle();
        break;
    case 4:
        resizeWindow();
        break;
    case 5:
        replaceFiles();
        break;
    case 6:
        moveBar();
        break;
    case 7:
        switchTheme();
        break;
    case 8:
    case 9:
        readerAction();
        break;
    default:
        showGraph(randomBar());
        break;
    }
}

// What the host does when the user picks a node: mostly show it, but also close the panel, ask
// the user something, or restyle, as its own logic decides.
void StressHost::reactToChoice(QWidget *bar, const QString &data, const QString &name)
{
    // Up to two reactions follow one another, and the first may delete the bar, so each case tests
    // the guarded pointer again. Cases 10 and 11 fall to hostAction().
    const QPointer<QWidget> chosen(bar);
    const int reactions = int(m_random.bounded(3));
    for (int reaction = 0; reaction < reactions; ++reaction) {
        switch (m_random.bounded(13)) {
        case 12:
            note(QStringLiteral("handler deletes its bar or panel later"));
            if (chosen && chosen->parentWidget() && m_random.bounded(2) == 0)
                chosen->parentWidget()->deleteLater();
            else if (chosen)
                chosen->deleteLater();
            break;
        case 0:
        case 1:
        case 2:
            note(QStringLiteral("handler shows the choice"));
            if (chosen)
                QMetaObject::invokeMethod(chosen, "setCurrentGraph", Q_ARG(QString, data),
                                          Q_ARG(QString, name));
            break;
        case 3:
            showGraph(chosen);
            break;
        case 4:
            note(QStringLiteral("handler deletes its bar"));
            // The bar is destroyed while its own signal is still being delivered, which is the
            // hard case for the bar: it returns from the emission into an object that is gone.
            // Deleting a null pointer does nothing if an earlier reaction was quicker.
            delete chosen;
            break;
        case 5:
            note(QStringLiteral("handler deletes its panel"));
            if (chosen && chosen->parentWidget())
                delete chosen->parentWidget();
            break;
        case 6:
            runModalDialog();
            break;
        case 7:
            runHostMenu();
            break;
        case 8:
            note(QStringLiteral("handler restyles"));
            if (chosen)
                chosen->setStyleSheet(QString::fromLatin1(
                        m_styleSheets.at(int(m_random.bounded(quint32(m_styleSheets.size()))))));
            break;
        case 9:
            note(QStringLiteral("handler hides the window"));
            if (chosen)
                chosen->window()->hide();
            break;
        default:
            hostAction();
            break;
        }
    }
}

// The host moves a bar into another panel, into its window, or out into a window of its own.
void StressHost::moveBar()
{
    QWidget *bar = randomBar();
    if (!bar)
        return;
    const QList<QWidget *> panels = liveOf(m_panels);
    note(QStringLiteral("move bar"));
    // The bar leaves the list of parentless bars first and is entered again only in the default
    // case, so the list matches its new place and holds it once.
    m_aloneBars.removeAll(bar);
    switch (m_random.bounded(3)) {
    case 0:
        if (!panels.isEmpty()) {
            QWidget *panel = panels.at(int(m_random.bounded(quint32(panels.size()))));
            bar->setParent(panel);
            panel->layout()->addWidget(bar);
            break;
        }
        // With no live panel the move goes to the window instead.
        Q_FALLTHROUGH();
    case 1:
        bar->setParent(ensureWindow());
        m_window->layout()->addWidget(bar);
        break;
    default:
        bar->setParent(nullptr);
        m_aloneBars.append(bar);
        bar->resize(int(100 + m_random.bounded(400)), 30);
        break;
    }
    // setParent() hides a widget, so it has to be shown again after each kind of move.
    bar->show();
}

// The user switches the desktop's theme: another widget style, font and reading direction for
// the whole application.
void StressHost::switchTheme()
{
    static const char *const styles[] = {"Fusion", "Windows"};
    const char *style = styles[m_random.bounded(quint32(std::size(styles)))];
    note(QStringLiteral("theme %1").arg(QLatin1String(style)));
    switch (m_random.bounded(3)) {
    case 0:
        QApplication::setStyle(QStyleFactory::create(QLatin1String(style)));
        break;
    case 1: {
        QFont font = QApplication::font();
        font.setPointSize(int(4 + m_random.bounded(30)));
        QApplication::setFont(font);
        break;
    }
    default:
        QApplication::setLayoutDirection(m_random.bounded(2) == 0 ? Qt::RightToLeft
                                                                  : Qt::LeftToRight);
        break;
    }
}

// A screen reader asks a level, or an entry of an open menu, what it can do and does it. A level
// pops its menu up without a loop of its own; an entry is chosen as a click chooses it.
void StressHost::readerAction()
{
    QObject *target = nullptr;
    // An open menu has precedence, as its entries are what a reader would be on. Without one, or
    // with an empty one, a level is taken, and reachableLevels() may show the bar for that.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        const QList<QAction *> entries = menu->actions();
        if (!entries.isEmpty())
            target = entries.at(int(m_random.bounded(quint32(entries.size()))));
    }
    if (!target) {
        const QList<QToolButton *> levels = reachableLevels(randomBar());
        if (!levels.isEmpty())
            target = levels.at(int(m_random.bounded(quint32(levels.size()))));
    }
    QAccessibleInterface *reader = target ? QAccessible::queryAccessibleInterface(target) : nullptr;
    QAccessibleActionInterface *actions = reader ? reader->actionInterface() : nullptr;
    if (!actions)
        return;
    const QStringList names = actions->actionNames();
    // The answers are thrown away; the calls are made so that the accessibility code runs on
    // whatever state the bar is in.
    static_cast<void>(reader->text(QAccessible::Name));
    static_cast<void>(reader->state());
    static_cast<void>(reader->rect());
    if (names.isEmpty())
        return;
    note(QStringLiteral("screen reader on %1").arg(target->metaObject()->className()));
    // The receivers may delete what the interface stands for, and the interface with it.
    actions->doAction(names.at(int(m_random.bounded(quint32(names.size())))));
}

void StressHost::runModalDialog()
{
    if (m_depth >= MaxDepth)
        return;
    note(QStringLiteral("modal dialog"));
    ++m_depth;
    // A dialog of the host's window, which the host may delete while the dialog runs.
    const QPointer<QDialog> dialog = new QDialog(m_window);
    dialog->resize(60, 30);
    // The lambda holds a copy of the guarded pointer. If the host's window is deleted while exec()
    // runs, the dialog goes with it, the pointer turns null and the delete below does nothing.
    withDriver([dialog] { dialog->exec(); });
    delete dialog;
    --m_depth;
}

void StressHost::runHostMenu()
{
    if (m_depth >= MaxDepth)
        return;
    note(QStringLiteral("host menu"));
    ++m_depth;
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    menu.addAction(QStringLiteral("Close"));
    // The menu lives on the stack and has no parent, so nothing else may delete it. exec() returns
    // before it goes out of scope, which makes the capture by reference valid. Without a parent,
    // chooseEntry() expects no report from it.
    withDriver([&menu] { menu.exec(QPoint(10, 10)); });
    --m_depth;
}

void StressHost::withDriver(const std::function<void()> &input)
{
    // input() may block in a loop of its own, and the timer with interval 0 then fires inside that
    // loop, whenever it has no other events, and lets drive() act. Each call has its own counter.
    // It is declared before the timer so that it outlives it: locals are destroyed in reverse
    // order, and the timer's lambda refers to the counter.
    int ticks = 0;
    QTimer driver;
    driver.setInterval(0);
    connect(&driver, &QTimer::timeout, this, [this, &ticks] { drive(&ticks); });
    driver.start();
    input();
}

// One action inside whatever loop is open; after a few, the loop is closed.
void StressHost::drive(int *ticks)
{
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *modal = QApplication::activeModalWidget();
    if (!popup && !modal)
        return;
    // Only ticks that find something open are counted. The first four act, and every later one
    // closes the popup, or else the modal widget, so the blocked input gets to return.
    if (++*ticks > MaxActionsInLoop) {
        (popup ? popup : modal)->close();
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(popup)) {
        actInMenu(menu);
        return;
    }
    if (popup) {
        popup->close();
        return;
    }
    // Only a modal dialog is open here. One time in three the host acts behind it, which may nest
    // another loop; otherwise the dialog is closed.
    if (m_random.bounded(3) == 0)
        hostAction();
    else if (QWidget *stillModal = QApplication::activeModalWidget())
        stillModal->close();
}

void StressHost::actInMenu(QMenu *menu)
{
    // Events go to the menu's window as the platform would send them. The pointer is guarded
    // because an event may destroy the menu and its window. It is null if no native window exists
    // yet, and the cases that send events then skip them.
    const QPointer<QWindow> window = menu->windowHandle();
    switch (m_random.bounded(10)) {
    case 0:
    case 1:
    case 2:
        chooseEntry(menu, true);
        break;
    case 3:
    case 4:
        chooseEntry(menu, false);
        break;
    case 5:
        note(QStringLiteral("escape"));
        if (window)
            QTest::keyClick(window, Qt::Key_Escape);
        break;
    case 6:
        // The position is relative to the menu's window, so (-5, -5) lies left of and above its
        // corner.
        note(QStringLiteral("click outside the menu"));
        if (window)
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        break;
    case 7: {
        note(QStringLiteral("move in the menu"));
        const QList<QAction *> entries = menu->actions();
        if (window && !entries.isEmpty())
            QTest::mouseMove(
                    window,
                    menu->actionGeometry(entries.at(int(m_random.bounded(quint32(entries.size())))))
                            .center());
        // The tear-off handle, where the menu has one, sits above the entries.
        if (window && m_random.bounded(2) == 0)
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(menu->width() / 2, 3));
        break;
    }
    default:
        hostAction();
        break;
    }
}

void StressHost::chooseEntry(QMenu *menu, bool byMouse)
{
    const QList<QAction *> entries = menu->actions();
    const QPointer<QWindow> window = menu->windowHandle();
    if (entries.isEmpty() || !window)
        return;
    const int index = int(m_random.bounded(quint32(entries.size())));
    QAction *entry = entries.at(index);
    note(QStringLiteral("choose %1 by %2").arg(index).arg(byMouse ? "mouse" : "keys"));
    // A choice made from a handler of another choice keeps that one's count apart.
    const QPointer<QWidget> outerBar = m_choiceBar;
    const QString outerName = m_choiceName;
    const int outerReports = m_choiceReports;
    const bool outerUnderWay = m_choiceUnderWay;
    m_choiceBar = menu->parentWidget();
    m_choiceName = literalText(entry->text());
    m_choiceReports = 0;
    m_choiceUnderWay = true;
    // An entry that the menu shows whole is chosen for certain by a click or by Return.
    const QRect geometry = menu->actionGeometry(entry);
    // Whether a report is due is settled before the input, as afterwards the menu and the entry
    // may be gone. An entry that is disabled, hidden or only partly inside the menu may go
    // unreported, and so may one in a menu without a parent.
    const bool expectReport = m_choiceBar && entry->isEnabled() && entry->isVisible()
            && menu->isEnabled() && !geometry.isEmpty() && menu->rect().contains(geometry);
    if (byMouse) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
    } else {
        // Return triggers the active entry, so the chosen one is made active first. The key press
        // may already delete the menu, hence the second look at the window before the release.
        menu->setActiveAction(entry);
        QTest::keyPress(window, Qt::Key_Return);
        if (window)
            QTest::keyRelease(window, Qt::Key_Return);
    }
    // The results are copied before the outer values overwrite them.
    const int reports = m_choiceReports;
    const QString name = m_choiceName;
    m_choiceBar = outerBar;
    m_choiceName = outerName;
    m_choiceReports = outerReports;
    m_choiceUnderWay = outerUnderWay;
    if (expectReport)
        ++m_expectedChoices;
    if (expectReport && reports == 1)
        ++m_reportedChoices;
    // Two reports are an error in any case, none only where one was due. For an entry cut off by
    // the menu's edge, 0 and 1 both pass and 2 fails.
    if (reports > 1 || (expectReport && reports == 0))
        fail(QStringLiteral("the choice of \"%1\" was reported %2 times").arg(name).arg(reports));
}

// A menu torn off a level is a window of its own, where the user picks entries at leisure.
void StressHost::actInTornOffMenu()
{
    QList<QMenu *> tornOff;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *menu = qobject_cast<QMenu *>(widget);
        if (menu && menu->isVisible() && !(menu->windowFlags() & Qt::Popup))
            tornOff.append(menu);
    }
    // With no such menu the step is spent on pressing a level.
    if (tornOff.isEmpty()) {
        pressLevel();
        return;
    }
    QMenu *menu = tornOff.at(int(m_random.bounded(quint32(tornOff.size()))));
    note(QStringLiteral("torn-off menu"));
    withDriver([this, menu] {
        if (m_random.bounded(4) == 0)
            menu->close();
        else
            chooseEntry(menu, m_random.bounded(2) == 0);
    });
}

QWidget *StressHost::ensureWindow()
{
    if (!m_window) {
        m_window = new QWidget;
        // The layout is made together with the window because newBar() and moveBar() use
        // m_window->layout() without a check.
        new QVBoxLayout(m_window);
        m_window->resize(500, 120);
        m_window->show();
    }
    return m_window;
}

QWidget *StressHost::randomBar()
{
    const QList<QWidget *> bars = liveOf(m_bars);
    if (bars.isEmpty())
        return nullptr;
    return bars.at(int(m_random.bounded(quint32(bars.size()))));
}

QString StressHost::randomGraph()
{
    const QString pic = m_tree.picDir();
    // Four draws in ten give a graph of the present files and two the same as a path below the
    // picture folder. While those files have no graphs, these cases break out to the stale list at
    // the end.
    switch (m_random.bounded(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
        if (!m_currentGraphs.isEmpty())
            return m_currentGraphs.at(int(m_random.bounded(quint32(m_currentGraphs.size()))));
        break;
    case 4:
    case 9:
        if (!m_currentGraphs.isEmpty())
            return pic + QLatin1Char('/')
                    + m_currentGraphs.at(int(m_random.bounded(quint32(m_currentGraphs.size()))));
        break;
    case 5:
        return m_staleGraphs.at(int(m_random.bounded(quint32(m_staleGraphs.size()))));
    case 6:
        // A detour to the first graph of all, with "..", a doubled slash and one at the end: the
        // folder, then "/../pic//power/overview/".
        return pic + QStringLiteral("/../pic//") + m_staleGraphs.value(0) + QLatin1Char('/');
    case 7: {
        static const char *const odd[] = {"",
                                          "/",
                                          ".",
                                          "..",
                                          "/proc/self/exe",
                                          "/dev/zero",
                                          "../../../../../../../../etc/passwd",
                                          "Pumps:power/overview",
                                          "power/overview:Pumps",
                                          "\\\\server\\share\\g.svg"};
        return QString::fromLatin1(odd[m_random.bounded(quint32(std::size(odd)))]);
    }
    case 8:
        if (m_random.bounded(2) == 0)
            return QString(int(1 + m_random.bounded(5000)), QLatin1Char('/')) + QStringLiteral("a");
        return garbageText();
    default:
        break;
    }
    return m_staleGraphs.at(int(m_random.bounded(quint32(m_staleGraphs.size()))));
}

QString StressHost::garbageText()
{
    // Besides path and menu characters there are a NUL, the two halves of a surrogate pair, which
    // mostly end up unpaired, a noncharacter and the override for right-to-left text. The length
    // runs from 0 to 39, so the text may be empty.
    static const QChar alphabet[]
            = {QLatin1Char('a'), QLatin1Char('/'),  QLatin1Char('.'), QLatin1Char(':'),
               QLatin1Char('&'), QLatin1Char('\\'), QChar(0),         QChar(0xd800),
               QChar(0xdc00),    QChar(0xffff),     QChar(0x202e),    QLatin1Char(' '),
               QChar(0x00e9),    QLatin1Char('\n'), QLatin1Char('%')};
    QString text;
    const int length = int(m_random.bounded(40));
    for (int index = 0; index < length; ++index)
        text.append(alphabet[m_random.bounded(quint32(std::size(alphabet)))]);
    return text;
}

void StressHost::fail(const QString &what)
{
    // Only the first failure is kept, as later ones may merely follow from it. The recent steps
    // are joined in at this moment, before further notes push them out.
    if (m_failure.isEmpty())
        m_failure = what + QStringLiteral(", after: ") + m_recent.join(QStringLiteral("; "));
}

void StressHost::note(const QString &what)
{
    // Most actions call this before they act, so the step under way is already the last entry when
    // fail() is called.
    m_recent.append(what);
    while (m_recent.size() > RecentSteps)
        m_recent.removeFirst();
}
