// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelMenuElider.h"

#include "CLevelEntryText.h"
#include "CToolButton.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>

namespace {

// QMenu::initStyleOption is protected; a pointer to it through a class that makes it public
// fills an entry's style option exactly as the menu's own painting does.
struct MenuStyleOption : QMenu
{
    using QMenu::initStyleOption;
};

QStyleOptionMenuItem entryOption(const QMenu *menu, const QAction *entry)
{
    // The using-declaration names QMenu's own member, so the pointer to it is a pointer to a
    // member of QMenu and applies to any menu without a cast.
    QStyleOptionMenuItem option;
    (menu->*(&MenuStyleOption::initStyleOption))(&option, entry);
    return option;
}

// Qt gives every entry the width of the widest; the part inside the menu's frame is the entry's.
QRect entryRect(const QMenu *menu, QAction *entry)
{
    const QStyle *style = menu->style();
    const int inset = style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu)
            + style->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu);
    const QRect inside
            = menu->rect().adjusted(inset, 0, -inset - menu->contentsMargins().right(), 0);
    QRect rect = menu->actionGeometry(entry);
    // Only the right edge is pulled in, and only if the entry runs past the frame. In a menu 200
    // wide with an inset of 3 and no right margin, the last inside column is 196, so an entry
    // reaching 240 ends at 196.
    rect.setRight(qMin(rect.right(), inside.right()));
    return rect;
}

// The width left for the text once the style has taken the entry's padding, check and icon room.
int textWidth(const QMenu *menu, QAction *entry, QStyleOptionMenuItem option)
{
    const QRect rect = entryRect(menu, entry);
    // With no text and a content width of 0, the width the style returns is just what it adds
    // around a text: 190 for the entry and 40 around leave 150. The option is taken by value, so
    // the caller's text survives. In a very narrow menu the result can be negative;
    // CLevelEntryText::shown() treats that as 0.
    option.text.clear();
    const int around = menu->style()
                               ->sizeFromContents(QStyle::CT_MenuItem, &option,
                                                  QSize(0, rect.height()), menu)
                               .width();
    return rect.width() - around;
}

bool isShortened(const QMenu *menu, QAction *entry, const QStyleOptionMenuItem &option)
{
    return CLevelEntryText::needsShortening(option.text, option.fontMetrics,
                                            textWidth(menu, entry, option));
}

bool anyShortened(const QMenu *menu, const QRect &area)
{
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        const QRect rect = menu->actionGeometry(entry);
        // Only entries touching the area to repaint are measured, and the first shortened one ends
        // the search, as it is enough for paintShortened() to take over the whole paint event.
        if (rect.intersects(area) && isShortened(menu, entry, entryOption(menu, entry)))
            return true;
    }
    return false;
}

QRect screenOf(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    // An empty rectangle makes CLevelEntryText::told() assume a large screen when it bounds the
    // tool tip.
    return screen ? screen->geometry() : QRect();
}

void paintEntries(QMenu *menu, QPainter &painter, const QRect &area, QRegion &emptyArea)
{
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (!entry->isVisible())
            continue;
        const QRect rect = entryRect(menu, entry);
        if (rect.isEmpty() || !rect.intersects(area))
            continue;
        // Each painted entry is taken out of the empty area, which paintShortened() fills last;
        // otherwise that fill would cover it. Skipped entries stay in it, but they lie outside the
        // area being repainted, to which Qt clips the painter.
        emptyArea -= QRegion(rect);
        // The clip keeps a style from drawing over the neighbouring entries or the frame.
        painter.setClipRect(rect);
        QStyleOptionMenuItem option = entryOption(menu, entry);
        option.rect = rect;
        // The text is elided to the room left in the same rectangle the entry is painted in, so
        // the two must keep coming from entryRect(). A separator keeps its text as it is.
        if (!entry->isSeparator())
            option.text = CLevelEntryText::shown(option.text, option.fontMetrics,
                                                 textWidth(menu, entry, option));
        menu->style()->drawControl(QStyle::CE_MenuItem, &option, &painter, menu);
    }
}

