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
        // Keeping the window flags keeps the menu a popup, so that no window of its own is
        // made or destroyed while it is handling an event.
        if (menu && menu->parentWidget() == bar)
            menu->setParent(nullptr, menu->windowFlags());
    }
}
