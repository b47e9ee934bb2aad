// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "LongNamesTree.h"
#include "PopupCatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int LevelCount = 4;

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

// The index of the level that has the focus; -1 when no level has it.
int focusedLevel(const QWidget *bar)
{
    for (int index = 0; index < LevelCount; ++index) {
        if (level(bar, index)->hasFocus())
            return index;
    }
    return -1;
}

// A host window as a user meets it: a field before the bar and one after it, so that the focus
// has somewhere to go, shown and active, so that key events arrive as the keyboard sends them.
class HostWindow
{
public:
    HostWindow()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_bar = new CBreadcrumbNavWidget(false, &m_window);
        m_after = new QLineEdit(&m_window);
        layout->addWidget(m_before);
        layout->addWidget(m_bar);
        layout->addWidget(m_after);
        m_window.resize(1600, 160);
    }

    CBreadcrumbNavWidget *bar() const { return m_bar; }
    QLineEdit *before() const { return m_before; }
    QLineEdit *after() const { return m_after; }
    QWindow *windowHandle() const { return m_window.windowHandle(); }

    // Also after a popup, which takes the activation away with it on some platforms.
    bool show()
    {
        m_window.show();
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

private:
    QWidget m_window;
    QLineEdit *m_before;
    CBreadcrumbNavWidget *m_bar;
    QLineEdit *m_after;
};

// Sends a key to the window as the keyboard does and returns the popup that it opened, if any;
// `inPopup` runs while the popup is open (PopupCatcher).
QWidget *popupOpenedBy(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                       const std::function<void(QMenu *)> &inPopup = {})
{
    return PopupCatcher::firstPopupDuring(
            [window, key, modifiers] { QTest::keyClick(window, key, modifiers); }, inPopup);
}

// Clicks the level as the mouse does, through the window system.
QWidget *popupOpenedByClickOn(QWidget *level)
{
    return PopupCatcher::firstPopupDuring([level] {
        QWindow *window = level->window()->windowHandle();
        const QPoint center = level->mapTo(level->window(), level->rect().center());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, center);
    });
}

} // namespace

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// The keys across the bar's levels: Tab reaches them, Left, Right, Home and End walk the shown
// levels and stop at the ends, Down opens the focused level's menu, where the keyboard chooses an
// entry; and what a screen reader says of each level.
class tst_LevelKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabReachesTheLevels();
    void arrowsHomeAndEndWalkTheShownLevels_data();
    void arrowsHomeAndEndWalkTheShownLevels();
    void keysOpenTheFocusedLevelsMenu_data();
    void keysOpenTheFocusedLevelsMenu();
    void keysOnTheGroupLevelOpenNothing_data();
    void keysOnTheGroupLevelOpenNothing();
    void clickOnTheGroupLevelOpensNothing();
    void menuOpensOnTheShownNodesEntry();
    void entryChosenWithTheKeyboardIsReported();
    void barDeletedOnAKeyboardChoice();
    void levelsTellScreenReadersTheirPlace_data();
    void levelsTellScreenReadersTheirPlace();

private:
    std::unique_ptr<LongNamesTree> m_names;
    std::unique_ptr<HostWindow> m_host;
};

void tst_LevelKeys::init()
{
    m_names = std::make_unique<LongNamesTree>();
    QVERIFY(m_names->isValid());
    m_host = std::make_unique<HostWindow>();
}

void tst_LevelKeys::cleanup()
{
    m_host.reset();
    m_names.reset();
}

void tst_LevelKeys::tabReachesTheLevels()
{
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("flotation")));
    QVERIFY(m_host->show());

    m_host->before()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_host->windowHandle(), Qt::Key_Tab);
    QCOMPARE(focusedLevel(bar), 0);
    // Backwards from the field after the bar, the hidden level 3 is passed over.
    m_host->after()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_host->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedLevel(bar), 2);
}