void paintFrame(QMenu *menu, QPainter &painter, QRegion &emptyArea)
{
    const int frame = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu);
    if (frame <= 0)
        return;
    const QRect all = menu->rect();
    QRegion border(all);
    // What remains is a ring as wide as the frame: for a menu of 200 by 100 and a frame of 1, all
    // but the inner 198 by 98. Clipping to it keeps the frame primitive off the entries already
    // painted.
    border -= QRegion(all.adjusted(frame, frame, -frame, -frame));
    painter.setClipRegion(border);
    emptyArea -= border;
    QStyleOptionFrame option;
    option.rect = all;
    option.palette = menu->palette();
    option.state = QStyle::State_None;
    option.lineWidth = frame;
    option.midLineWidth = 0;
    menu->style()->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, menu);
}

QStyleOptionMenuItem menuOption(const QMenu *menu)
{
    QStyleOptionMenuItem option;
    option.initFrom(menu);
    // initFrom() copies the widget's state, such as enabled, focused or under the mouse; it is
    // cleared so that the panel and the empty area are drawn without it.
    option.state = QStyle::State_None;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    return option;
}

} // namespace

CLevelMenuElider *CLevelMenuElider::instance()
{
    static CLevelMenuElider elider;
    return &elider;
}

void CLevelMenuElider::watchLevel(CToolButton *level)
{
    // The menu is looked up once, here, so the level needs its menu before this call; a menu set
    // later would not be watched.
    if (QMenu *menu = level->menu())
        menu->installEventFilter(instance());
}

QString CLevelMenuElider::shownText(const QMenu *menu, QAction *entry)
{
    const QStyleOptionMenuItem option = entryOption(menu, entry);
    // These are the same steps as in paintEntries(), so the result matches what is painted for an
    // entry; a change to one belongs in the other.
    return CLevelEntryText::shown(option.text, option.fontMetrics, textWidth(menu, entry, option));
}

bool CLevelMenuElider::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;
    // Returning true keeps the event from the menu, so its own painting does not run after this
    // one; false leaves the event to QMenu.
    if (event->type() == QEvent::Paint)
        return paintShortened(menu, static_cast<const QPaintEvent *>(event));
    if (event->type() == QEvent::ToolTip)
        return showFullName(menu, static_cast<const QHelpEvent *>(event));
    return false;
}

// Paints the menu as QMenu::paintEvent does for a menu that neither scrolls nor tears off: the
// panel, the entries, the frame and the empty rest.
bool CLevelMenuElider::paintShortened(QMenu *menu, const QPaintEvent *event)
{
    if (!anyShortened(menu, event->rect()))
        return false;
    QPainter painter(menu);
    QStyleOptionMenuItem option = menuOption(menu);
    // The panel comes first because it is the background; the entries and the frame then each take
    // their part out of emptyArea, and only the remainder is filled at the end.
    menu->style()->drawPrimitive(QStyle::PE_PanelMenu, &option, &painter, menu);
    QRegion emptyArea(menu->rect());
    paintEntries(menu, painter, event->rect(), emptyArea);
    paintFrame(menu, painter, emptyArea);
    painter.setClipRegion(emptyArea);
    // The panel's option is reused, now marked as the empty area and spanning the whole menu; the
    // clip set above limits what is really drawn.
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.rect = menu->rect();
    option.menuRect = menu->rect();
    menu->style()->drawControl(QStyle::CE_MenuEmptyArea, &option, &painter, menu);
    return true;
}

// Only a shortened entry shows a tool tip of its own; any other keeps Qt's.
bool CLevelMenuElider::showFullName(QMenu *menu, const QHelpEvent *event)
{
    QAction *entry = menu->actionAt(event->pos());
    if (!entry || entry->isSeparator())
        return false;
    const QStyleOptionMenuItem option = entryOption(menu, entry);
    // The same test as for painting decides here, so a tool tip appears just for entries whose
    // text is cut.
    if (!isShortened(menu, entry, option))
        return false;
    // Given the entry's rectangle, Qt hides the tip once the pointer leaves that entry, so it does
    // not linger over the next one.
    QToolTip::showText(event->globalPos(),
                       CLevelEntryText::toolTip(option.text, option.fontMetrics, screenOf(menu)),
                       menu, entryRect(menu, entry));
    return true;
}
