// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "BarProbe.h"
#include "PluginBar.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class LargeLevelTree;
class QAction;
class QMenu;
class QToolButton;

// The plug-in's bar in a host window at the top or the bottom of the screen, the bar in the
// window's top row, on the node `current` of a large level (LargeLevelTree).
class MenuHost
{
public:
    enum Place { Top, Bottom };
    static constexpr int UnitLevel = 2; // Plant > Area > Unit

    MenuHost(const LargeLevelTree &tree, int current, Place place, Qt::LayoutDirection direction);

    // Shown and active; false when the plug-in made no bar or the window did not activate.
    bool show();

    const BarProbe &probe() const { return m_probe; }
    QToolButton *level() const { return m_probe.button(UnitLevel); }

    // Opens the large level's menu with Down on the focused level, or with a click, runs `inMenu`
    // on it and closes it, unless `inMenu` chose an entry; the menu that opened.
    QWidget *open(bool byClick, const std::function<void(QMenu *)> &inMenu);

    static QRect availableScreen();
    // Whether the entry is shown whole within the menu.
    static bool inView(const QMenu *menu, QAction *entry);
    static QString activeText(const QMenu *menu);

private:
    PluginBar m_plugin;
    QWidget m_window; // destroyed before the plug-in's loader, with the bar it holds
    BarProbe m_probe;
};