void tst_LevelKeys::arrowsHomeAndEndWalkTheShownLevels_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    const QString four = QStringLiteral("cells/12");
    const QString three = QStringLiteral("flotation");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Right goes to the next level")
            << four << 1 << Qt::Key_Right << none << 2 << Qt::LeftToRight;
    QTest::newRow("Right stops at the deepest level")
            << four << 3 << Qt::Key_Right << none << 3 << Qt::LeftToRight;
    QTest::newRow("Right stops at the deepest shown level")
            << three << 2 << Qt::Key_Right << none << 2 << Qt::LeftToRight;
    QTest::newRow("Left goes to the previous level")
            << four << 2 << Qt::Key_Left << none << 1 << Qt::LeftToRight;
    QTest::newRow("Left stops at the first level")
            << four << 0 << Qt::Key_Left << none << 0 << Qt::LeftToRight;
    QTest::newRow("Home goes to the first level")
            << four << 3 << Qt::Key_Home << none << 0 << Qt::LeftToRight;
    QTest::newRow("End goes to the deepest level")
            << four << 0 << Qt::Key_End << none << 3 << Qt::LeftToRight;
    QTest::newRow("End goes to the deepest shown level")
            << three << 0 << Qt::Key_End << none << 2 << Qt::LeftToRight;
    QTest::newRow("keypad Right") << four << 0 << Qt::Key_Right
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1
                                  << Qt::LeftToRight;
    QTest::newRow("Left in a right-to-left bar goes to the next level")
            << four << 1 << Qt::Key_Left << none << 2 << Qt::RightToLeft;
    QTest::newRow("Right in a right-to-left bar goes to the previous level")
            << four << 1 << Qt::Key_Right << none << 0 << Qt::RightToLeft;
}

void tst_LevelKeys::arrowsHomeAndEndWalkTheShownLevels()
{
    QFETCH(QString, data);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    QFETCH(Qt::LayoutDirection, direction);
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setLayoutDirection(direction);
    bar->setCurrentGraph(m_names->graphFile(data));
    QVERIFY(m_host->show());
    level(bar, from)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedLevel(bar), from);

    QTest::keyClick(m_host->windowHandle(), key, modifiers);

    QCOMPARE(focusedLevel(bar), to);
}

void tst_LevelKeys::keysOpenTheFocusedLevelsMenu_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Alt+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Space, as before") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void tst_LevelKeys::keysOpenTheFocusedLevelsMenu()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());

    for (int index = 1; index < LevelCount; ++index) {
        QVERIFY(m_host->show());
        level(bar, index)->setFocus(Qt::TabFocusReason);
        QWidget *popup = popupOpenedBy(m_host->windowHandle(), key, modifiers);
        QCOMPARE(popup, level(bar, index)->menu());
    }
}

void tst_LevelKeys::keysOnTheGroupLevelOpenNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Down") << Qt::Key_Down;
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
}

// Level 0 names the button group; its menu is always empty. Qt would hold an empty popup open
// that never shows and takes the next keys: Right still moves on afterwards.
void tst_LevelKeys::keysOnTheGroupLevelOpenNothing()
{
    QFETCH(Qt::Key, key);
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());
    level(bar, 0)->setFocus(Qt::TabFocusReason);

    QCOMPARE(popupOpenedBy(m_host->windowHandle(), key, Qt::NoModifier), nullptr);
    QCOMPARE(focusedLevel(bar), 0);
    QTest::keyClick(m_host->windowHandle(), Qt::Key_Right);
    QCOMPARE(focusedLevel(bar), 1);
}

// A click on level 0 opens nothing, and the next click, on level 1, opens that level's menu.
void tst_LevelKeys::clickOnTheGroupLevelOpensNothing()
{
    QSignalSpy clicked(m_host->bar(), &CBreadcrumbNavWidget::sigNodeClicked);
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());

    QCOMPARE(popupOpenedByClickOn(level(bar, 0)), nullptr);
    QCOMPARE(popupOpenedByClickOn(level(bar, 1)), level(bar, 1)->menu());
    QCOMPARE(clicked.count(), 0);
}

