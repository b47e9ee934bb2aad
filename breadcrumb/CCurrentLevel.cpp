// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CCurrentLevel.h"

#include "CToolButton.h"

#include <QStyle>
#include <QVariant>

void CCurrentLevel::watchLevel(CToolButton *level)
{
    // mark() takes an unset property for false and returns early, so without this a level never
    // marked current would not match a sheet's [current="false"].
    level->setProperty(PropertyName, false);
}

void CCurrentLevel::mark(CToolButton *level, bool current)
{
    if (level->property(PropertyName).toBool() == current)
        return;
    // Set before the polish, which reads it.
    level->setProperty(PropertyName, current);
    QStyle *style = level->style();
    style->unpolish(level);
    style->polish(level);
    level->update();
}
