// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

// What breadcrumb-check found in one installation: the findings in the order of the files, the
// path the bar shows for every node it lists, and the counts of the summary.
struct CheckReport
{
    enum class Severity { Error, Warning, Info };

    struct Finding
    {
        Severity severity = Severity::Info;
        QString file; // relative to the installation's root where it lies inside it
        int line = 0; // with `column`, for a file that does not parse; 0 otherwise
        int column = 0;
        QString where; // the JSON path of an item or the key of a button group, if any
        QString message;
    };

    // A node the bar lists, and the path it shows when the host displays the node's graph under
    // the node's name.
    struct ShownPath
    {
        QString where;
        QStringList path;
    };

    static constexpr int Levels = 3;

    QString root;
    QList<Finding> findings;
    QList<ShownPath> paths;
    QStringList groups; // the names that head the tree's top-level nodes, in file order
    std::array<int, Levels> nodesAtLevel{};
    std::optional<int> graphFiles; // not counted when the bar reads nothing of the installation
    std::optional<int> unreachableGraphs; // not known when the navigation file was not read

    void add(Severity severity, const QString &file, const QString &where, const QString &message)
    {
        findings.append({severity, file, 0, 0, where, message});
    }

    int count(Severity severity) const
    {
        return static_cast<int>(std::count_if(
                findings.cbegin(), findings.cend(),
                [severity](const Finding &finding) { return finding.severity == severity; }));
    }
};
