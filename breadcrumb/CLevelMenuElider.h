// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>
#include <QString>

class CToolButton;
class QAction;
class QHelpEvent;
class QMenu;
class QPaintEvent;

// Shows the entries of a level's menu whose names are wider than the menu, or too long to
// measure, shortened with an ellipsis, and their whole names as tool tips. Qt measures and
// paints an entry with its whole text; a menu that the layout keeps at half the screen's width
// would cut such a name off at its edge. The menu is then painted as Qt paints it, with only the
// entries' texts shortened; text() and everything the bar reports stay whole. A menu whose
// entries all fit is left to Qt.
//
// One stateless filter serves every bar.
class CLevelMenuElider final : public QObject
{
    Q_OBJECT

public:
    static void watchLevel(CToolButton *level);

    // The text the entry paints: its text(), or that text shortened to the menu's width.
    static QString shownText(const QMenu *menu, QAction *entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelMenuElider() = default;
    static CLevelMenuElider *instance();

    static bool paintShortened(QMenu *menu, const QPaintEvent *event);
    static bool showFullName(QMenu *menu, const QHelpEvent *event);
};
