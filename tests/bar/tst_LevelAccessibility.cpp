// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "LongNamesTree.h"
#include "PopupCatcher.h"
#include "PopupWatchdog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Checks the accessibility interfaces of a breadcrumb bar inside the process, without a screen
// reader or a bus. For each test, init() builds a names tree and a visible bar on a four-level
// path, and cleanup() takes both down again. The free functions here lead from a level's index to
// its button, then to Qt's accessible interface and its actions. The tests compare what those
// interfaces report, or call doAction() and look at the popup that results. Several switch the bar
// to another graph first, to see that names, places and entries follow.
QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

// Qt caches the interface it returns and keeps its ownership, so callers must not delete it. The
// result is null for a null object, which is why a missing level or menu shows up as a failed
// QVERIFY on the interface.
QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleActionInterface *actionsOf(QObject *object)
{
    QAccessibleInterface *accessible = accessibleOf(object);
    // Null when the object has no interface, and also when its interface offers no actions.
    return accessible ? accessible->actionInterface() : nullptr;
}

// The menu's entries as a screen reader walks them: the menu's children.
QAccessibleInterface *entryOf(QMenu *menu, int index)
{
    QAccessibleInterface *accessible = accessibleOf(menu);
    return accessible ? accessible->child(index) : nullptr;
}

// Gives the first key of a sequence without its modifiers. The sequence must not be empty, so the
// caller checks its count first.
Qt::Key keyOf(const QKeySequence &sequence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return sequence[0].key();
#else
    // In Qt 5 the element is an int with the modifiers in its high bits. Alt+Down is 0x09000015,
    // and masking leaves 0x01000015, which is Key_Down.
    return Qt::Key(sequence[0] & ~Qt::KeyboardModifierMask);
#endif
}

} // namespace

// What a screen reader learns of the levels and their menus, and what its requests do, through
// Qt's accessibility interfaces in the process, as the platform's bridge reads them.
class tst_LevelAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
    // test sees a graph or menu left by another.
    void init();
    void cleanup();

    void levelsSayTheyOpenAMenu();
    void levelActionsOpenTheMenu_data();
    void levelActionsOpenTheMenu();
    void showMenuBindingIsTheKeyThatOpensTheMenu();
    void groupLevelOffersNoMenu();
    void menusBearTheLevelsNames();
    void hiddenLevelHasNoPlace();
    void separatorsAreNoButtons();
    void reusedLevelChangesNameAndPlaceTogether();
    void currentEntryIsSelected();
    void entryChosenByAScreenReaderClosesTheMenu();
    void otherToolButtonsKeepQtsInterface();

private:
    // Declared before the bar, so that it is destroyed after it, in the same order that cleanup()
    // follows by hand.
    std::unique_ptr<LongNamesTree> m_names;
    std::unique_ptr<CBreadcrumbNavWidget> m_bar;
};

void tst_LevelAccessibility::init()
{
    m_names = std::make_unique<LongNamesTree>();
    QVERIFY(m_names->isValid());
    m_bar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
    m_bar->resize(1600, 40);
    // This path fills four levels, whose names the tests compare with FourLevels by index. Tests
    // that need another path set it themselves.
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void tst_LevelAccessibility::cleanup()
{
    // A failing check returns from its test before the test's own close(), so a menu may still be
    // open here. It is closed while the bar still exists.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_bar.reset();
    m_names.reset();
}

void tst_LevelAccessibility::levelsSayTheyOpenAMenu()
{
    // Starts at 0 on purpose: the group level has the same role and popup state as the others,
    // although it offers no action that opens a menu.
    for (int index = 0; index < LongNamesTree::FourLevels.size(); ++index) {
        QAccessibleInterface *accessible = accessibleOf(level(m_bar.get(), index));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ButtonMenu);
        QVERIFY(accessible->state().hasPopup);
        QCOMPARE(accessible->text(QAccessible::Name), LongNamesTree::FourLevels.at(index));
    }
}

void tst_LevelAccessibility::levelActionsOpenTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("show menu") << QAccessibleActionInterface::showMenuAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// A screen reader's request returns at once, with the menu open; the menu starts on the entry of
// the shown node.
void tst_LevelAccessibility::levelActionsOpenTheMenu()
{
    QFETCH(QString, action);
    const PopupWatchdog watchdog;
    // Level 0 is left out because it offers neither action; groupLevelOffersNoMenu() covers it.
    for (int index = 1; index < LongNamesTree::FourLevels.size(); ++index) {
        QToolButton *button = level(m_bar.get(), index);
        QAccessibleActionInterface *actions = actionsOf(button);
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(action));

        actions->doAction(action);

        // Checked straight after doAction(), with no event loop run in between. An action that
        // only scheduled the menu, or one that waited until it closed, would fail here.
        QVERIFY(button->menu()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), button->menu());
        QVERIFY(accessibleOf(button)->state().expanded);
        QVERIFY(button->menu()->activeAction());
        QVERIFY(button->menu()->activeAction()->font().bold());
        // The next level must start with no popup open, or the check of the active popup would not
        // show which action opened it.
        button->menu()->close();
    }
}

