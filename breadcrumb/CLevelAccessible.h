// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

class CToolButton;

// What a screen reader learns of a level and does with it. It reads the level's name as the user
// sees it, its place in the path ("level 2 of 4") as the description, and that the level opens a
// menu, which bears the level's name; the actions "show menu" and "press" open that menu when it
// has entries. Qt's own interface for a tool button whose menu opens on press offers these
// actions but carries none of them out.
//
// The interface is handed out by an accessibility factory that answers for the bar's levels, the
// entries of their menus (CLevelEntryAccessible) and the separators between the levels, which a
// reader passes as separators, alone; the factory goes when the library that holds it is unloaded.
class CLevelAccessible final : public QAccessibleWidget
{
public:
    explicit CLevelAccessible(CToolButton *level);

    // Makes the factory known to Qt, once for all bars, and names the level's menu after it.
    static void watchLevel(CToolButton *level);
    // Tells screen readers the level's place in the path, and gives its menu the level's name.
    // A hidden level has no place: it keeps no description that a reader could announce.
    static void describe(CToolButton *level, const QString &place);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    CToolButton *level() const;
    bool opensMenu() const;
};
