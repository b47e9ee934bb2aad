// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class CToolButton;
class QAction;
class QMenu;

// What the bar's helpers ask of a level's menu: whether it has entries to open, opening it
// without waiting for it, and which entry is the node the level shows. That entry carries its
// own mark, a dynamic property, and is set in bold so that the user who opens the level sees
// where they are.
class CLevelMenu final
{
public:
    // Whether the level has a menu with entries to open.
    static bool hasEntries(const CToolButton *level);
    // Pops the level's menu up below it and returns at once, for callers that must not wait for
    // the menu's own event loop, such as a screen reader's request.
    static void popUpMenu(CToolButton *level);

    // Marks the entry of the node the level shows.
    static void markCurrentEntry(QAction *entry);
    // The entry of the node the level shows; none if no entry is marked.
    static QAction *currentEntry(const QMenu *menu);

private:
    CLevelMenu() = delete;
};
