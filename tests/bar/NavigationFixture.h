// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "InstallationTree.h"
#include "ShownLevel.h"

#include <QStringList>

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

// What a bar shows of the fixture's tree: the menus and levels, and the whole paths of the graphs
// that the tests show most.
namespace FixtureLevels {

extern const QStringList StationMenu; // Power, Lighting, Lighting, Water
extern const QStringList PowerMenu; // Overview, Substations
extern const QStringList SubstationMenu; // North, South, North

extern const ShownLevel Station;
extern const ShownLevel Power;
extern const ShownLevel Lighting; // the later namesake's node, lighting/spare
extern const ShownLevel Water;
extern const ShownLevel Overview;
extern const ShownLevel Substations;
extern const ShownLevel Pumps;
extern const ShownLevel North; // the later namesake's node, power/north-annex
extern const ShownLevel South;

extern const ShownLevels YardPath; // Depot > Yard
extern const ShownLevels LightingPath; // Station > Lighting
extern const ShownLevels OverviewPath; // Station > Power > Overview
extern const ShownLevels PumpsPath; // Station > Water > Pumps
extern const ShownLevels NorthPath; // Station > Power > Substations > North
extern const ShownLevels SouthPath; // Station > Power > Substations > South

} // namespace FixtureLevels
