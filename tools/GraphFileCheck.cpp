// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "GraphFileCheck.h"

#include "CNavInfoManage.h"
#include "FindingText.h"
#include "PictureFiles.h"

#include <QFileInfo>
#include <QSet>

namespace {

using Severity = CheckReport::Severity;

} // namespace

// The folders are copied, but the events and the model are held by reference and must outlive this
// object. The model has to be built from the same installation as the events, because
// checkReachable() compares the two.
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
    // Cleaning comes first so that a ".." in the middle shows itself: "x/../../p.svg" becomes
    // "../p.svg" and is caught as outside, while "a/../b.svg" becomes "b.svg" and goes on to the
    // next tests. The order matters, as the existence test must not look outside data/pic and the
    // spelling matters only for a graph that exists.
    const QString clean = QDir::cleanPath(graph);
    if (QDir::isAbsolutePath(clean) || clean == QLatin1String("..")
        || clean.startsWith(QLatin1String("../")))
        return Problem{Severity::Error,
                       QStringLiteral("graph \"%1\" lies outside data/pic").arg(graph)};
    // A folder does not pass as a graph. An empty name ends here too, because it leads to the
    // picture folder itself.
    if (!QFileInfo(m_picDir.filePath(clean)).isFile())
        return Problem{Severity::Error,
                       QStringLiteral("graph \"%1\" does not exist under data/pic").arg(graph)};
    // For example, "tanks//t1.svg" finds its file but differs from the clean "tanks/t1.svg", so it
    // gets a warning and not an error.
    if (clean != graph)
        return Problem{Severity::Warning,
                       QStringLiteral("graph \"%1\" is not written as the bar forms graph keys "
                                      "(\"%2\"): the bar never shows this node's path")
                               .arg(graph, clean)};
    return std::nullopt;
}

// Without a navigation tree that was read, every file would be listed: say nothing of them. The
// files that cannot be read as graphs are reported all the same, among the others by name.
void GraphFileCheck::checkGraphFiles(CheckReport &report) const
{
    const PictureFiles files(m_picDir.path());
    const QStringList graphs = files.graphs();
    report.graphFiles = graphs.size();

    // Gathered apart from the report, so that the sort below orders only these findings and leaves
    // those of earlier checks in place.
    QList<CheckReport::Finding> findings;
    const QList<PictureFiles::Unreadable> unreadable = files.unreadable();
    for (const PictureFiles::Unreadable &file : unreadable)
        findings.append({Severity::Warning,
                         FindingText::fileName(m_rootDir, m_picDir.filePath(file.path)), 0, 0,
                         QString(), file.reason});
    if (!m_events.navigationFile.parseError)
        checkReachable(graphs, findings, report);
    // Being stable, the sort keeps findings on the same file in the order they were added,
    // unreadable files before reachability.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const CheckReport::Finding &a, const CheckReport::Finding &b) {
                         // This compares UTF-16 units and not by locale, so "Z.svg" comes before
                         // "a.svg" and the order is the same on every machine.
                         return a.file < b.file;
                     });
    report.findings += findings;
}

void GraphFileCheck::checkReachable(const QStringList &graphs,
                                    QList<CheckReport::Finding> &findings,
                                    CheckReport &report) const
{
    const QSet<QString> registered = registeredGraphs();
    // Set before the loop, both because the increment needs a value and because 0 says that every
    // graph was reached, whereas an unset count says that it is not known.
    report.unreachableGraphs = 0;
    for (const QString &graph : graphs) {
        QList<QString> path;
        // The model is asked through dataKey(), and an empty path is taken to mean that no node
        // leads to the graph. The list is new for each graph, so no names carry over from the one
        // before.
        m_model.getNavPath(CNavInfoManage::dataKey(graph), path);
        const QString file = FindingText::fileName(m_rootDir, m_picDir.filePath(graph));
        if (path.isEmpty()) {
            ++*report.unreachableGraphs;
            findings.append({Severity::Info, file, 0, 0, QString(),
                             QStringLiteral("no node opens this graph: the bar cannot reach it")});
        } else if (!registered.contains(graph)) {
            // The model and the observed reading are two separate readings of the same files. A
            // path in the model without a matching registration means that they disagree, so it is
            // worded as an internal error.
            findings.append({Severity::Error, file, 0, 0, QString(),
                             FindingText::internalError(
                                     QStringLiteral("the model shows %1 for this graph, but its "
                                                    "reader reported no node that opens it")
                                             .arg(FindingText::path(path)))});
        }
    }
}

// Several nodes may open the same graph; the set holds it once. The names are kept as the nodes
// write them, without cleaning.
QSet<QString> GraphFileCheck::registeredGraphs() const
{
    QSet<QString> graphs;
    for (const NavReadObserver::Registration &registration : m_events.registrations)
        graphs.insert(registration.node.data);
    return graphs;
}
