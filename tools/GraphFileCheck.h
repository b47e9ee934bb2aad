// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"
#include "ReadEvents.h"

#include <QDir>
#include <QSet>
#include <QString>

#include <optional>

class CNavInfoManage;

// Checks the graphs: that the graph a node names lies under data/pic, written as the bar forms
// graph keys, which graph files under data/pic no node opens, and which files there cannot be
// read as graphs.
class GraphFileCheck final
{
public:
    struct Problem
    {
        CheckReport::Severity severity = CheckReport::Severity::Error;
        QString message;
    };

    GraphFileCheck(const QDir &rootDir, const QString &picDir, const ReadEvents &events,
                   const CNavInfoManage &model);

    // What keeps the bar from showing the node whose own "data" is `graph`, if anything.
    std::optional<Problem> nodeGraphProblem(const QString &graph) const;

    void checkGraphFiles(CheckReport &report) const;

private:
    // The notes on `graphs` that no node opens.
    void checkReachable(const QStringList &graphs, QList<CheckReport::Finding> &findings,
                        CheckReport &report) const;
    QSet<QString> registeredGraphs() const;

    QDir m_rootDir;
    QDir m_picDir;
    const ReadEvents &m_events;
    const CNavInfoManage &m_model;
};
