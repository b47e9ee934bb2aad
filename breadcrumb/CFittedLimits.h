// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class CToolButton;

// A level's width limits, as the fitter sets them and as the level has them of its own, from an
// installation's style sheet (min-width, max-width) or from its host. The fitter notes both in
// four dynamic properties of the level, "_breadcrumb_own_minimum_width",
// "_breadcrumb_own_maximum_width", "_breadcrumb_fitted_minimum_width" and
// "_breadcrumb_fitted_maximum_width", since the level's class has no room for them. A limit
// that differs from the one the fitter set last was set by someone else since, and is the
// level's own from then on.
class CFittedLimits final
{
public:
    static int ownMinimum(const CToolButton *level);
    static int ownMaximum(const CToolButton *level);

    // Sets the fitter's limits and notes them beside the level's own; whether anything changed.
    static bool set(CToolButton *level, int minimum, int maximum);

private:
    CFittedLimits() = delete;
};
