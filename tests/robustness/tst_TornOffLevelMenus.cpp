// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CPluginWidgetInterface.h"
#include "NavigationFixture.h"
#include "NodeReport.h"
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

enum class Way { Mouse, Keys };
enum class Reaction { DeleteBar, DeletePanel, ShowChoice, ShowChoiceAndDeleteBar };

const QByteArray TearOffSheet = "QMenu { qproperty-tearOffEnabled: true; }";

// The host's side: what it does when the user picks a node from the torn-off menu.
class ChoiceHandler : public QObject
{
    Q_OBJECT

public:
    ChoiceHandler(QWidget *bar, QWidget *panel, QMenu *tornOff, Reaction reaction)
        : m_bar(bar)
        , m_panel(panel)
        , m_tornOff(tornOff)
        , m_reaction(reaction)
    {
        m_connected = connect(bar, NodeReport::sigNodeClicked(), this,
                              SLOT(react(QString, QString, int, QString)));
    }

    bool isConnected() const { return m_connected; }
    QList<NodeReport> reports() const { return m_reports; }
    // Whether the torn-off menu was still there once the handler had done its part.
    bool tornOffOutlivedTheHandler() const { return m_tornOffOutlived; }

public slots:
    void react(const QString &name, const QString &data, int opt, const QString &url)
    {
        m_reports.append(NodeReport{name, data, opt, url});
        if (m_reaction == Reaction::ShowChoice || m_reaction == Reaction::ShowChoiceAndDeleteBar)
            QMetaObject::invokeMethod(m_bar, "setCurrentGraph", Q_ARG(QString, data),
                                      Q_ARG(QString, name));
        if (m_reaction == Reaction::DeleteBar || m_reaction == Reaction::ShowChoiceAndDeleteBar)
            delete m_bar;
        if (m_reaction == Reaction::DeletePanel)
            delete m_panel;
        m_tornOffOutlived = !m_tornOff.isNull();
    }

private:
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_panel;
    QPointer<QMenu> m_tornOff;
    Reaction m_reaction;
    QList<NodeReport> m_reports;
    bool m_connected = false;
    bool m_tornOffOutlived = false;
};

// The copy of a level's menu that Qt made when the user tore the menu off: a menu of the bar's
// that is a window of its own rather than a popup.
QMenu *tornOffMenu(const QWidget *bar)
{
    for (QMenu *menu : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (menu->windowType() != Qt::Popup && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Opens the level's menu with the mouse and clicks its tear-off handle, above the entries.
void tearOff(QToolButton *level)
{
    QMenu *menu = level->menu();
    QTimer tear;
    tear.setSingleShot(true);
    QObject::connect(&tear, &QTimer::timeout, [menu] {
        if (QApplication::activePopupWidget() == menu)
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(menu->width() / 2, 3));
    });
    const QMetaObject::Connection shown
            = QObject::connect(menu, &QMenu::aboutToShow, &tear, [&tear] { tear.start(0); });
    const PopupWatchdog watchdog;
    QTest::mousePress(level, Qt::LeftButton);
    QObject::disconnect(shown);
    QTest::mouseRelease(level, Qt::LeftButton);
}

void pickInTornOff(QMenu *tornOff, int index, Way way)
{
    QAction *entry = tornOff->actions().value(index);
    const QPointer<QWindow> window = tornOff->windowHandle();
    if (!entry || !window)
        return;
    if (way == Way::Mouse) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          tornOff->actionGeometry(entry).center());
        return;
    }
    tornOff->setActiveAction(entry);
    QTest::keyPress(window, Qt::Key_Return);
    if (window)
        QTest::keyRelease(window, Qt::Key_Return);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Reaction)

// An installation's style sheet may let the user tear a level's menu off
// (qproperty-tearOffEnabled). Qt makes the torn-off copy a window beside the menu, a child of
// the bar, and a choice made in it reaches the host as any other. The host may delete the bar,
// or its panel, or show the chosen graph from its handler while the copy is still handling the
// click or the key: the copy must outlive the bar until then, and go afterwards.
class tst_TornOffLevelMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choiceFromTornOffMenu_data();
    void choiceFromTornOffMenu();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_TornOffLevelMenus::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
    QVERIFY(m_fixture->tree().writeStyleSheet(TearOffSheet));
}

void tst_TornOffLevelMenus::cleanup()
{
    QTRY_VERIFY(!QApplication::activePopupWidget());
    m_fixture.reset();
}

void tst_TornOffLevelMenus::choiceFromTornOffMenu_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Reaction>("reaction");

    QTest::newRow("mouse, bar deleted") << Way::Mouse << Reaction::DeleteBar;
    QTest::newRow("keys, bar deleted") << Way::Keys << Reaction::DeleteBar;
    QTest::newRow("mouse, panel deleted") << Way::Mouse << Reaction::DeletePanel;
    QTest::newRow("keys, panel deleted") << Way::Keys << Reaction::DeletePanel;
    QTest::newRow("mouse, choice shown") << Way::Mouse << Reaction::ShowChoice;
    QTest::newRow("keys, choice shown") << Way::Keys << Reaction::ShowChoice;
    QTest::newRow("mouse, choice shown and bar deleted")
            << Way::Mouse << Reaction::ShowChoiceAndDeleteBar;
}

void tst_TornOffLevelMenus::choiceFromTornOffMenu()
{
    QFETCH(Way, way);
    QFETCH(Reaction, reaction);

    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    auto *factory = qobject_cast<CPluginWidgetInterface *>(loader.instance());
    QVERIFY2(factory, qPrintable(loader.errorString()));
    const QPointer<QWidget> panel = new QWidget;
    QWidget *bar = nullptr;
    QObject *object = nullptr;
    QVERIFY(factory->createWidget(panel, false, &bar, &object, QVector<void *>()));
    (new QHBoxLayout(panel))->addWidget(bar);
    panel->resize(800, 40);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const BarProbe probe(bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));

    tearOff(probe.button(3));
    const QPointer<QMenu> tornOff = tornOffMenu(bar);
    QVERIFY(tornOff);
    QCOMPARE(tornOff->actions(), probe.entries(3));

    const QPointer<QWidget> barAlive = bar;
    const ChoiceHandler host(bar, panel, tornOff, reaction);
    QVERIFY(host.isConnected());
    pickInTornOff(tornOff, 1, way);

    QCOMPARE(host.reports(), QList<NodeReport>{(NodeReport{"South", "power/south", 7, "u-south"})});
    QVERIFY(host.tornOffOutlivedTheHandler());
    if (reaction == Reaction::ShowChoice) {
        QVERIFY(barAlive);
        QVERIFY(tornOff);
        QCOMPARE(tornOff->actions(), probe.entries(3));
    } else {
        QVERIFY(!barAlive);
        QTRY_VERIFY(tornOff.isNull());
    }
    delete panel;
    QTRY_VERIFY(tornOff.isNull());
}

QTEST_MAIN(tst_TornOffLevelMenus)
#include "tst_TornOffLevelMenus.moc"
