// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "GraphFileCheck.h"

#include "CNavInfoManage.h"
#include "FindingText.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

using Severity = CheckReport::Severity;

} // namespace

GraphFileCheck::GraphFileCheck(const QDir &rootDir, const QString &picDir, const ReadEvents &events,
                               const CNavInfoManage &model)
    : m_rootDir(rootDir)
    , m_picDir(picDir)
    , m_events(events)
    , m_model(model)
{ }

// The bar looks a graph up by its path relative to data/pic as QDir::relativeFilePath gives it,
// which is always clean.
std::optional<GraphFileCheck::Problem> GraphFileCheck::nodeGraphProblem(const QString &graph) const
{
    const QString clean = QDir::cleanPath(graph);
    if (QDir::isAbsolutePath(clean) || clean == QLatin1String("..")
        || clean.startsWith(QLatin1String("../")))
        return Problem{Severity::Error,
                       QStringLiteral("graph \"%1\" lies outside data/pic").arg(graph)};
    if (!QFileInfo(m_picDir.filePath(clean)).isFile())
        return Problem{Severity::Error,
                       QStringLiteral("graph \"%1\" does not exist under data/pic").arg(graph)};
    if (clean != graph)
        return Problem{Severity::Warning,
                       QStringLiteral("graph \"%1\" is not written as the bar forms graph keys "
                                      "(\"%2\"): the bar never shows this node's path")
                               .arg(graph, clean)};
    return std::nullopt;
}

// Without a navigation tree that was read, every file would be listed: say nothing of them.
void GraphFileCheck::checkGraphFiles(CheckReport &report) const
{
    const QStringList graphs = graphFiles();
    report.graphFiles = graphs.size();
    if (m_events.navigationFile.parseError)
        return;

    const QSet<QString> registered = registeredGraphs();
    report.unreachableGraphs = 0;
    for (const QString &graph : graphs) {
        QList<QString> path;
        m_model.getNavPath(CNavInfoManage::dataKey(graph), path);
        const QString file = FindingText::fileName(m_rootDir, m_picDir.filePath(graph));
        if (path.isEmpty()) {
            ++*report.unreachableGraphs;
            report.add(Severity::Info, file, QString(),
                       QStringLiteral("no node opens this graph: the bar cannot reach it"));
        } else if (!registered.contains(graph)) {
            report.add(Severity::Error, file, QString(),
                       FindingText::internalError(
                               QStringLiteral("the model shows %1 for this graph, but its reader "
                                              "reported no node that opens it")
                                       .arg(FindingText::path(path))));
        }
    }
}

QStringList GraphFileCheck::graphFiles() const
{
    QStringList graphs;
    // Links to folders are not followed, so the walk stays inside the picture directory.
    QDirIterator files(m_picDir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        graphs.append(m_picDir.relativeFilePath(files.next()));
    graphs.sort();
    return graphs;
}

QSet<QString> GraphFileCheck::registeredGraphs() const
{
    QSet<QString> graphs;
    for (const NavReadObserver::Registration &registration : m_events.registrations)
        graphs.insert(registration.node.data);
    return graphs;
}