// The menu opens on the entry of the shown node, so that Up moves to the one before it.
void tst_LevelKeys::menuOpensOnTheShownNodesEntry()
{
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());
    level(bar, 2)->setFocus(Qt::TabFocusReason);

    QString first;
    QString afterUp;
    QWidget *popup
            = popupOpenedBy(m_host->windowHandle(), Qt::Key_Down, Qt::NoModifier, [&](QMenu *menu) {
                  if (menu->activeAction())
                      first = menu->activeAction()->text();
                  QTest::keyClick(menu->windowHandle(), Qt::Key_Up);
                  if (menu->activeAction())
                      afterUp = menu->activeAction()->text();
                  menu->close();
              });

    QCOMPARE(popup, level(bar, 2)->menu());
    QCOMPARE(first, LongNamesTree::FiltrationMenu.at(1));
    QCOMPARE(afterUp, LongNamesTree::FiltrationMenu.at(0));
}

void tst_LevelKeys::entryChosenWithTheKeyboardIsReported()
{
    CBreadcrumbNavWidget *bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());
    QSignalSpy clicked(bar, &CBreadcrumbNavWidget::sigNodeClicked);
    level(bar, 3)->setFocus(Qt::TabFocusReason);

    QAction *chosen = nullptr;
    QWidget *popup = popupOpenedBy(m_host->windowHandle(), Qt::Key_Down, Qt::NoModifier,
                                   [&chosen](QMenu *menu) {
                                       // From the shown node's entry to the one before it.
                                       QTest::keyClick(menu->windowHandle(), Qt::Key_Up);
                                       chosen = menu->activeAction();
                                       QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
                                   });

    QCOMPARE(popup, level(bar, 3)->menu());
    QVERIFY(chosen);
    QCOMPARE(chosen->text(), LongNamesTree::GalleryMenu.first());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(),
             (QVariantList{LongNamesTree::GalleryMenu.first(), QStringLiteral("cells/11"), 11,
                           QStringLiteral("u-cell-11")}));
}

// The menu that Down opened runs inside the key's delivery. A host that deletes the bar once told
// of the choice (later, as Qt asks of a menu's own objects) finds the key's delivery done with it.
void tst_LevelKeys::barDeletedOnAKeyboardChoice()
{
    QPointer<CBreadcrumbNavWidget> bar = m_host->bar();
    bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    QVERIFY(m_host->show());
    QSignalSpy clicked(bar, &CBreadcrumbNavWidget::sigNodeClicked);
    connect(bar, &CBreadcrumbNavWidget::sigNodeClicked, bar, &QObject::deleteLater);
    level(bar, 3)->setFocus(Qt::TabFocusReason);

    popupOpenedBy(m_host->windowHandle(), Qt::Key_Down, Qt::NoModifier, [](QMenu *menu) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        // Only the press: the popup's window may be gone before a release could reach it.
        QTest::keyPress(menu->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(clicked.count(), 1);
    QTRY_VERIFY(!bar);

    QVERIFY(m_host->show());
    QTest::keyClick(m_host->windowHandle(), Qt::Key_Right);
}

void tst_LevelKeys::levelsTellScreenReadersTheirPlace_data()
{
    QTest::addColumn<QStringList>("graphs");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("four levels") << QStringList{"cells/12"} << LongNamesTree::FourLevels;
    QTest::newRow("three levels") << QStringList{"flotation"} << LongNamesTree::ThreeLevels;
    QTest::newRow("three levels after four")
            << QStringList{"cells/12", "flotation"} << LongNamesTree::ThreeLevels;
}

// A screen reader announces a level by its name as the user reads it and then its place in the
// path, from Qt's accessibility for the level's button.
void tst_LevelKeys::levelsTellScreenReadersTheirPlace()
{
    QFETCH(QStringList, graphs);
    QFETCH(QStringList, names);
    CBreadcrumbNavWidget *bar = m_host->bar();
    for (const QString &graph : graphs)
        bar->setCurrentGraph(m_names->graphFile(graph));
    QVERIFY(m_host->show());

    for (int index = 0; index < names.size(); ++index) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(level(bar, index));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), names.at(index));
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("level %1 of %2").arg(index + 1).arg(names.size()));
    }
}

QTEST_MAIN(tst_LevelKeys)
#include "tst_LevelKeys.moc"
