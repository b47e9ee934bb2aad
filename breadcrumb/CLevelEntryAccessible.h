// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class QAction;
class QMenu;

// What a screen reader learns of an entry of a level's menu and does with it: its name as the
// user reads it, that it is a menu item, and, for the entry of the node the level shows (the one
// in bold), the selected state and the description "current"; bold alone is invisible to a
// screen reader. Its action "press" chooses the entry as a click does, and the menu closes.
class CLevelEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CLevelEntryAccessible(QMenu *menu, QAction *entry);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    bool isCurrent() const;

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_entry;
};
