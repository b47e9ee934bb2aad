// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "InstallationTree.h"

#include <QString>
#include <QStringList>

class CBreadcrumbNavWidget;

// An installation whose paths have the long names of a real plant, for the tests of a bar in a
// window too narrow for them, and of the keys that walk its levels.
//
//   Northern Water Treatment Works > Filtration & Clarification Building
//       > Rapid Gravity Sand Filter Gallery > Filter Cell 12 Backwash Sequence    cells/12
//   Northern Water Treatment Works > Filtration & Clarification Building
//       > Dissolved Air Flotation Hall                                            flotation
//   Northern Water Treatment Works > Raw Water Intake & Screening                 intake
//   Northern Water Treatment Works > Filtration & Clarification Building
//       > Chemical Dosing > Dosing Pump                        dosing/a, and dosing/b
//
// The "&" in two names shows whether a name reaches the user as it is written; the two nodes
// named "Dosing Pump" share one path, whose level takes the later one's fields. The tree carries
// the demo's sample style sheet unless told otherwise, so that the bar looks as it ships.
class LongNamesTree
{
public:
    enum Style { SampleStyle, NoStyle };

    explicit LongNamesTree(Style style = SampleStyle);

    bool isValid() const { return m_valid; }
    const InstallationTree &tree() const { return m_tree; }

    // The graph file of a node, as a host hands it to setCurrentGraph.
    QString graphFile(const QString &data) const;

    static const QStringList FourLevels; // the path of cells/12
    static const QStringList ThreeLevels; // the path of flotation
    static const QStringList GalleryMenu; // the level 3 menu of cells/12, in order
    static const QStringList FiltrationMenu; // the level 2 menu below the Filtration building
    static const QStringList DosingMenu; // the level 3 menu of dosing/a and dosing/b

private:
    InstallationTree m_tree;
    bool m_valid = false;
};
