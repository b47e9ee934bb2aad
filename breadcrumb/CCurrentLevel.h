// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class CToolButton;

// Marks the deepest shown level, the node on display, with the dynamic property "current" (true
// there, false on every other level), so that a style sheet can select it:
// QToolButton[current="true"] { font-weight: bold; }. Qt reads a property in a selector only when
// it polishes the widget, so a level whose mark changes is polished again.
class CCurrentLevel final
{
public:
    static constexpr char PropertyName[] = "current";

    // Marks a new level as not current, before the bar's sheet is first applied to it.
    static void watchLevel(CToolButton *level);
    static void mark(CToolButton *level, bool current);

private:
    CCurrentLevel() = delete;
};
