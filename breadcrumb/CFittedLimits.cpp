// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CFittedLimits.h"

#include "CToolButton.h"

#include <QVariant>

namespace {

const char OwnMinimumProperty[] = "_breadcrumb_own_minimum_width";
const char OwnMaximumProperty[] = "_breadcrumb_own_maximum_width";
const char FittedMinimumProperty[] = "_breadcrumb_fitted_minimum_width";
const char FittedMaximumProperty[] = "_breadcrumb_fitted_maximum_width";

// A limit still equal to the fitted one counts as the fitter's, so the noted own value is
// returned; otherwise, or before the first fit, the current limit is the own one. With own 40 and
// fitted 90, a current 90 gives 40 and a current 60 gives 60.
int ownLimit(const CToolButton *level, const char *ownProperty, const char *fittedProperty,
             int current)
{
    const QVariant fitted = level->property(fittedProperty);
    if (!fitted.isValid() || fitted.toInt() != current)
        return current;
    return level->property(ownProperty).toInt();
}

} // namespace

int CFittedLimits::ownMinimum(const CToolButton *level)
{
    return ownLimit(level, OwnMinimumProperty, FittedMinimumProperty, level->minimumWidth());
}

int CFittedLimits::ownMaximum(const CToolButton *level)
{
    return ownLimit(level, OwnMaximumProperty, FittedMaximumProperty, level->maximumWidth());
}

bool CFittedLimits::set(CToolButton *level, int minimum, int maximum)
{
    // Both are read before any note is written: compared with the new fitted values, the fitter's
    // previous limit would pass for the level's own.
    const int own[] = {ownMinimum(level), ownMaximum(level)};
    level->setProperty(OwnMinimumProperty, own[0]);
    level->setProperty(OwnMaximumProperty, own[1]);
    level->setProperty(FittedMinimumProperty, minimum);
    level->setProperty(FittedMaximumProperty, maximum);
    if (level->minimumWidth() == minimum && level->maximumWidth() == maximum)
        return false;
    level->setMinimumWidth(minimum);
    level->setMaximumWidth(maximum);
    return true;
}
