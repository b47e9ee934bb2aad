// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelMenuLayout.h"

#include "CToolButton.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWheelEvent>

namespace {

// A menu of up to this many entries is measured whole, as Qt measures it anyway.
constexpr int LaidOutWhole = 32;

// The run of consecutive entries that the menu shows.
struct Window
{
    int first = 0;
    int count = 0;
};

Window shownWindow(const QList<QAction *> &entries)
{
    Window window;
    window.first = -1;
    for (int index = 0; index < entries.size(); ++index) {
        if (!entries.at(index)->isVisible())
            continue;
        if (window.first < 0)
            window.first = index;
        window.count = index - window.first + 1;
    }
    if (window.first < 0)
        return Window{0, 0};
    return window;
}

// Shows the entries of the window and hides all others. An open menu resizes itself to its shown
// entries at every change: it is held at its size meanwhile, and then given the size of the new
// window, never narrower than it was. Were it to grow and shrink on the way, the pointer would
// seem to enter and leave it, and Qt takes the active entry away from a menu that the pointer
// leaves.
void showWindow(QMenu *menu, int first, int count)
{
    const QList<QAction *> entries = menu->actions();
    const bool open = menu->isVisible();
    const QSize minimum = menu->minimumSize();
    const QSize maximum = menu->maximumSize();
    const QSize before = menu->size();
    if (open)
        menu->setFixedSize(before);
    const int end = first + count;
    for (int index = 0; index < entries.size(); ++index)
        entries.at(index)->setVisible(index >= first && index < end);
    if (!open)
        return;
    menu->setMinimumSize(minimum);
    menu->setMaximumSize(maximum);
    const QSize hint = menu->sizeHint();
    menu->resize(qMax(before.width(), hint.width()), hint.height());
}

// The window of `count` entries that holds `index` and moves least from `window`.
int firstToShow(const Window &window, int index, int count, int total)
{
    int first = window.first;
    if (index < first)
        first = index;
    else if (index >= first + count)
        first = index - count + 1;
    return qBound(0, first, qMax(0, total - count));
}

// The level whose menu this is; the bar made both, and the menu is its child.
CToolButton *levelOf(const QMenu *menu)
{
    const QWidget *bar = menu->parentWidget();
    if (!bar)
        return nullptr;
    const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->menu() == menu)
            return dynamic_cast<CToolButton *>(button);
    }
    return nullptr;
}

QRect screenOf(const QWidget *level)
{
    const QScreen *screen = level->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

int roomBelow(const QRect &level, const QRect &screen)
{
    return screen.bottom() - level.bottom();
}

int roomAbove(const QRect &level, const QRect &screen)
{
    return level.top() - screen.top();
}

// The menu's height beyond its entries: above the first one and below the lowest, which Qt may
// have put in a column of its own.
int frameHeight(QMenu *menu, const QList<QAction *> &entries, const Window &window, int top)
{
    int bottom = top;
    for (int index = window.first; index < window.first + window.count; ++index)
        bottom = qMax(bottom, menu->actionGeometry(entries.at(index)).bottom() + 1);
    return top + menu->sizeHint().height() - bottom;
}

// How many entries of `height` each fit into the room beside the level, the menu's own frame
// and margins (`frame`) taken off: all of them when they fit below, as Qt's tool button then
// opens the menu below; otherwise as many as fit on the side with more room.
int rowsThatFit(const QRect &level, const QRect &screen, int frame, int height, int total)
{
    if (height <= 0)
        return total;
    const int below = roomBelow(level, screen);
    if (frame + total * height <= below)
        return total;
    const int room = qMax(below, roomAbove(level, screen));
    return qBound(1, (room - frame) / height, total);
}

int wheelLines(const QWheelEvent *wheel)
{
    const int notches = wheel->angleDelta().y();
    if (notches == 0)
        return 0;
    const int lines = notches * QApplication::wheelScrollLines() / 120;
    if (lines != 0)
        return lines;
    return notches > 0 ? 1 : -1;
}

} // namespace

CLevelMenuLayout *CLevelMenuLayout::instance()
{
    static CLevelMenuLayout layout;
    return &layout;
}

void CLevelMenuLayout::watchLevel(CToolButton *level)
{
    QMenu *menu = level->menu();
    if (!menu)
        return;
    menu->installEventFilter(instance());
    connect(menu, &QMenu::aboutToShow, level, [level] { layOut(level); });
}

