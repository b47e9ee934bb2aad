// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "CPluginWidgetInterface.h"
#include "NavigationFixture.h"
#include "NodeReport.h"
#include "PanelCloser.h"
#include "PopupWatchdog.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The mouse opens the level's menu and picks the entry; the keys pick it from the menu that the
// mouse opened; the keyboard alone opens it from the focused level (Down) and picks it.
enum class Way { Mouse, Keys, KeyboardOnly };
enum class Deleted { Bar, Panel };

// A bar under the host's panel: one of the core library, or one that the loaded plug-in's
// factory makes, as a host gets it.
QWidget *makeBar(bool fromPlugin, QWidget *panel, QPluginLoader *loader)
{
    if (!fromPlugin)
        return new CBreadcrumbNavWidget(false, panel);
    auto *factory = qobject_cast<CPluginWidgetInterface *>(loader->instance());
    QWidget *widget = nullptr;
    QObject *object = nullptr;
    if (!factory || !factory->createWidget(panel, false, &widget, &object, QVector<void *>()))
        return nullptr;
    return widget;
}

// Picks entry `index` of the open popup through the window system, as a real mouse or keyboard
// does: the menu's own window receives the events.
void pickInPopup(QMenu *menu, int index, Way way)
{
    QAction *entry = menu->actions().value(index);
    const QPointer<QWindow> window = menu->windowHandle();
    if (QApplication::activePopupWidget() != menu || !entry || !window)
        return;
    if (way == Way::Mouse) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
        return;
    }
    const int steps = menu->actions().size();
    for (int step = 0; step < steps && menu->activeAction() != entry; ++step)
        QTest::keyClick(window, Qt::Key_Down);
    // QTest runs the event loop between a key's press and release, and with it the deletion of
    // a released menu; the window system then has no window to give the release to.
    QTest::keyPress(window, Qt::Key_Return);
    if (window)
        QTest::keyRelease(window, Qt::Key_Return);
}

// Presses the level button, which runs the menu in its own event loop, and picks the entry from
// inside that loop. The button is released only if it is still there.
void chooseEntry(QToolButton *button, QMenu *menu, int index, Way way)
{
    QTimer pick;
    pick.setSingleShot(true);
    QObject::connect(&pick, &QTimer::timeout,
                     [menu, index, way] { pickInPopup(menu, index, way); });
    const QMetaObject::Connection shown
            = QObject::connect(menu, &QMenu::aboutToShow, &pick, [&pick] { pick.start(0); });
    const PopupWatchdog watchdog;
    const QPointer<QToolButton> pressed(button);
    if (way == Way::KeyboardOnly)
        QTest::keyPress(button, Qt::Key_Down);
    else
        QTest::mousePress(button, Qt::LeftButton);
    QObject::disconnect(shown);
    if (pressed && way == Way::KeyboardOnly)
        QTest::keyRelease(button, Qt::Key_Down);
    else if (pressed)
        QTest::mouseRelease(button, Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Deleted)

// A host that deletes the bar, or the panel holding it, inside its handler of sigNodeClicked
// does so while the level's menu is still handling the key or mouse event that made the choice.
// The bar must go cleanly, and the menu only once its event handling is done.
class tst_HandlerDeletesBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handlerDeletesTheBar_data();
    void handlerDeletesTheBar();
    void barWithoutChoiceUnderWayTakesItsMenus();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_HandlerDeletesBar::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
}

void tst_HandlerDeletesBar::cleanup()
{
    QTRY_VERIFY(!QApplication::activePopupWidget());
    m_fixture.reset();
}

void tst_HandlerDeletesBar::handlerDeletesTheBar_data()
{
    QTest::addColumn<bool>("fromPlugin");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Deleted>("deleted");

    for (const bool fromPlugin : {false, true}) {
        const char *bar = fromPlugin ? "plug-in bar" : "core bar";
        QTest::addRow("%s, mouse, bar deleted", bar) << fromPlugin << Way::Mouse << Deleted::Bar;
        QTest::addRow("%s, keys, bar deleted", bar) << fromPlugin << Way::Keys << Deleted::Bar;
        QTest::addRow("%s, mouse, panel deleted", bar)
                << fromPlugin << Way::Mouse << Deleted::Panel;
        QTest::addRow("%s, keys, panel deleted", bar) << fromPlugin << Way::Keys << Deleted::Panel;
        QTest::addRow("%s, keyboard only, bar deleted", bar)
                << fromPlugin << Way::KeyboardOnly << Deleted::Bar;
        QTest::addRow("%s, keyboard only, panel deleted", bar)
                << fromPlugin << Way::KeyboardOnly << Deleted::Panel;
    }
}

void tst_HandlerDeletesBar::handlerDeletesTheBar()
{
    QFETCH(bool, fromPlugin);
    QFETCH(Way, way);
    QFETCH(Deleted, deleted);

    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    const QPointer<QWidget> panel = new QWidget;
    QWidget *bar = makeBar(fromPlugin, panel, &loader);
    QVERIFY2(bar, qPrintable(loader.errorString()));
    (new QHBoxLayout(panel))->addWidget(bar);
    panel->resize(800, 40);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const BarProbe probe(bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));

    const QPointer<QWidget> barAlive = bar;
    const QPointer<QMenu> menu = probe.menu(3);
    const QPointer<QMenu> otherMenu = probe.menu(2);
    const PanelCloser host(bar, deleted == Deleted::Bar ? bar : panel.data(), menu);
    QVERIFY(host.isConnected());

    chooseEntry(probe.button(3), menu, 1, way);

    // Emitted at once, inside the user's choice, with the entry's own values.
    QCOMPARE(host.reports(), QList<NodeReport>{(NodeReport{"South", "power/south", 7, "u-south"})});
    QVERIFY(barAlive.isNull());
    QCOMPARE(panel.isNull(), deleted == Deleted::Panel);
    QVERIFY(otherMenu.isNull());
    QVERIFY(host.menuOutlivedTheBar());
    QTRY_VERIFY(menu.isNull());
    delete panel;
}

// Without a choice under way, deleting the bar deletes its menus with it, at once.
void tst_HandlerDeletesBar::barWithoutChoiceUnderWayTakesItsMenus()
{
    auto *bar = new CBreadcrumbNavWidget(false, nullptr);
    const BarProbe probe(bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    QList<QPointer<QMenu>> menus;
    for (int level = 0; level < BarProbe::LevelCount; ++level)
        menus.append(probe.menu(level));
    delete bar;
    for (const QPointer<QMenu> &menu : menus)
        QVERIFY(menu.isNull());
}

QTEST_MAIN(tst_HandlerDeletesBar)
#include "tst_HandlerDeletesBar.moc"
