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

namespace {

void polishAgain(QWidget *part)
{
    QStyle *style = part->style();
    style->unpolish(part);
    style->polish(part);
    part->update();
}

} // namespace

void CBarLookFollower::watchLevel(CToolButton *level)
{
    level->installEventFilter(instance());
    if (QMenu *menu = level->menu())
        menu->installEventFilter(instance());
}

bool CBarLookFollower::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A sheet can tell the directions apart only by the level's layoutDirection property, which
    // Qt reads again only when the level is polished.
    auto *widget = static_cast<QWidget *>(watched);
    if (type == QEvent::LayoutDirectionChange && !widget->isWindow()) {
        if (widget->testAttribute(Qt::WA_StyleSheet))
            polishAgain(widget);
        return false;
    }
    if (type != QEvent::ApplicationFontChange && type != QEvent::ApplicationPaletteChange)
        return false;
    if (QWidget *bar = widget->parentWidget())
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
    for (QWidget *part : parts)
        polishAgain(part);
}
