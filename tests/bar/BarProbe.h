// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "ShownLevel.h"

#include <QList>
#include <QString>
#include <QStringList>

class CToolButton;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// Looks at a bar the way a host can: through its children's object names and its meta-object.
// Works for a bar of the core library and for one made by the loaded plug-in alike: the run-time
// type cast of nodeButton() knows the plug-in's copy of CToolButton by its type's name.
class BarProbe
{
public:
    static constexpr int LevelCount = 4;

    explicit BarProbe(QWidget *bar);

    QWidget *bar() const { return m_bar; }
    QToolButton *button(int level) const;
    QPushButton *separator(int level) const;
    QMenu *menu(int level) const;
    QList<QAction *> entries(int level) const;
    QStringList entryTexts(int level) const;
    // The first entry of the level's menu that shows `text`; null when there is none.
    QAction *entry(int level, const QString &text) const;
    // The texts of the levels shown, from level 0 down.
    QStringList shownLevels() const;
    // The level button as a CToolButton; null when it is none, which shows() counts as a
    // difference.
    CToolButton *nodeButton(int level) const;

    // The slot called by name, as a host calls it; false when the call does not go through.
    bool setCurrentGraph(const QString &data, const QString &name) const;
    bool setCurrentGraph(const QString &data) const;

    // True when the bar shows exactly `levels` (texts, visibility, separators, menus and the
    // node fields of the shown levels); otherwise false, with the first difference.
    bool shows(const ShownLevels &levels, QString *difference) const;

private:
    QWidget *m_bar;
};
