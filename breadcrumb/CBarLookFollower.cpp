// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBarLookFollower.h"

#include "CToolButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QWidget>

CBarLookFollower *CBarLookFollower::instance()
{
    static CBarLookFollower follower;
    return &follower;
}

void CBarLookFollower::watchLevel(CToolButton *level)
{
    if (QMenu *menu = level->menu())
        menu->installEventFilter(instance());
}

bool CBarLookFollower::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ApplicationFontChange && type != QEvent::ApplicationPaletteChange)
        return false;
    if (QWidget *bar = static_cast<QWidget *>(watched)->parentWidget())
        follow(bar, type);
    return false;
}

// Every menu of the bar hears of the change, and the host's window may hear of it after them:
// the bar takes the application's font and palette itself, which under a sheet is its natural
// one, and then its parts take theirs from the bar, each as often as it is told.
void CBarLookFollower::follow(QWidget *bar, QEvent::Type change)
{
    if (bar->styleSheet().isEmpty())
        return;
    QEvent barChange(change);
    QCoreApplication::sendEvent(bar, &barChange);
    const QList<QWidget *> parts = bar->findChildren<QWidget *>();
    for (QWidget *part : parts) {
        QStyle *style = part->style();
        style->unpolish(part);
        style->polish(part);
        part->update();
    }
}
