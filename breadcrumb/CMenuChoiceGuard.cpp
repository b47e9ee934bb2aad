// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CMenuChoiceGuard.h"

#include <QList>
#include <QMenu>

#include <utility>

namespace {

// The menus whose choice is being delivered, innermost last; a menu appears once for each
// delivery under way. Everything runs on the GUI thread.
QList<QPointer<QMenu>> &deliveringMenus()
{
    static QList<QPointer<QMenu>> menus;
    return menus;
}

} // namespace

CMenuChoiceGuard::CMenuChoiceGuard(QMenu *menu)
    : m_menu(menu)
{
    deliveringMenus().append(m_menu);
}

CMenuChoiceGuard::~CMenuChoiceGuard()
{
    QList<QPointer<QMenu>> &menus = deliveringMenus();
    const int index = menus.lastIndexOf(m_menu);
    if (index >= 0)
        menus.removeAt(index);
    // A menu deleted meanwhile (by its own bar, with no choice under way in it) leaves a null.
    menus.removeAll(QPointer<QMenu>());
    // A menu that its bar released is deleted once the event that delivered the choice has been
    // handled: Qt's event loop runs a deferred deletion only after that event's handling returns.
    if (m_menu && !m_menu->parent() && !menus.contains(m_menu))
        m_menu->deleteLater();
}

void CMenuChoiceGuard::releaseDeliveringMenus(const QWidget *bar)
{
    for (const QPointer<QMenu> &menu : std::as_const(deliveringMenus())) {
        if (!menu || menu->parentWidget() != bar)
            continue;
        // The choice may come from a copy of the menu torn off by the user: it goes with the
        // menu and so outlives the bar as long as the menu does.
        const QList<QMenu *> copies = tornOffCopies(bar, menu);
        for (QMenu *tornOff : copies)
            tornOff->setParent(menu, tornOff->windowFlags());
        // Keeping the window flags keeps the menu a popup, so that no window of its own is
        // made or destroyed while it is handling an event.
        menu->setParent(nullptr, menu->windowFlags());
    }
}

// Qt makes a torn-off copy of a menu (a style sheet may enable tearing off) as a tool window
// beside the menu, a child of the menu's parent, and keeps the copy's entries those of the menu.
QList<QMenu *> CMenuChoiceGuard::tornOffCopies(const QWidget *bar, const QMenu *menu)
{
    QList<QMenu *> copies;
    const QList<QMenu *> children
            = bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu *child : children) {
        if (child != menu && child->windowType() != Qt::Popup
            && child->actions() == menu->actions())
            copies.append(child);
    }
    return copies;
}
