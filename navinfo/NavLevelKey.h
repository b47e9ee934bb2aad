// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// Key of the sibling table: the nodes whose path lists have `level` names and share the
// earlier names `parentPath`, joined with "/" after a backslash went before every backslash and
// "/" in them, so that the names A, B/C and the names A/B, C are different parents: "A/B\/C"
// and "A\/B/C".
struct NavLevelKey
{
    int level = 0;
    QString parentPath;
};

inline bool operator<(const NavLevelKey &a, const NavLevelKey &b)
{
    if (a.level != b.level)
        return a.level < b.level;
    return a.parentPath < b.parentPath;
}

inline bool operator==(const NavLevelKey &a, const NavLevelKey &b)
{
    return a.level == b.level && a.parentPath == b.parentPath;
}
