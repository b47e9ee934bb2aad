// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "HostReceiver.h"
#include "LongNamesTree.h"
#include "PanelCloser.h"
#include "PluginBar.h"
#include "PrivateSessionBus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int ClientTimeoutMs = 30000;

// Debian's python3, which alone sees python3-pyatspi.
QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
}

bool pyatspiImports()
{
    return QProcess::execute(python(), {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
            == 0;
}

// The texts of the array `key` ("states", "actions") of an accessible as the client printed it.
QStringList textsOf(const QJsonObject &accessible, QLatin1String key)
{
    QStringList texts;
    const QJsonArray array = accessible.value(key).toArray();
    for (const QJsonValue &text : array)
        texts << text.toString();
    return texts;
}

QStringList statesOf(const QJsonObject &accessible)
{
    return textsOf(accessible, QLatin1String("states"));
}

QStringList actionsOf(const QJsonObject &accessible)
{
    return textsOf(accessible, QLatin1String("actions"));
}

QString nameOf(const QJsonObject &accessible)
{
    return accessible.value(QLatin1String("name")).toString();
}

QString descriptionOf(const QJsonObject &accessible)
{
    return accessible.value(QLatin1String("description")).toString();
}

QString roleOf(const QJsonObject &accessible)
{
    return accessible.value(QLatin1String("role")).toString();
}

// Qt reports a button with a menu as a push button, or as a push button menu where its AT-SPI
// knows that role.
bool isPushButton(const QJsonObject &accessible)
{
    return roleOf(accessible).startsWith(QLatin1String("push button"));
}

// A key pressed and released on a window, as the window system delivers it. The release goes only
// to a window that is still there: the press may have ended in the deletion of a menu's window.
void typeKey(QWindow *window, Qt::Key key)
{
    const QPointer<QWindow> target = window;
    if (!target)
        return;
    QTest::keyPress(target, key);
    if (target)
        QTest::keyRelease(target, key);
}

// A screen reader that stays on the bus while the test types, listening to the focus: Qt then
// hands every key to the reader before the application. The reader runs the client's command
// given, "listen" or "hear-typed", and leaves when it goes.
class ListeningReader
{
public:
    explicit ListeningReader(const QStringList &command = {QStringLiteral("listen")})
    {
        m_client.start(python(),
                       QStringList{QStringLiteral(BREADCRUMB_ATSPI_CLIENT),
                                   QString::number(QCoreApplication::applicationPid())}
                               + command);
    }
    ~ListeningReader()
    {
        m_client.closeWriteChannel();
        if (!m_client.waitForFinished(ClientTimeoutMs))
            m_client.kill();
        m_client.waitForFinished();
    }
    ListeningReader(const ListeningReader &) = delete;
    ListeningReader &operator=(const ListeningReader &) = delete;

    // Runs the event loop, for this process to answer the reader, until the reader listens.
    bool waitUntilListening()
    {
        const bool listening = QTest::qWaitFor(
                [this] {
                    return m_client.state() == QProcess::NotRunning
                            || m_client.readAllStandardOutput().contains("listening");
                },
                ClientTimeoutMs);
        return listening && m_client.state() == QProcess::Running;
    }
    QString errors()
    {
        return QStringLiteral("the reader failed: %1")
                .arg(QString::fromLocal8Bit(m_client.readAllStandardError()));
    }
    bool isDone() const { return m_client.state() == QProcess::NotRunning; }
    // Runs the event loop until the reader has left by itself, and returns what it printed after
    // "listening"; nothing if it failed.
    QJsonDocument report()
    {
        if (!QTest::qWaitFor([this] { return isDone(); }, ClientTimeoutMs)
            || m_client.exitStatus() != QProcess::NormalExit || m_client.exitCode() != 0)
            return QJsonDocument();
        return QJsonDocument::fromJson(m_client.readAllStandardOutput());
    }
    // Sends the reader away and returns the names of the objects whose focus it heard of, in
    // order.
    QStringList focusedNames()
    {
        m_client.closeWriteChannel();
        if (!m_client.waitForFinished(ClientTimeoutMs))
            return QStringList();
        const QByteArray output = m_client.readAllStandardOutput();
        const QJsonObject heard = QJsonDocument::fromJson(output.mid(output.indexOf('{'))).object();
        QStringList names;
        for (const QJsonValue name : heard.value(QLatin1String("focused names")).toArray())
            names.append(name.toString());
        return names;
    }

private:
    QProcess m_client;
};

// Counts the presses of one key that reach a widget.
class KeyArrivals : public QObject
{
public:
    KeyArrivals(QWidget *widget, Qt::Key key)
        : m_key(key)
    {
        widget->installEventFilter(this);
    }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<const QKeyEvent *>(event)->key() == m_key)
            ++m_count;
        return false;
    }

private:
    Qt::Key m_key;
    int m_count = 0;
};

