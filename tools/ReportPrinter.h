#pragma once

#include "CheckReport.h"

#include <QString>

// Turns a CheckReport into the plain text that breadcrumb-check prints: the installation, one
// line per finding, the paths the bar shows (when asked for) and a summary.
class ReportPrinter final
{
public:
    explicit ReportPrinter(const CheckReport &report);

    QString text(bool withPaths) const;

    // "WARNING data/model/NavigationWidget.json items[3] "Spare": ...", or with line:column
    // after the file for a file that does not parse.
    static QString line(const CheckReport::Finding &finding);

private:
    QString findingsText() const;
    QString pathsText() const;
    QString graphsText() const;
    QString summaryText() const;

    const CheckReport &m_report;
};
