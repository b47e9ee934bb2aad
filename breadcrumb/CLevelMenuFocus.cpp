// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelMenuFocus.h"

#include "CToolButton.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QWindow>

namespace {

// Told as Qt's menu tells it when its highlight moves: the focus event of the menu's child at
// the entry's place.
void tellFocusedEntry(QMenu *menu)
{
    QAction *entry = menu->activeAction();
    if (!entry || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(menu->actions().indexOf(entry));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

void CLevelMenuFocus::watchLevel(CToolButton *level)
{
    QMenu *menu = level->menu();
    if (!menu)
        return;
    // Qt announces the focus window after it has told readers of the windows that lost and
    // gained the focus, so the entry's focus is what readers hear last.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, menu, [menu](QWindow *focus) {
        if (focus && focus == menu->windowHandle() && menu->isVisible())
            tellFocusedEntry(menu);
    });
}
