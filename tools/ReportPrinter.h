// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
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

    // "data/model/NavigationWidget.json: warning: items[3] "Spare": ...", in the form of
    // compilers' diagnostics: with line:column after the file where the finding has a position,
    // "error", "warning" or "note", the item or group where there is one, the message.
    static QString line(const CheckReport::Finding &finding);

private:
    QString findingsText() const;
    QString pathsText() const;
    QString graphsText() const;
    QString summaryText() const;

    const CheckReport &m_report;
};
