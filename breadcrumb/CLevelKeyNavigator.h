// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class CToolButton;
class QKeyEvent;
class QMenu;

// What an operator does with a level from the keyboard and the mouse, and which menu opens.
// With a level focused, Left and Right move the focus to the previous and next shown level and
// stop at the ends, Home and End move it to the first and the last; Down, Alt+Down, Return and
// Enter open the focused level's menu, and Space opens it as Qt's tool button does. A level whose
// menu is empty opens nothing at all: a press of the mouse or of a key on it is stopped, since
// Qt would hold an empty popup open that never shows and takes the user's next input. An opened
// menu starts on the entry of the node the level shows; a chosen entry closes its menu, also when
// a screen reader chose it, and a level that the pointer left while its menu was open loses its
// hover look. Every other key is Qt's.
//
// One stateless filter serves every bar, so that a bar's children stay the ones it makes.
class CLevelKeyNavigator final : public QObject
{
    Q_OBJECT

public:
    // Watches the level and its menu; the level has its menu already.
    static void watchLevel(CToolButton *level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelKeyNavigator() = default;
    static CLevelKeyNavigator *instance();

    static bool handleKey(CToolButton *level, const QKeyEvent *key);
};
