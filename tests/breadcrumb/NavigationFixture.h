#pragma once

#include "InstallationTree.h"

// An installation tree holding the navigation and button-group files that the bar's tests share.
//
// Groups: "Station" claims positions 0 to 3, "Depot" position 4, "R&D" positions 5 and 6.
// Paths and sibling lists (name, data, opt, url) that follow from the files:
//   Station > Power > Overview                  power/overview
//   Station > Power > Substations > North       power/north, and power/north-annex
//   Station > Power > Substations > South       power/south
//   Station > Lighting                          lighting/main, and lighting/spare
//   Station > Water > Pumps                     power/overview under the name key "Pumps:..."
//   Depot > Yard                                depot/yard
//   R&D > P&ID > Loop && Valve                  pid/loop
//   R&D > P&ID > Flow&Temp                      pid/flow
//   R&D > &Start                                start
// The graphs are only paths: no picture file exists.
class NavigationFixture
{
public:
    NavigationFixture();

    bool isValid() const { return m_valid; }
    const InstallationTree &tree() const { return m_tree; }

private:
    InstallationTree m_tree;
    bool m_valid = false;
};
