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
// graph keys, and which graph files under data/pic no node opens.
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
    QStringList graphFiles() const;
    QSet<QString> registeredGraphs() const;

    QDir m_rootDir;
    QDir m_picDir;
    const ReadEvents &m_events;
    const CNavInfoManage &m_model;
};
