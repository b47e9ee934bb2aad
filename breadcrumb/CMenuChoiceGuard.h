// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QPointer>

class QMenu;
class QWidget;

// Keeps a level menu alive while it delivers the user's choice to the bar's receivers. A host
// may delete the bar, or the widget that holds it, from its handler of the choice; Qt's menu
// still works on its own data once the entry's triggered() handlers return (it restores its
// activation state and finishes its key or mouse event), so that menu must outlive the bar
// until its event handling is done, and so must a copy of it that the user tore off, through
// which the choice may have come. Every other child goes with the bar as usual.
class CMenuChoiceGuard
{
public:
    explicit CMenuChoiceGuard(QMenu *menu);
    ~CMenuChoiceGuard();
    CMenuChoiceGuard(const CMenuChoiceGuard &) = delete;
    CMenuChoiceGuard &operator=(const CMenuChoiceGuard &) = delete;

    // Called by a dying bar: takes the bar's menus that are delivering a choice out of its tree,
    // so that the bar's destruction leaves them to their guards.
    static void releaseDeliveringMenus(const QWidget *bar);

private:
    static QList<QMenu *> tornOffCopies(const QWidget *bar, const QMenu *menu);

    QPointer<QMenu> m_menu;
};