// True once Qt hands the keys typed on the focus widget's window to a screen reader first: the
// widget then gets each key only after the reader has let it pass. Qt hears of a reader's
// listener from the bus a little after the reader registered it.
bool keysWaitForTheReader(QWidget *focus)
{
    const KeyArrivals arrivals(focus, Qt::Key_F13);
    return QTest::qWaitFor([&] {
        const int before = arrivals.count();
        typeKey(focus->window()->windowHandle(), Qt::Key_F13);
        const bool held = arrivals.count() == before;
        const bool passed = QTest::qWaitFor([&] { return arrivals.count() > before; }, 1000);
        return held && passed;
    });
}

// Gives the level the focus and waits until the keys typed on it go to the reader first.
bool focusWithKeysThroughTheReader(QWidget *level)
{
    level->setFocus();
    return QTest::qWaitFor([level] { return level->hasFocus(); }) && keysWaitForTheReader(level);
}

// Types the keys into the menu once it is the open popup, which is from within the menu's own
// event loop; the menu's window may go with a key, and then the rest is not typed.
class KeysForTheOpenMenu
{
public:
    // `pausesMs`, where given, is the pause before each key.
    KeysForTheOpenMenu(QMenu *menu, const QList<Qt::Key> &keys, const QList<int> &pausesMs = {})
    {
        QObject::connect(&m_poll, &QTimer::timeout, menu, [this, menu, keys, pausesMs] {
            if (m_typed || QApplication::activePopupWidget() != menu)
                return;
            m_typed = true;
            const QPointer<QWindow> window = menu->windowHandle();
            for (int index = 0; index < keys.size() && window; ++index) {
                if (pausesMs.value(index) > 0)
                    QTest::qWait(pausesMs.value(index));
                if (window)
                    typeKey(window, keys.at(index));
            }
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
    bool m_typed = false;
};

// Describes the host window with the marker once the menu's window has the keyboard focus, which
// Qt gives it a moment after the menu opens: what the window system reports of that reaches a
// reader before the marker does.
class MarkerOnceTheMenuHasTheFocus
{
public:
    MarkerOnceTheMenuHasTheFocus(QMenu *menu, QWidget *host, const QString &marker)
    {
        QObject::connect(&m_poll, &QTimer::timeout, menu, [menu, host, marker] {
            if (menu->isVisible() && QGuiApplication::focusWindow() == menu->windowHandle()
                && host->accessibleDescription() != marker)
                host->setAccessibleDescription(marker);
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

// Closes the menu once the reader has left, from within the menu's own event loop, so that the
// key that opened it returns.
class MenuCloserAfterTheReader
{
public:
    MenuCloserAfterTheReader(QMenu *menu, const ListeningReader &reader)
    {
        QObject::connect(&m_poll, &QTimer::timeout, menu, [menu, &reader] {
            if (reader.isDone() && menu->isVisible())
                menu->close();
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

QString eventOf(const QJsonObject &heard)
{
    return heard.value(QLatin1String("event")).toString();
}

QStringList keyBindingsOf(const QJsonObject &accessible)
{
    return textsOf(accessible, QLatin1String("key bindings"));
}

const QString ShowMenu = QStringLiteral("ShowMenu");
const QString Press = QStringLiteral("Press");

} // namespace

// What an operator with a screen reader meets in the bar, through AT-SPI itself: a real client
// (python3-pyatspi, tests/bar/atspi_client.py) reads this process, a host with the plug-in's bar,
// on an accessibility bus of the test's own and carries out its actions there. Needs the xcb
// platform on an X display (Qt's AT-SPI bridge lives in it), dbus-daemon, at-spi2-core and
// python3-pyatspi; skipped without them.
class tst_LevelAtSpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void shownLevelsAreButtonsWithTheirNames();
    void onlyLevelsWithEntriesOpenAMenu();
    void levelsTellTheKeyThatOpensTheirMenu();
    void hiddenLevelOffersNothing();
    void reusedLevelTellsItsNewNameAndPlace();
    void separatorsAreNoButtons();
    void levelActionOpensTheNamedMenu_data();
    void levelActionOpensTheNamedMenu();
    void readerEndsOnTheEntryOnDisplay_data();
    void readerEndsOnTheEntryOnDisplay();
    void readerEndsOnTheEntryOnDisplayAfterDown();
    void entryChosenThroughAtSpiReportsOnceAndCloses();
    void keysReachTheMenuAfterTheReader();
    void typedLettersFindEntriesAfterTheReader();
    void lateKeysOutliveTheBarThatTheHandlerDeleted();

private:
    // Runs the client with the command given and returns what it printed; fails the test when
    // the client fails. The event loop runs meanwhile, for this process to answer the client.
    QJsonDocument askClient(const QStringList &command);
    // The client's view of the bar's children, the levels and the separators between them.
    QJsonArray barChildren();
    QList<QWidget *> barChildWidgets() const;
    QJsonObject childSeen(const QJsonArray &children, QWidget *child) const;

    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<LongNamesTree> m_names;
    std::unique_ptr<PluginBar> m_plugin;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<BarProbe> m_probe;
};

void tst_LevelAtSpi::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform on an X display, such as Xvfb: Qt's AT-SPI bridge is there");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("needs dbus-daemon (Debian package dbus-daemon)");
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("dbus-1/services/org.a11y.Bus.service"))
                .isEmpty())
        QSKIP("needs the accessibility bus launcher (Debian package at-spi2-core)");
    if (python().isEmpty() || !pyatspiImports())
        QSKIP("needs /usr/bin/python3 with pyatspi (Debian package python3-pyatspi)");

    // Qt 5.15's bridge, started while the accessibility bus is up already, may register with it
    // before the bus's address has come back, and then stays unseen. So the bridge is made
    // first, watching the private session bus; the client's first call starts the
    // accessibility bus there, and the bridge connects when it appears.
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(!m_bus->address().isEmpty(), qPrintable(m_bus->errorString()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toLocal8Bit());
    qunsetenv("AT_SPI_BUS_ADDRESS");
    // A client that does not turn the desktop's screen-reader setting on is served as well.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QVERIFY(!QAccessible::isActive());
    qRegisterMetaType<QProcess::ExitStatus>();
    QCoreApplication::processEvents();

    m_names = std::make_unique<LongNamesTree>();
    QVERIFY(m_names->isValid());
    m_plugin = std::make_unique<PluginBar>();
    QVERIFY2(m_plugin->bar(), qPrintable(m_plugin->errorString()));
    // A host's main window, which readers meet as a frame and hear of when it is activated.
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Host"));
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(m_plugin->bar());
    layout->addStretch(1);
    window->setCentralWidget(panel);
    m_window = std::move(window);
    m_window->resize(1600, 120);
    m_probe = std::make_unique<BarProbe>(m_plugin->bar());
}

void tst_LevelAtSpi::init()
{
    QVERIFY(m_probe->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12"))));
    // Without a window manager the X focus follows the pointer, and the application is active
    // only while one of its menus has the focus. When that menu closes, Qt takes the application
    // for inactive some 400 ms later, unless another of its windows gets the focus first; should
    // the next menu open in between, Qt closes it. The host window holds the focus, as under a
    // window manager, so that a closing menu hands the focus back to it.
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_LevelAtSpi::cleanup()
{
    m_window->setAccessibleDescription(QString());
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void tst_LevelAtSpi::cleanupTestCase()
{
    // The bar belongs to the plug-in's PluginBar, which deletes it.
    if (m_plugin && m_plugin->bar())
        m_plugin->bar()->setParent(nullptr);
    m_probe.reset();
    m_window.reset();
    m_plugin.reset();
    m_names.reset();
    m_bus.reset();
}

QJsonDocument tst_LevelAtSpi::askClient(const QStringList &command)
{
    QProcess client;
    QSignalSpy finished(&client, &QProcess::finished);
    client.start(python(),
                 QStringList{QStringLiteral(BREADCRUMB_ATSPI_CLIENT),
                             QString::number(QCoreApplication::applicationPid())}
                         + command);
    if (!finished.wait(ClientTimeoutMs)) {
        client.kill();
        client.waitForFinished();
        QTest::qFail("the AT-SPI client did not finish", __FILE__, __LINE__);
        return QJsonDocument();
    }
    const QByteArray errors = client.readAllStandardError();
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        QTest::qFail(errors.constData(), __FILE__, __LINE__);
        return QJsonDocument();
    }
    QJsonParseError parseError;
    const QJsonDocument reply
            = QJsonDocument::fromJson(client.readAllStandardOutput(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        QTest::qFail(qPrintable(parseError.errorString()), __FILE__, __LINE__);
    return reply;
}

QJsonArray tst_LevelAtSpi::barChildren()
{
    return askClient({QStringLiteral("bar")}).array();
}

// The bar's children as a reader walks them: in the order they were made, without the menus,
// which are windows of their own.
QList<QWidget *> tst_LevelAtSpi::barChildWidgets() const
{
    QList<QWidget *> widgets
            = m_plugin->bar()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [](const QWidget *widget) { return widget->isWindow(); }),
                  widgets.end());
    return widgets;
}

QJsonObject tst_LevelAtSpi::childSeen(const QJsonArray &children, QWidget *child) const
{
    return children.at(barChildWidgets().indexOf(child)).toObject();
}

void tst_LevelAtSpi::shownLevelsAreButtonsWithTheirNames()
{
    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    for (int index = 0; index < BarProbe::LevelCount; ++index) {
        const QJsonObject level = childSeen(children, m_probe->button(index));
        QVERIFY2(isPushButton(level), qPrintable(roleOf(level)));
        QCOMPARE(nameOf(level), LongNamesTree::FourLevels.at(index));
        QCOMPARE(descriptionOf(level), QStringLiteral("level %1 of 4").arg(index + 1));
        for (const char *state : {"showing", "visible", "enabled", "focusable"})
            QVERIFY2(statesOf(level).contains(QLatin1String(state)), state);
    }
}

// Level 0 names the button group and has no menu; the levels below it open theirs.
void tst_LevelAtSpi::onlyLevelsWithEntriesOpenAMenu()
{
    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    const QJsonObject group = childSeen(children, m_probe->button(0));
    QVERIFY(!actionsOf(group).contains(ShowMenu));
    QVERIFY(!actionsOf(group).contains(Press));
    QVERIFY(!statesOf(group).contains(QLatin1String("expandable")));
    for (int index = 1; index < BarProbe::LevelCount; ++index) {
        const QJsonObject level = childSeen(children, m_probe->button(index));
        QVERIFY2(actionsOf(level).contains(ShowMenu), qPrintable(nameOf(level)));
        QVERIFY2(actionsOf(level).contains(Press), qPrintable(nameOf(level)));
        QVERIFY2(statesOf(level).contains(QLatin1String("expandable")), qPrintable(nameOf(level)));
        QVERIFY(!statesOf(level).contains(QLatin1String("expanded")));
    }
}

// A reader reads an action's key binding as "mnemonic;sequence;shortcut" and speaks the shortcut
// with the level. A level has neither mnemonic nor shortcut: Down, typed on it, opens its menu.
void tst_LevelAtSpi::levelsTellTheKeyThatOpensTheirMenu()
{
    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    for (int index = 1; index < BarProbe::LevelCount; ++index) {
        const QJsonObject level = childSeen(children, m_probe->button(index));
        const QStringList actions = actionsOf(level);
        const QStringList bindings = keyBindingsOf(level);
        QCOMPARE(bindings.size(), actions.size());
        QCOMPARE(bindings.at(actions.indexOf(ShowMenu)).split(QLatin1Char(';')),
                 (QStringList{QString(), QStringLiteral("Down"), QString()}));
    }
}

// A level that the shown path does not reach keeps the name it showed last, but tells no place
// and offers no menu.
void tst_LevelAtSpi::hiddenLevelOffersNothing()
{
    QVERIFY(m_probe->setCurrentGraph(m_names->graphFile(QStringLiteral("flotation"))));

    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    const QJsonObject hidden = childSeen(children, m_probe->button(3));
    QVERIFY(!statesOf(hidden).contains(QLatin1String("showing")));
    QVERIFY(!statesOf(hidden).contains(QLatin1String("visible")));
    QCOMPARE(descriptionOf(hidden), QString());
    QVERIFY(!actionsOf(hidden).contains(ShowMenu));
    QVERIFY(!actionsOf(hidden).contains(Press));
    for (int index = 0; index < LongNamesTree::ThreeLevels.size(); ++index) {
        const QJsonObject level = childSeen(children, m_probe->button(index));
        QCOMPARE(nameOf(level), LongNamesTree::ThreeLevels.at(index));
        QCOMPARE(descriptionOf(level), QStringLiteral("level %1 of 3").arg(index + 1));
    }
}

// A level shown again, for a node of another path, is read with its new name and place.
void tst_LevelAtSpi::reusedLevelTellsItsNewNameAndPlace()
{
    QVERIFY(m_probe->setCurrentGraph(m_names->graphFile(QStringLiteral("flotation"))));
    QVERIFY(m_probe->setCurrentGraph(m_names->graphFile(QStringLiteral("dosing/a"))));

    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    const QJsonObject reused = childSeen(children, m_probe->button(3));
    QCOMPARE(nameOf(reused), QStringLiteral("Dosing Pump"));
    QCOMPARE(descriptionOf(reused), QStringLiteral("level 4 of 4"));
    QVERIFY(statesOf(reused).contains(QLatin1String("showing")));
    QVERIFY(actionsOf(reused).contains(ShowMenu));
}

// The separators between the levels are drawn by the style sheet and do nothing: a reader that
// walks the bar passes them as separators, not as buttons without a name.
void tst_LevelAtSpi::separatorsAreNoButtons()
{
    const QJsonArray children = barChildren();
    QCOMPARE(children.size(), barChildWidgets().size());
    for (int index = 0; index < BarProbe::LevelCount; ++index) {
        const QJsonObject separator = childSeen(children, m_probe->separator(index));
        QCOMPARE(roleOf(separator), QStringLiteral("separator"));
        QCOMPARE(actionsOf(separator), QStringList());
        QVERIFY(!statesOf(separator).contains(QLatin1String("focusable")));
    }
}

void tst_LevelAtSpi::levelActionOpensTheNamedMenu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("show menu on level 1")
            << 1 << ShowMenu
            << QStringList{"Raw Water Intake & Screening", "Filtration & Clarification Building"};
    QTest::newRow("press on level 2") << 2 << Press << LongNamesTree::FiltrationMenu;
    QTest::newRow("show menu on level 3") << 3 << ShowMenu << LongNamesTree::GalleryMenu;
    QTest::newRow("press on level 3") << 3 << Press << LongNamesTree::GalleryMenu;
}

// The menu opens on the entry of the shown node, which the client hears as the focus: selected,
// with the description "current", where bold alone tells a screen reader nothing.
void tst_LevelAtSpi::levelActionOpensTheNamedMenu()
{
    QFETCH(int, index);
    QFETCH(QString, action);
    QFETCH(QStringList, entries);
    const QString name = LongNamesTree::FourLevels.at(index);

    const QJsonObject seen = askClient({QStringLiteral("open"), name, action}).object();

    QCOMPARE(QApplication::activePopupWidget(), m_probe->menu(index));
    QVERIFY(m_probe->menu(index)->activeAction());
    QVERIFY(m_probe->menu(index)->activeAction()->font().bold());
    QVERIFY(statesOf(seen.value(QLatin1String("level")).toObject())
                    .contains(QLatin1String("expanded")));
    const QJsonObject menu = seen.value(QLatin1String("menu")).toObject();
    QCOMPARE(roleOf(menu), QStringLiteral("popup menu"));
    QCOMPARE(nameOf(menu), name);
    QVERIFY(statesOf(menu).contains(QLatin1String("showing")));
    const QJsonObject focused = seen.value(QLatin1String("focused")).toObject();
    QCOMPARE(roleOf(focused), QStringLiteral("menu item"));
    QCOMPARE(nameOf(focused), name);
    QCOMPARE(descriptionOf(focused), QStringLiteral("current"));
    QVERIFY(statesOf(focused).contains(QLatin1String("selected")));
    QVERIFY(statesOf(focused).contains(QLatin1String("focused")));
    QVERIFY(actionsOf(focused).contains(Press));

    QStringList names;
    const QJsonArray seenEntries = seen.value(QLatin1String("entries")).toArray();
    for (const QJsonValue &value : seenEntries) {
        const QJsonObject entry = value.toObject();
        names << nameOf(entry);
        if (nameOf(entry) == name)
            continue;
        QCOMPARE(descriptionOf(entry), QString());
        QVERIFY(!statesOf(entry).contains(QLatin1String("selected")));
        QVERIFY(!statesOf(entry).contains(QLatin1String("checkable")));
    }
    QCOMPARE(names, entries);
}

void tst_LevelAtSpi::readerEndsOnTheEntryOnDisplay_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("action");
    QTest::newRow("show menu on level 1") << 1 << ShowMenu;
    QTest::newRow("press on level 2") << 2 << Press;
    QTest::newRow("show menu on level 3") << 3 << ShowMenu;
}

// A reader takes an activated window for the new focus. Once a menu is open, Qt moves the
// keyboard focus to the menu's window and tells readers on the way that the host's window is
// active, after the menu's entry has had the focus; the reader hears the entry on display last
// all the same, and so stays on it.
void tst_LevelAtSpi::readerEndsOnTheEntryOnDisplay()
{
    QFETCH(int, index);
    QFETCH(QString, action);
    const QString name = LongNamesTree::FourLevels.at(index);
    const QString settled = QStringLiteral("menu settled");
    const MarkerOnceTheMenuHasTheFocus marker(m_probe->menu(index), m_window.get(), settled);

    const QJsonObject seen = askClient({QStringLiteral("hear"), name, action, settled}).object();

    const QJsonArray heard = seen.value(QLatin1String("heard")).toArray();
    QVERIFY(!heard.isEmpty());
    const QJsonObject last = heard.last().toObject();
    QCOMPARE(eventOf(last), QStringLiteral("object:state-changed:focused"));
    QCOMPARE(roleOf(last), QStringLiteral("menu item"));
    QCOMPARE(nameOf(last), name);
    QCOMPARE(descriptionOf(last), QStringLiteral("current"));
    QCOMPARE(QApplication::activePopupWidget(), m_probe->menu(index));
}

// The same for the reader's user, whose keys Qt hands to the reader first: Down, typed on the
// level, reaches it late and opens the menu with the menu's own event loop.
void tst_LevelAtSpi::readerEndsOnTheEntryOnDisplayAfterDown()
{
    QToolButton *level = m_probe->button(3);
    QMenu *menu = m_probe->menu(3);
    const QString settled = QStringLiteral("menu settled");
    ListeningReader reader({QStringLiteral("hear-typed"), settled});
    QVERIFY2(reader.waitUntilListening(), qPrintable(reader.errors()));
    QVERIFY(focusWithKeysThroughTheReader(level));
    const MarkerOnceTheMenuHasTheFocus marker(menu, m_window.get(), settled);
    const MenuCloserAfterTheReader closer(menu, reader);

    typeKey(m_window->windowHandle(), Qt::Key_Down);
    const QJsonArray heard = reader.report().object().value(QLatin1String("heard")).toArray();

    QVERIFY2(!heard.isEmpty(), qPrintable(reader.errors()));
    const QJsonObject last = heard.last().toObject();
    QCOMPARE(eventOf(last), QStringLiteral("object:state-changed:focused"));
    QCOMPARE(roleOf(last), QStringLiteral("menu item"));
    QCOMPARE(nameOf(last), LongNamesTree::FourLevels.at(3));
    QCOMPARE(descriptionOf(last), QStringLiteral("current"));
}

// The host hears of the choice once, and the menu it was made in closes.
void tst_LevelAtSpi::entryChosenThroughAtSpiReportsOnceAndCloses()
{
    const HostReceiver host(m_plugin->bar());
    QVERIFY(host.isConnected());
    const QString level = LongNamesTree::FourLevels.at(3);
    const QString other = LongNamesTree::GalleryMenu.at(0);

    const QJsonObject seen = askClient({QStringLiteral("choose"), level, ShowMenu, other}).object();

    QCOMPARE(host.reports().size(), 1);
    QCOMPARE(host.reports().first().name, other);
    QCOMPARE(host.reports().first().data, QStringLiteral("cells/11"));
    QVERIFY(!m_probe->menu(3)->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(nameOf(seen.value(QLatin1String("chosen")).toObject()), other);
    QVERIFY(!statesOf(seen.value(QLatin1String("menu")).toObject())
                     .contains(QLatin1String("showing")));
}

// The keys of a screen reader's user. While a reader is on the accessibility bus, Qt hands it
// every key first and posts a copy to the application once the reader has let the key pass; so
// Down reaches the level late, as a posted event, and opens the menu with its own event loop from
// there. The keys for the menu are typed from within that loop and arrive late as well: Down
// moves to the entry after the current one and Return chooses it.
void tst_LevelAtSpi::keysReachTheMenuAfterTheReader()
{
    const HostReceiver host(m_plugin->bar());
    QVERIFY(host.isConnected());
    QToolButton *level = m_probe->button(3);
    const QPointer<QMenu> menu = m_probe->menu(3);
    const QList<QAction *> entries = menu->actions();
    const auto bold = [](const QAction *entry) {
        return entry->font().bold();
    };
    const int current = int(std::find_if(entries.begin(), entries.end(), bold) - entries.begin());
    QVERIFY(current < entries.size());
    const QString next = LongNamesTree::GalleryMenu.at((current + 1) % entries.size());
    ListeningReader reader;
    QVERIFY2(reader.waitUntilListening(), qPrintable(reader.errors()));
    QVERIFY(focusWithKeysThroughTheReader(level));

    const KeysForTheOpenMenu keys(menu, {Qt::Key_Down, Qt::Key_Return});
    typeKey(m_window->windowHandle(), Qt::Key_Down);

    QTRY_COMPARE(host.reports().size(), 1);
    QCOMPARE(host.reports().first().name, next);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QTest::qWait(50);
    QCOMPARE(host.reports().size(), 1);
}

// Letters typed into the open menu while a reader listens reach the menu late, as copies that
// Qt's bridge makes without the keys' timestamps. "C" moves to Chemical Dosing and the reader
// hears of it; after a pause, "D" starts a new search and moves to Dissolved Air Flotation Hall,
// which Return chooses.
void tst_LevelAtSpi::typedLettersFindEntriesAfterTheReader()
{
    const HostReceiver host(m_plugin->bar());
    QVERIFY(host.isConnected());
    QToolButton *level = m_probe->button(2);
    const QPointer<QMenu> menu = m_probe->menu(2);
    ListeningReader reader;
    QVERIFY2(reader.waitUntilListening(), qPrintable(reader.errors()));
    QVERIFY(focusWithKeysThroughTheReader(level));

    const KeysForTheOpenMenu keys(menu, {Qt::Key_C, Qt::Key_D, Qt::Key_Return}, {300, 1300, 300});
    typeKey(m_window->windowHandle(), Qt::Key_Down);

    QTRY_COMPARE(host.reports().size(), 1);
    QCOMPARE(host.reports().first().name, LongNamesTree::FiltrationMenu.at(0));
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    const QStringList heard = reader.focusedNames();
    const int chemical = heard.indexOf(LongNamesTree::FiltrationMenu.at(2));
    QVERIFY2(chemical >= 0, qPrintable(heard.join(QLatin1String(" | "))));
    QVERIFY2(heard.indexOf(LongNamesTree::FiltrationMenu.at(0), chemical) > chemical,
             qPrintable(heard.join(QLatin1String(" | "))));
}

// The user presses Down and Return twice in the menu, quicker than the reader lets the keys
// pass. The first Return chooses the entry, and the host's handler deletes the panel with the
// bar; the keys that follow reach the menu that delivered the choice, which the bar let go when
// it died, and choose nothing.
void tst_LevelAtSpi::lateKeysOutliveTheBarThatTheHandlerDeleted()
{
    PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    QPointer<QWidget> panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(plugin.bar());
    panel->resize(1600, 120);
    const BarProbe probe(plugin.bar());
    QVERIFY(probe.setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12"))));
    QToolButton *level = probe.button(3);
    const QPointer<QMenu> menu = probe.menu(3);
    const PanelCloser host(plugin.bar(), panel, menu);
    QVERIFY(host.isConnected());
    ListeningReader reader;
    QVERIFY2(reader.waitUntilListening(), qPrintable(reader.errors()));
    panel->show();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    QVERIFY(focusWithKeysThroughTheReader(level));

    const KeysForTheOpenMenu keys(menu,
                                  {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return});
    typeKey(panel->windowHandle(), Qt::Key_Down);

    QTRY_VERIFY(panel.isNull());
    QTRY_VERIFY(menu.isNull());
    QTest::qWait(100);
    QCOMPARE(host.reports().size(), 1);
    QVERIFY(host.menuOutlivedTheBar());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(tst_LevelAtSpi)
#include "tst_LevelAtSpi.moc"
