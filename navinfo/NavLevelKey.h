#pragma once

#include <QString>

// Key of the sibling table: the nodes whose path lists have `level` names and share the
// earlier names `parentPath` (joined with "/").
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