// A reader reads a key binding as "mnemonic;sequence;shortcut" and speaks the shortcut with the
// level. A level has neither mnemonic nor shortcut; the sequence is the key that opens the menu
// of the focused level.
void tst_LevelAccessibility::showMenuBindingIsTheKeyThatOpensTheMenu()
{
    for (int index = 1; index < LongNamesTree::FourLevels.size(); ++index) {
        QToolButton *button = level(m_bar.get(), index);
        const QStringList bindings = actionsOf(button)->keyBindingsForAction(
                QAccessibleActionInterface::showMenuAction());
        QCOMPARE(bindings.size(), 1);
        // split() keeps empty parts, so ";Down;" gives the three fields "", "Down" and "".
        const QStringList fields = bindings.first().split(QLatin1Char(';'));
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0), QString());
        QCOMPARE(fields.at(2), QString());
        // Read as portable text, so that the key's name does not depend on the language of the
        // system.
        const QKeySequence sequence(fields.at(1), QKeySequence::PortableText);
        QCOMPARE(sequence.count(), 1);

        // The key below is sent to the bar's window, which passes it to the focused widget, so
        // this level needs the focus first.
        button->setFocus(Qt::TabFocusReason);
        // The popup is caught while the key is being delivered, because a menu opened by a key can
        // run its own event loop and hold up keyClick() until it closes.
        const QWidget *popup = PopupCatcher::firstPopupDuring(
                [this, sequence] { QTest::keyClick(m_bar->windowHandle(), keyOf(sequence)); });
        QCOMPARE(popup, button->menu());
    }
}

void tst_LevelAccessibility::groupLevelOffersNoMenu()
{
    QAccessibleActionInterface *actions = actionsOf(level(m_bar.get(), 0));
    QVERIFY(actions);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // A client can request an action that was not in the list, so the request itself must do
    // nothing either.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    actions->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_LevelAccessibility::menusBearTheLevelsNames()
{
    // Level 0 is included: it has a menu object that bears its name, even though no action opens
    // it.
    for (int index = 0; index < LongNamesTree::FourLevels.size(); ++index) {
        QAccessibleInterface *menu = accessibleOf(level(m_bar.get(), index)->menu());
        QVERIFY(menu);
        QCOMPARE(menu->text(QAccessible::Name), LongNamesTree::FourLevels.at(index));
    }
}

void tst_LevelAccessibility::hiddenLevelHasNoPlace()
{
    // This path has three levels, so the button with index 3, shown by init() for the longer path,
    // is now hidden.
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("flotation")));

    QAccessibleInterface *hidden = accessibleOf(level(m_bar.get(), 3));
    QVERIFY(hidden);
    QVERIFY(hidden->state().invisible);
    QCOMPARE(hidden->text(QAccessible::Description), QString());
    // It keeps the menu of the node it showed last, and opens none.
    QVERIFY(!level(m_bar.get(), 3)->menu()->isEmpty());
    QVERIFY(!hidden->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    hidden->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Places count from one and the total covers the shown levels alone, so index 2 reads as 3 of
    // 3 once the fourth is hidden.
    QCOMPARE(accessibleOf(level(m_bar.get(), 2))->text(QAccessible::Description),
             QStringLiteral("level 3 of 3"));
}

// The separators do nothing and show only what the style sheet draws.
void tst_LevelAccessibility::separatorsAreNoButtons()
{
    for (int index = 0; index < LongNamesTree::FourLevels.size(); ++index) {
        auto *separator = m_bar->findChild<QPushButton *>(QStringLiteral("pixmap_%1").arg(index));
        QAccessibleInterface *accessible = accessibleOf(separator);
        QVERIFY(accessible);
        // The separators are QPushButtons, for which Qt's own interface would report the role
        // Button, as the last check of otherToolButtonsKeepQtsInterface() shows.
        QCOMPARE(accessible->role(), QAccessible::Separator);
        QCOMPARE(accessible->text(QAccessible::Name), QString());
        QVERIFY(accessible->state().disabled);
        QVERIFY(!accessible->state().focusable);
    }
}

