#include "CLevelKeyNavigator.h"

#include "CLevelRow.h"
#include "CToolButton.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

enum class Move { Previous, Next, First, Last };

void moveFocus(CToolButton *level, Move move)
{
    const CLevelRow row(level->parentWidget());
    const int last = row.shownLevels().size() - 1;
    const int current = row.indexOf(level);
    if (current < 0)
        return;
    int target = current;
    switch (move) {
    case Move::Previous:
        target = qMax(0, current - 1);
        break;
    case Move::Next:
        target = qMin(last, current + 1);
        break;
    case Move::First:
        target = 0;
        break;
    case Move::Last:
        target = last;
        break;
    }
    if (target == current)
        return;
    row.shownLevels().at(target)->setFocus(target < current ? Qt::BacktabFocusReason
                                                            : Qt::TabFocusReason);
}

// A key opens no empty menu (level 0's always is).
void openMenu(CToolButton *level)
{
    const QMenu *menu = level->menu();
    if (menu && !menu->isEmpty())
        level->showMenu(); // runs the menu's own event loop until it closes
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
}

bool CLevelKeyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *level = dynamic_cast<CToolButton *>(watched);
    if (!level)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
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
