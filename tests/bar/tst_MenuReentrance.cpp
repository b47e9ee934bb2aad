// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "HostReceiver.h"
#include "NavigationFixture.h"
#include "NodeReport.h"
#include "PluginBar.h"
#include "PopupWatchdog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// How the user picks an entry. The popup ways send their events either straight to the menu
// widget or through the window system, as a real mouse or keyboard does.
enum class Way { MouseInPopup, KeysInPopup, MouseThroughWindow, KeysThroughWindow, Trigger };

// Chooses entry `index` of the open popup, as the user does with the mouse or the keys.
bool chooseInOpenPopup(QMenu *menu, int index, Way way, QString *problem)
{
    QWidget *popup = QApplication::activePopupWidget();
    if (popup != menu) {
        *problem = QStringLiteral("the level's menu is not the open popup");
        if (popup)
            popup->close();
        return false;
    }
    QAction *entry = menu->actions().value(index);
    if (!entry) {
        *problem = QStringLiteral("the menu has no entry %1").arg(index);
        menu->close();
        return false;
    }
    // The popup is a window of its own, so its widget and window coordinates agree.
    const QPoint entryCenter = menu->actionGeometry(entry).center();
    QWindow *window = menu->windowHandle();
    switch (way) {
    case Way::MouseInPopup:
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entryCenter);
        return true;
    case Way::MouseThroughWindow:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, entryCenter);
        return true;
    case Way::KeysInPopup:
    case Way::KeysThroughWindow:
        break;
    case Way::Trigger:
        *problem = QStringLiteral("an entry is triggered without its popup");
        menu->close();
        return false;
    }
    // The menu opens on the entry of the shown node; Down and Up move from there.
    const int current = menu->actions().indexOf(menu->activeAction());
    const Qt::Key step = index < current ? Qt::Key_Up : Qt::Key_Down;
    for (int steps = qAbs(index - current); steps > 0; --steps) {
        if (way == Way::KeysInPopup)
            QTest::keyClick(menu, step);
        else
            QTest::keyClick(window, step);
    }
    if (menu->activeAction() != entry) {
        *problem = QStringLiteral("Down and Up did not reach entry %1").arg(index);
        menu->close();
        return false;
    }
    if (way == Way::KeysInPopup)
        QTest::keyClick(menu, Qt::Key_Return);
    else
        QTest::keyClick(window, Qt::Key_Return);
    return true;
}

// Picks entry `index` of a level's menu. For the popup ways the level button is pressed, which
// runs the menu in its own event loop until it closes, so the entry is chosen from inside.
bool chooseEntry(const BarProbe &probe, int level, int index, Way way, QString *problem)
{
    if (way == Way::Trigger) {
        QAction *entry = probe.entries(level).value(index);
        if (!entry) {
            *problem = QStringLiteral("the menu has no entry %1").arg(index);
            return false;
        }
        entry->trigger();
        return true;
    }

    QMenu *menu = probe.menu(level);
    bool chosen = false;
    // aboutToShow comes before the popup is up; act once the menu's own loop runs. The timer is
    // this function's, so that it cannot fire into the locals after a return.
    QTimer choose;
    choose.setSingleShot(true);
    QObject::connect(&choose, &QTimer::timeout,
                     [&, menu] { chosen = chooseInOpenPopup(menu, index, way, problem); });
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(menu, &QMenu::aboutToShow, &choose, [shown, &choose] {
        QObject::disconnect(*shown);
        choose.start(0);
    });
    // Should the popup never be driven, close it rather than wait in its loop for ever.
    const PopupWatchdog watchdog;
    QTest::mouseClick(probe.button(level), Qt::LeftButton);
    QObject::disconnect(*shown);
    if (!chosen && problem->isEmpty())
        *problem = QStringLiteral("the level's menu did not open");
    return chosen;
}

} // namespace

using namespace FixtureLevels;

Q_DECLARE_METATYPE(Way)

// A receiver of sigNodeClicked that shows the chosen graph at once clears, from inside the
// emission, the very menu whose entry is being delivered. Each way a user picks an entry must
// come through this and leave the bar showing the new graph.
class tst_MenuReentrance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handlerShowsTheChosenGraph_data();
    void handlerShowsTheChosenGraph();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_MenuReentrance::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
}

void tst_MenuReentrance::cleanup()
{
    m_fixture.reset();
}

