// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class CToolButton;
class QAction;
class QKeyEvent;
class QMenu;
class QWheelEvent;

// Lays a level's menu out so that it fits beside its level, whatever the number of entries. The
// menu shows one column of consecutive entries, as many as fit between the level and the screen's
// edge below it (or above it, where there is more room), no wider than half the screen, and never
// over its level. It opens with its active entry, the node on display, in the middle of that
// window. The wheel scrolls the window; Up, Down, Page Up, Page Down, Home and End move the
// active entry through all entries and scroll the window with it, Up and Down going round from
// one end to the other as in any of Qt's menus. Every sibling stays an entry of
// the one menu: the entries outside the window are merely hidden, so Qt lays out only those shown.
//
// One stateless filter serves every bar: the window is the run of entries that are visible.
class CLevelMenuLayout final : public QObject
{
    Q_OBJECT

public:
    // Watches the level's menu; the level has its menu already. Connect after whatever chooses
    // the menu's active entry as it is about to show.
    static void watchLevel(CToolButton *level);

    // Makes the entry the active one, scrolling the window to it if need be.
    static void showEntry(QMenu *menu, QAction *entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelMenuLayout() = default;
    static CLevelMenuLayout *instance();

    static void layOut(CToolButton *level);
    static void place(QMenu *menu);
    static bool moveByKey(QMenu *menu, const QKeyEvent *key);
    static void scrollByWheel(QMenu *menu, const QWheelEvent *wheel);
};
