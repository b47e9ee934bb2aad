// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelMenu.h"

#include "CToolButton.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace {

// The key is shared: markCurrentEntry() sets it on the action itself and currentEntry() searches
// the menu's actions for it, so no separate record of the marked entry has to be kept in step.
const char CurrentEntryProperty[] = "_breadcrumb_current_entry";

} // namespace

bool CLevelMenu::hasEntries(const CToolButton *level)
{
    const QMenu *menu = level->menu();
    return menu && !menu->isEmpty();
}

void CLevelMenu::popUpMenu(CToolButton *level)
{
    if (!hasEntries(level) || level->menu()->isVisible())
        return;
    QMenu *menu = level->menu();
    const QRect rect = level->rect();
    QPoint below = level->mapToGlobal(rect.bottomLeft() + QPoint(0, 1));
    // Right to left, the menu's right edge lines up with the level's, but popup() takes the top
    // left corner: a level ending at x = 500 with a menu 200 wide gives 300.
    if (level->isRightToLeft())
        below = level->mapToGlobal(rect.bottomRight() + QPoint(1, 1))
                - QPoint(menu->sizeHint().width(), 0);
    menu->popup(below);
}

void CLevelMenu::markCurrentEntry(QAction *entry)
{
    if (!entry)
        return;
    entry->setProperty(CurrentEntryProperty, true);
    QFont font = entry->font();
    font.setBold(true);
    entry->setFont(font);
}

QAction *CLevelMenu::currentEntry(const QMenu *menu)
{
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        // An unmarked entry yields an invalid QVariant, which reads as false; with several marked,
        // the first wins.
        if (entry->property(CurrentEntryProperty).toBool())
            return entry;
    }
    return nullptr;
}
