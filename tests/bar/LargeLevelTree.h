// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "InstallationTree.h"

#include <QString>
#include <QStringList>

// An installation with one large level: Plant > Area > one of `siblings` units, named from a
// list of names in turn and numbered ("Pump 0007"), or named as given, each with the graph
// units/<index>. The tree
// carries the demo's sample style sheet, so that the menu looks as it ships.
class LargeLevelTree
{
public:
    explicit LargeLevelTree(int siblings,
                            const QStringList &names = QStringList{QStringLiteral("Unit")});
    // Units named exactly `names`, in that order.
    explicit LargeLevelTree(const QStringList &names);

    bool isValid() const { return m_valid; }
    int siblings() const { return m_names.size(); }

    // The name and graph file of the unit at `index`, as a host hands them to setCurrentGraph.
    QString name(int index) const { return m_names.at(index); }
    QString graphFile(int index) const;

private:
    void write(const QStringList &names);

    InstallationTree m_tree;
    QStringList m_names;
    bool m_valid = false;
};