// A level shown again for another node tells both its new name and its place.
void tst_LevelAccessibility::reusedLevelChangesNameAndPlaceTogether()
{
    // The shorter path hides level 3 first, so that the next call has to show it again and not
    // merely rename a visible level.
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("flotation")));
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("dosing/a")));

    QAccessibleInterface *reused = accessibleOf(level(m_bar.get(), 3));
    QCOMPARE(reused->text(QAccessible::Name), QStringLiteral("Dosing Pump"));
    QCOMPARE(reused->text(QAccessible::Description), QStringLiteral("level 4 of 4"));
    QCOMPARE(accessibleOf(level(m_bar.get(), 3)->menu())->text(QAccessible::Name),
             QStringLiteral("Dosing Pump"));
}

// Bold is invisible to a screen reader: the shown node's entry is selected and says so.
void tst_LevelAccessibility::currentEntryIsSelected()
{
    // The nodes dosing/a and dosing/b are both named Dosing Pump, so the current entry has to be
    // found by its node; a match by name could select the wrong one.
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("dosing/b")));
    QMenu *menu = level(m_bar.get(), 3)->menu();
    QCOMPARE(accessibleOf(menu)->childCount(), 2);

    QAccessibleInterface *other = entryOf(menu, 0);
    QAccessibleInterface *current = entryOf(menu, 1);
    QVERIFY(other && current);
    QCOMPARE(current->role(), QAccessible::MenuItem);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Dosing Pump"));
    QVERIFY(current->state().selected);
    QCOMPARE(current->text(QAccessible::Description), QStringLiteral("current"));
    QVERIFY(!other->state().selected);
    QCOMPARE(other->text(QAccessible::Description), QString());
    // The entry must not pass for a checkbox: the selected state and the description alone mark it
    // as current.
    QVERIFY(!current->state().checkable);
    QVERIFY(!menu->actions().at(1)->isCheckable());
}

// The entry's press action reports the node and closes the menu, which the report has rebuilt.
void tst_LevelAccessibility::entryChosenByAScreenReaderClosesTheMenu()
{
    const PopupWatchdog watchdog;
    QToolButton *button = level(m_bar.get(), 3);
    // Connected before the handler below, so the spy records the report before the handler changes
    // the graph.
    QSignalSpy clicked(m_bar.get(), &CBreadcrumbNavWidget::sigNodeClicked);
    // The handler does what a host would do and shows the reported node, which rebuilds the menu
    // while the press is still being carried out. With the bar as context, the connection ends
    // when cleanup() deletes the bar.
    connect(m_bar.get(), &CBreadcrumbNavWidget::sigNodeClicked, m_bar.get(),
            [this](const QString &, const QString &data) {
                m_bar->setCurrentGraph(m_names->graphFile(data));
            });
    actionsOf(button)->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(button->menu()->isVisible());

    // The first entry stands for cells/11, while the bar shows cells/12, so choosing it really
    // changes the graph.
    QAccessibleInterface *entry = entryOf(button->menu(), 0);
    QVERIFY(entry && entry->actionInterface());
    QCOMPARE(entry->text(QAccessible::Name), LongNamesTree::GalleryMenu.at(0));
    // After this call the checks use the button and the spy but not the entry's interface, since
    // the rebuild may have replaced the action behind it.
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // A count of one also shows that setting the graph from within the handler does not report a
    // second click.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("cells/11"));
    QVERIFY(!button->menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // The rebuilt menu has as many entries as before, so the rebuild neither added them twice nor
    // left the menu empty.
    QCOMPARE(button->menu()->actions().size(), LongNamesTree::GalleryMenu.size());
}

// The factory answers for the bar's levels, separators and entries only.
void tst_LevelAccessibility::otherToolButtonsKeepQtsInterface()
{
    QToolButton plain;
    QMenu menu;
    QAction *entry = menu.addAction(QStringLiteral("entry"));
    plain.setMenu(&menu);
    // With an instant popup, Qt's own interface offers the menu action but no press, whereas the
    // bar's levels offer both. The missing press therefore shows that this button kept Qt's
    // interface.
    plain.setPopupMode(QToolButton::InstantPopup);

    QAccessibleActionInterface *actions = actionsOf(&plain);
    QVERIFY(actions);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QAccessibleInterface *plainEntry = entryOf(&menu, 0);
    QVERIFY(plainEntry);
    // Qt's interface for a menu entry hands out the QAction itself as its object.
    QCOMPARE(plainEntry->object(), entry);
    QVERIFY(!plainEntry->state().selectable);

    QPushButton push(QStringLiteral("push"));
    QCOMPARE(accessibleOf(&push)->role(), QAccessible::Button);
}

// Creates the QApplication that the widgets need before it runs the tests.
QTEST_MAIN(tst_LevelAccessibility)
#include "tst_LevelAccessibility.moc"
