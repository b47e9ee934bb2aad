// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NavigationFixture.h"

namespace {

// Each number stands for the top-level item at the same position, counted from 0. The single one
// of "Depot" is at position 4, which is "Yard"; those of "R&D" are at 5 and 6, "P&ID" and
// "&Start". Reordering the items below therefore moves them between groups.
const char ButtonGroups[] = R"({
    "btn1": {"used": 1, "opt": 2, "name": "Station", "data": "1,1,1,1"},
    "btn2": {"used": 1, "opt": 2, "name": "Depot", "data": "0,0,0,0,1"},
    "btn3": {"used": 1, "opt": 2, "name": "R&D", "data": "0,0,0,0,0,1,1"}
})";

// "power/overview" occurs under both "Power" and "Water", so only the node name tells the two
// paths apart. "North" and "Lighting" each occur twice among their siblings with different data,
// for the cases where the name is not enough.
const char Navigation[] = R"({"items": [
    {"name": "Power", "used": 1, "items": [
        {"name": "Overview", "data": "power/overview", "used": 1, "opt": 5, "url": "u-overview"},
        {"name": "Substations", "used": 1, "items": [
            {"name": "North", "data": "power/north", "used": 1, "opt": 6, "url": "u-north"},
            {"name": "South", "data": "power/south", "used": 1, "opt": 7, "url": "u-south"},
            {"name": "North", "data": "power/north-annex", "used": 1, "opt": 8, "url": "u-annex"}
        ]}
    ]},
    {"name": "Lighting", "data": "lighting/main", "used": 1, "opt": 9, "url": "u-light"},
    {"name": "Lighting", "data": "lighting/spare", "used": 1, "opt": 10, "url": "u-spare"},
    {"name": "Water", "used": 1, "items": [
        {"name": "Pumps", "data": "power/overview", "used": 1, "opt": 11, "url": "u-pumps"}
    ]},
    {"name": "Yard", "data": "depot/yard", "used": 1, "opt": 12, "url": "u-yard"},
    {"name": "P&ID", "used": 1, "items": [
        {"name": "Loop && Valve", "data": "pid/loop", "used": 1, "opt": 21, "url": "u&loop"},
        {"name": "Flow&Temp", "data": "pid/flow", "used": 1, "opt": 22, "url": "u-flow"}
    ]},
    {"name": "&Start", "data": "start", "used": 1, "opt": 23, "url": "u-start"}
]})";

} // namespace

NavigationFixture::NavigationFixture()
{
    // The later writes are skipped once one fails, and isValid() then stays false.
    m_valid = m_tree.isValid() && m_tree.writeButtonGroups(ButtonGroups)
            && m_tree.writeNavigation(Navigation);
}

namespace FixtureLevels {

// Only the items at positions 0 to 3, those claimed by "Station"; both "Lighting" entries stay.
const QStringList StationMenu{"Power", "Lighting", "Lighting", "Water"};
const QStringList PowerMenu{"Overview", "Substations"};
const QStringList SubstationMenu{"North", "South", "North"};

// The first level has no menu and no node fields: opt is 0 here, not the 2 that the button group
// has in its file.
const ShownLevel Station{"Station", {}, QString(), 0, QString()};
// A group has no data of its own and shows the fields of its first graph, here "Overview" with opt
// 5.
const ShownLevel Power{"Power", StationMenu, "power/overview", 5, "u-overview"};
const ShownLevel Lighting{"Lighting", StationMenu, "lighting/spare", 10, "u-spare"};
const ShownLevel Water{"Water", StationMenu, "power/overview", 11, "u-pumps"};
const ShownLevel Overview{"Overview", PowerMenu, "power/overview", 5, "u-overview"};
// The fields come from the first "North", opt 6, while the level North below carries those of the
// later one, opt 8.
const ShownLevel Substations{"Substations", PowerMenu, "power/north", 6, "u-north"};
const ShownLevel Pumps{"Pumps", {"Pumps"}, "power/overview", 11, "u-pumps"};
const ShownLevel North{"North", SubstationMenu, "power/north-annex", 8, "u-annex"};
const ShownLevel South{"South", SubstationMenu, "power/south", 7, "u-south"};

// "Yard" is the only item of "Depot", so its menu has a single entry.
const ShownLevels YardPath{{"Depot", {}, QString(), 0, QString()},
                           {"Yard", {"Yard"}, "depot/yard", 12, "u-yard"}};
// The paths copy the levels defined above, so they must stay below them: objects in one source
// file are initialized in the order of their definitions.
const ShownLevels LightingPath{Station, Lighting};
const ShownLevels OverviewPath{Station, Power, Overview};
const ShownLevels PumpsPath{Station, Water, Pumps};
const ShownLevels NorthPath{Station, Power, Substations, North};
const ShownLevels SouthPath{Station, Power, Substations, South};

} // namespace FixtureLevels
