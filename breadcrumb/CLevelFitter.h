// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>
#include <QString>

class CToolButton;
class QWidget;

// Fits a bar's row of levels into whatever width the bar is given. While the full names fit, the
// row is laid out as it always is. When they do not, the levels share the width equally: a level
// whose whole name needs less than its share keeps just that, and the rest goes to the others;
// no outer level gets less than its ellipsis, and the deepest, where the user is, keeps a few
// characters. A shortened level paints its name elided and shows it whole as a tool tip; its
// text() and everything the bar reports stay as they are.
//
// One stateless filter serves every bar, so that a bar's children stay the ones it makes.
class CLevelFitter final : public QObject
{
    Q_OBJECT

public:
    static void watchBar(QWidget *bar);
    static void watchLevel(CToolButton *level);

    // The text the level paints: its text(), or that text elided to the level's width.
    static QString paintedText(const CToolButton *level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelFitter() = default;
    static CLevelFitter *instance();

    static void fitLevels(QWidget *bar);
    static bool paintShortened(CToolButton *level);
    static bool showFullName(CToolButton *level, const QEvent *event);
};
