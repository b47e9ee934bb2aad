// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ReportPrinter.h"

#include "CPrintableText.h"
#include "FindingText.h"

#include <numeric>

namespace {

using Severity = CheckReport::Severity;

// The words of compilers' diagnostics, which editors and CI systems parse.
QString severityText(Severity severity)
{
    // Info leaves the switch for the last return, which also gives the function a result for a
    // value outside the enumeration.
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Info:
        break;
    }
    return QStringLiteral("note");
}

// Zero takes the plural: "0 errors", "1 error", "2 errors".
QString counted(int count, const QString &singular, const QString &plural)
{
    return QStringLiteral("%1 %2").arg(QString::number(count), count == 1 ? singular : plural);
}

} // namespace

// Only a reference is kept, so the report must outlive the printer.
ReportPrinter::ReportPrinter(const CheckReport &report)
    : m_report(report)
{ }

// Each section ends its own last line, so the extra newline leaves a blank line between sections.
// Without findings their section is dropped, while the paths, when asked for, keep their heading
// even if there are none.
QString ReportPrinter::text(bool withPaths) const
{
    QString text
            = QStringLiteral("Installation: %1\n\n").arg(CPrintableText::escaped(m_report.root));
    if (!m_report.findings.isEmpty())
        text += findingsText() + QLatin1Char('\n');
    if (withPaths)
        text += pathsText() + QLatin1Char('\n');
    return text + summaryText();
}

QString ReportPrinter::line(const CheckReport::Finding &finding)
{
    QString text = CPrintableText::escaped(finding.file);
    if (finding.line > 0)
        text += QStringLiteral(":%1:%2").arg(finding.line).arg(finding.column);
    text += QStringLiteral(": ") + severityText(finding.severity) + QStringLiteral(": ");
    if (!finding.where.isEmpty())
        text += CPrintableText::escaped(finding.where) + QStringLiteral(": ");
    // No newline at the end: the caller adds it, as findingsText() does.
    return text + CPrintableText::escaped(finding.message);
}

QString ReportPrinter::findingsText() const
{
    QString text;
    for (const CheckReport::Finding &finding : m_report.findings)
        text += line(finding) + QLatin1Char('\n');
    return text;
}

QString ReportPrinter::pathsText() const
{
    QString text = QStringLiteral("Paths the bar shows for the nodes it lists:\n");
    // Both values go into one arg() call, which fills the markers in a single pass. With chained
    // calls, a "%2" inside the first text would be taken for a marker.
    for (const CheckReport::ShownPath &shown : m_report.paths)
        text += QStringLiteral("  %1: %2\n")
                        .arg(CPrintableText::escaped(shown.where),
                             CPrintableText::escaped(FindingText::path(shown.path)));
    return text;
}

QString ReportPrinter::graphsText() const
{
    // Must come first, as the count is dereferenced below. With 12 files and 3 unreachable ones
    // the text is "12, opened by no node: 3"; either number can be unknown on its own.
    if (!m_report.graphFiles)
        return QStringLiteral("not counted, as the bar reads nothing of this installation");
    const QString unreachable = m_report.unreachableGraphs
            ? QString::number(*m_report.unreachableGraphs)
            : QStringLiteral("not known, as the navigation file was not read");
    return QStringLiteral("%1, opened by no node: %2")
            .arg(QString::number(*m_report.graphFiles), unreachable);
}

QString ReportPrinter::summaryText() const
{
    const auto &levels = m_report.nodesAtLevel;
    // The total adds up all the levels, while the line below names the first three, so the
    // container must hold at least three entries. Levels of 4, 10 and 6 give "Nodes: 20".
    const int nodes = std::accumulate(levels.cbegin(), levels.cend(), 0);
    QString groups = QString::number(m_report.groups.size());
    QStringList names;
    for (const QString &group : m_report.groups)
        names.append(FindingText::name(group));
    // Two groups A and B give a count of 2 followed by their names in parentheses; without groups
    // the text is a plain "0", with no empty parentheses.
    if (!names.isEmpty())
        groups += QStringLiteral(" (%1)").arg(
                CPrintableText::escaped(names.join(QStringLiteral(", "))));

    QString text = QStringLiteral("Button groups: %1\n").arg(groups);
    text += QStringLiteral("Nodes: %1 (level 1: %2, level 2: %3, level 3: %4)\n")
                    .arg(nodes)
                    .arg(levels.at(0))
                    .arg(levels.at(1))
                    .arg(levels.at(2));
    text += QStringLiteral("Graph files under data/pic: %1\n").arg(graphsText());
    text += QStringLiteral("Result: %1, %2\n")
                    .arg(counted(m_report.count(Severity::Error), QStringLiteral("error"),
                                 QStringLiteral("errors")),
                         counted(m_report.count(Severity::Warning), QStringLiteral("warning"),
                                 QStringLiteral("warnings")));
    return text;
}
