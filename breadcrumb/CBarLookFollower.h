// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QEvent>
#include <QObject>

class CToolButton;
class QWidget;

// Keeps a bar that carries the installation's style sheet in step with the application's font
// and palette. Qt tells a change of either to windows, and through them to the widgets without a
// style sheet of their own; a styled bar kept its old font, and its levels with it, while their
// menus, being windows, took the new one, and the colours that the sheet takes from the palette
// (palette(...)) stayed those of the palette the sheet was first applied under. When a level's
// menu hears of the change, the bar is told as a widget without a sheet is told, and its parts
// are polished again from the sheet the bar holds: whatever the sheet does not set follows the
// application at once, and the sheet file is not read again. A level whose layout direction
// changes is polished again too, since a sheet tells the directions apart only by the level's
// layoutDirection property, which Qt reads when it polishes the level.
//
// One stateless filter serves every bar, so that a bar's children stay the ones it makes.
class CBarLookFollower final : public QObject
{
    Q_OBJECT

public:
    // Watches the level and its menu, a window of the bar that Qt tells of the change.
    static void watchLevel(CToolButton *level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CBarLookFollower() = default;
    static CBarLookFollower *instance();

    static void follow(QWidget *bar, QEvent::Type change);
};
