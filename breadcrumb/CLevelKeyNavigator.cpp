// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelKeyNavigator.h"

#include "CLevelMenu.h"
#include "CLevelRow.h"
#include "CToolButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

enum class Move { Previous, Next, First, Last };

// The position among `last + 1` shown levels that `move` leads to from `current`.
int targetIndex(Move move, int current, int last)
{
    switch (move) {
    case Move::Previous:
        return qMax(0, current - 1);
    case Move::Next:
        return qMin(last, current + 1);
    case Move::First:
        return 0;
    case Move::Last:
        return last;
    }
    return current;
}

void moveFocus(CToolButton *level, Move move)
{
    const CLevelRow row(level->parentWidget());
    const int last = row.shownLevels().size() - 1;
    const int current = row.indexOf(level);
    if (current < 0)
        return;
    const int target = targetIndex(move, current, last);
    if (target == current)
        return;
    row.shownLevels().at(target)->setFocus(target < current ? Qt::BacktabFocusReason
                                                            : Qt::TabFocusReason);
}

void openMenu(CToolButton *level)
{
    if (CLevelMenu::hasEntries(level))
        level->showMenu(); // runs the menu's own event loop until it closes
}

bool opensMenuOnPress(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        return key->key() == Qt::Key_Space || key->key() == Qt::Key_Select;
    }
    default:
        return false;
    }
}

// The menu starts on the entry of the shown node, so that Up and Down move from where the user
// is.
void startOnCurrentEntry(QMenu *menu)
{
    if (QAction *entry = CLevelMenu::currentEntry(menu))
        menu->setActiveAction(entry);
}

// While its menu is open, the level hears nothing of the pointer; should the pointer have left
// it meanwhile, as it does when an entry is chosen with the mouse, the level would keep its
// hover colours until the pointer came back. It is told of the leave that it missed.
void leaveUnlessPointedAt(CToolButton *level)
{
    if (!level->underMouse() || level->rect().contains(level->mapFromGlobal(QCursor::pos())))
        return;
    level->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(level, &leave);
    level->update();
}

} // namespace

CLevelKeyNavigator *CLevelKeyNavigator::instance()
{
    static CLevelKeyNavigator navigator;
    return &navigator;
}

void CLevelKeyNavigator::watchLevel(CToolButton *level)
{
    level->installEventFilter(instance());
    QMenu *menu = level->menu();
    if (!menu)
        return;
    connect(menu, &QMenu::aboutToShow, menu, [menu] { startOnCurrentEntry(menu); });
    connect(menu, &QMenu::aboutToHide, level, [level] { leaveUnlessPointedAt(level); });
    // A menu closes itself when the mouse or a key chooses an entry, but not when a screen
    // reader triggers the entry. The menu's own handling of the entry runs before the bar's, so
    // the menu is closed before the bar tells anyone of the choice.
    connect(menu, &QMenu::triggered, menu, &QMenu::hide);
}

bool CLevelKeyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    auto *level = dynamic_cast<CToolButton *>(watched);
    if (!level)
        return false;
    if (opensMenuOnPress(event) && !CLevelMenu::hasEntries(level))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    return handleKey(level, static_cast<const QKeyEvent *>(event));
}

bool CLevelKeyNavigator::handleKey(CToolButton *level, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool rightToLeft = level->isRightToLeft();
    if (key->key() == Qt::Key_Down
        && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
        openMenu(level); // the bar may be gone once the menu's loop is done: touch nothing
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openMenu(level); // as for Down
        return true;
    case Qt::Key_Left:
        moveFocus(level, rightToLeft ? Move::Next : Move::Previous);
        return true;
    case Qt::Key_Right:
        moveFocus(level, rightToLeft ? Move::Previous : Move::Next);
        return true;
    case Qt::Key_Home:
        moveFocus(level, Move::First);
        return true;
    case Qt::Key_End:
        moveFocus(level, Move::Last);
        return true;
    default:
        return false;
    }
}
