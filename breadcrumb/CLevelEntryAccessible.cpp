// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelEntryAccessible.h"

#include "CLevelEntryText.h"
#include "CLevelMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

// Presents one menu entry to accessibility clients as a childless item whose parent is the menu's
// own interface. Menu and entry are held through guarded pointers that turn null when either
// object is deleted, so the methods check them before use and fall back to empty or null answers.
// Name, state and position are read from the live objects at each query, with nothing cached. A
// client reaches the press action through interface_cast, and doAction then triggers the entry
// itself.
CLevelEntryAccessible::CLevelEntryAccessible(QMenu *menu, QAction *entry)
    : m_menu(menu)
    , m_entry(entry)
{ }

bool CLevelEntryAccessible::isValid() const
{
    return m_menu && m_entry;
}

QObject *CLevelEntryAccessible::object() const
{
    return m_entry;
}

QWindow *CLevelEntryAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *CLevelEntryAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *CLevelEntryAccessible::parent() const
{
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

QAccessibleInterface *CLevelEntryAccessible::child(int) const
{
    return nullptr;
}

int CLevelEntryAccessible::childCount() const
{
    return 0;
}

int CLevelEntryAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

// The bar doubles every "&" of a name so that Qt shows no mnemonic; the reader gets the name, up
// to a screenful of it, which is all a reader could show in braille or a user would listen to.
QString CLevelEntryAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name: {
        const QScreen *screen = m_menu->screen();
        return CLevelEntryText::told(m_entry->text(), m_menu->fontMetrics(),
                                     screen ? screen->geometry() : QRect());
    }
    case QAccessible::Description:
        return isCurrent() ? QCoreApplication::translate("CLevelEntryAccessible", "current")
                           : QString();
    default:
        return QString();
    }
}

void CLevelEntryAccessible::setText(QAccessible::Text, const QString &) { }

QRect CLevelEntryAccessible::rect() const
{
    if (!isValid() || !m_menu->isVisible())
        return QRect();
    // Qt gives every entry the width of the widest, which a long name makes wider than the menu.
    const QRect geometry = m_menu->actionGeometry(m_entry) & m_menu->rect();
    return geometry.translated(m_menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role CLevelEntryAccessible::role() const
{
    return m_entry && m_entry->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State CLevelEntryAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !m_menu->isVisible() || !m_entry->isVisible();
    state.focusable = true;
    // Focus follows the highlight as the user moves through the menu; selected stays with the bold
    // entry.
    state.focused = m_menu->activeAction() == m_entry;
    state.disabled = !m_entry->isEnabled();
    state.selectable = true;
    state.selected = isCurrent();
    return state;
}

void *CLevelEntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the result is a void pointer: the action base lies at another
    // address than the start of the object.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList CLevelEntryAccessible::actionNames() const
{
    if (!m_entry || !m_entry->isEnabled())
        return QStringList();
    return {pressAction()};
}

void CLevelEntryAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !m_entry || !m_entry->isEnabled())
        return;
    // The receivers of the choice may show another graph, which deletes the entry and this
    // interface with it: nothing is touched afterwards.
    m_entry->trigger();
}

QStringList CLevelEntryAccessible::keyBindingsForAction(const QString &) const
{
    return QStringList();
}

bool CLevelEntryAccessible::isCurrent() const
{
    return m_menu && m_entry && CLevelMenu::currentEntry(m_menu) == m_entry;
}
