// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class CToolButton;

// Keeps a screen reader on the entry of an opened level menu. The menu tells readers that its
// entry has the focus as it opens; a moment later the window system gives the menu's window the
// keyboard focus, and Qt, as it takes the focus from the host's main window, tells readers that
// the main window is active (a popup leaves the application's active window as it is). Readers
// take an activated window for the new focus and would stay on the host's frame. So once the
// menu's window has the focus, readers hear once more that the entry the menu is on has it.
class CLevelMenuFocus
{
public:
    // Watches the level's menu; the level has its menu already.
    static void watchLevel(CToolButton *level);
};
