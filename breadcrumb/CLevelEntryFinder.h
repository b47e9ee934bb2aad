// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class CToolButton;
class QKeyEvent;
class QMenu;

// Finds the entry of an open level menu that the user types: the first letters of a name, in any
// case, digits included, move the menu to the first entry whose name starts with them, as list
// views and native menus do; Return then chooses it as usual. A pause of about a second between
// two keys starts a new search, as does every opening of the menu; a space typed during a search
// is part of it, otherwise Space keeps its meaning. Letters that no name starts with leave the
// active entry as it was.
//
// One stateless filter serves every bar. What has been typed, and when, is kept on the menu; the
// pause is measured between the keys' own timestamps, or where a key carries none, as keys that a
// screen reader passes on do not, between the monotonic clock's readings as they arrive.
class CLevelEntryFinder final : public QObject
{
    Q_OBJECT

public:
    static void watchLevel(CToolButton *level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelEntryFinder() = default;
    static CLevelEntryFinder *instance();

    static bool find(QMenu *menu, const QKeyEvent *key);
};