void tst_MenuReentrance::handlerShowsTheChosenGraph_data()
{
    QTest::addColumn<bool>("fromPlugin");
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<NodeReport>("firstReport");
    QTest::addColumn<ShownLevels>("firstLevels");
    QTest::addColumn<int>("secondIndex");
    QTest::addColumn<NodeReport>("secondReport");
    QTest::addColumn<ShownLevels>("secondLevels");

    const QList<QPair<const char *, Way>> ways{
            {"mouse in popup", Way::MouseInPopup},
            {"keys in popup", Way::KeysInPopup},
            {"mouse through the window system", Way::MouseThroughWindow},
            {"keys through the window system", Way::KeysThroughWindow},
            {"trigger", Way::Trigger}};
    for (const auto &way : ways) {
        // Start from Station > Power > Substations > South every time.
        QTest::addRow("%s, level 1 entry, shorter graph", way.first)
                << false << way.second << 1 << 2
                << NodeReport{"Lighting", "lighting/spare", 10, "u-spare"} << LightingPath << 0
                << NodeReport{"Power", "power/overview", 5, "u-overview"} << OverviewPath;
        QTest::addRow("%s, level 3 entry, same level rebuilt", way.first)
                << false << way.second << 3 << 0 << NodeReport{"North", "power/north", 6, "u-north"}
                << NorthPath << 1 << NodeReport{"South", "power/south", 7, "u-south"} << SouthPath;
        QTest::addRow("%s, level 2 entry, deeper level hidden", way.first)
                << false << way.second << 2 << 0
                << NodeReport{"Overview", "power/overview", 5, "u-overview"} << OverviewPath << 1
                << NodeReport{"Substations", "power/north", 6, "u-north"} << NorthPath;
    }
    for (const auto &way : ways) {
        QTest::addRow("%s, plug-in bar, level 3 entry", way.first)
                << true << way.second << 3 << 2
                << NodeReport{"North", "power/north-annex", 8, "u-annex"} << NorthPath << 1
                << NodeReport{"South", "power/south", 7, "u-south"} << SouthPath;
    }
}

void tst_MenuReentrance::handlerShowsTheChosenGraph()
{
    QFETCH(bool, fromPlugin);
    QFETCH(Way, way);
    QFETCH(int, level);
    QFETCH(int, firstIndex);
    QFETCH(NodeReport, firstReport);
    QFETCH(ShownLevels, firstLevels);
    QFETCH(int, secondIndex);
    QFETCH(NodeReport, secondReport);
    QFETCH(ShownLevels, secondLevels);

    const PluginBar plugin;
    std::unique_ptr<CBreadcrumbNavWidget> ownBar;
    QWidget *bar = plugin.bar();
    if (!fromPlugin) {
        ownBar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
        bar = ownBar.get();
    }
    QVERIFY2(bar, qPrintable(plugin.errorString()));
    bar->resize(800, 40);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    const BarProbe probe(bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    const HostReceiver host(bar);
    QVERIFY(host.isConnected());
    // A later receiver of the same emission, called after the host has rebuilt the menu.
    QSignalSpy laterReceiver(bar, NodeReport::sigNodeClicked());
    QString problem;
    QString difference;

    const QPointer<QAction> firstEntry = probe.entries(level).value(firstIndex);
    const bool firstChosen = chooseEntry(probe, level, firstIndex, way, &problem);
    QVERIFY2(firstChosen, qPrintable(problem));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(host.reports(), QList<NodeReport>{firstReport});
    QCOMPARE(NodeReport::fromSpy(laterReceiver), QList<NodeReport>{firstReport});
    QVERIFY2(probe.shows(firstLevels, &difference), qPrintable(difference));
    QVERIFY(!probe.button(level)->isDown());
    QVERIFY(firstEntry.isNull());

    // The rebuilt menu serves the next choice in the same way.
    const bool secondChosen = chooseEntry(probe, level, secondIndex, way, &problem);
    QVERIFY2(secondChosen, qPrintable(problem));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(host.reports(), (QList<NodeReport>{firstReport, secondReport}));
    QCOMPARE(NodeReport::fromSpy(laterReceiver), (QList<NodeReport>{firstReport, secondReport}));
    QVERIFY2(probe.shows(secondLevels, &difference), qPrintable(difference));
}

QTEST_MAIN(tst_MenuReentrance)
#include "tst_MenuReentrance.moc"