void CLevelMenuLayout::showEntry(QMenu *menu, QAction *entry)
{
    const QList<QAction *> entries = menu->actions();
    const int index = entries.indexOf(entry);
    if (index < 0)
        return;
    const Window window = shownWindow(entries);
    const int count = qMax(1, window.count);
    const int first = firstToShow(window, index, count, entries.size());
    if (first != window.first || count != window.count)
        showWindow(menu, first, count);
    menu->setActiveAction(entry);
}

bool CLevelMenuLayout::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        place(menu);
        return false;
    case QEvent::Resize:
        // Qt resizes an open menu to the entries it shows, keeping its top left corner.
        if (menu->isVisible())
            place(menu);
        return false;
    case QEvent::KeyPress:
        return moveByKey(menu, static_cast<const QKeyEvent *>(event));
    case QEvent::Wheel:
        scrollByWheel(menu, static_cast<const QWheelEvent *>(event));
        return true;
    default:
        return false;
    }
}

// The menu is made as wide as Qt finds its shown entries, up to half the screen, and shows the
// window of entries around its active one that fits beside the level.
void CLevelMenuLayout::layOut(CToolButton *level)
{
    QMenu *menu = level->menu();
    const QList<QAction *> entries = menu->actions();
    const QRect screen = screenOf(level);
    if (entries.isEmpty() || screen.isEmpty())
        return;
    menu->setMaximumWidth(qMax(1, screen.width() / 2));
    const int active = qMax(0, entries.indexOf(menu->activeAction()));

    // Qt gives every entry of one font the same height: the entries shown tell it, and the
    // frame. A large menu refilled since it was last open shows all its entries; one of them is
    // shown alone first, so that Qt does not lay out all of them to tell. A menu whose window
    // stays as it was is not laid out again.
    Window window = shownWindow(entries);
    if (window.count == 0 || (window.count == entries.size() && window.count > LaidOutWhole)) {
        showWindow(menu, active, 1);
        window = Window{active, 1};
    }
    const QRect firstShown = menu->actionGeometry(entries.at(window.first));
    const int height = firstShown.height();
    const int frame = frameHeight(menu, entries, window, firstShown.top());
    const QRect levelRect = globalRect(level);
    const int rows = rowsThatFit(levelRect, screen, frame, height, entries.size());
    const int first = qBound(0, active - rows / 2, entries.size() - rows);
    if (first != window.first || rows != window.count)
        showWindow(menu, first, rows);
}

// Below the level when the menu fits there, else above it; aligned with the level's leading edge
// and kept on the screen.
void CLevelMenuLayout::place(QMenu *menu)
{
    const CToolButton *level = levelOf(menu);
    if (!level)
        return;
    const QRect screen = screenOf(level);
    if (screen.isEmpty())
        return;
    const QRect levelRect = globalRect(level);
    const QSize size = menu->size();
    int x = level->isRightToLeft() ? levelRect.right() + 1 - size.width() : levelRect.left();
    x = qMax(screen.left(), qMin(x, screen.right() + 1 - size.width()));
    int y = levelRect.bottom() + 1;
    if (size.height() > roomBelow(levelRect, screen)
        && roomAbove(levelRect, screen) > roomBelow(levelRect, screen))
        y = levelRect.top() - size.height();
    if (menu->pos() != QPoint(x, y))
        menu->move(x, y);
}

bool CLevelMenuLayout::moveByKey(QMenu *menu, const QKeyEvent *key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QList<QAction *> entries = menu->actions();
    if (entries.isEmpty())
        return false;
    const Window window = shownWindow(entries);
    const int current = entries.indexOf(menu->activeAction());
    const int page = qMax(1, window.count);
    const int total = entries.size();
    int target = 0;
    switch (key->key()) {
    case Qt::Key_Up: // from the first entry on to the last, as in any of Qt's menus
        target = current < 0 ? window.first + window.count - 1 : (current + total - 1) % total;
        break;
    case Qt::Key_Down:
        target = current < 0 ? window.first : (current + 1) % total;
        break;
    case Qt::Key_PageUp:
        target = current < 0 ? window.first : current - page;
        break;
    case Qt::Key_PageDown:
        target = current < 0 ? window.first : current + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = total - 1;
        break;
    default:
        return false;
    }
    showEntry(menu, entries.at(qBound(0, target, total - 1)));
    return true;
}

// The window moves by the lines of the wheel's turn; the active entry stays what it was.
void CLevelMenuLayout::scrollByWheel(QMenu *menu, const QWheelEvent *wheel)
{
    const QList<QAction *> entries = menu->actions();
    const Window window = shownWindow(entries);
    if (window.count == 0)
        return;
    const int first = qBound(0, window.first - wheelLines(wheel), entries.size() - window.count);
    if (first != window.first)
        showWindow(menu, first, window.count);
}
