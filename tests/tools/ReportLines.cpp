// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ReportLines.h"

#include "ReportPrinter.h"

// Keeps the order of the findings, one line for each, so a test that compares the result checks
// their order and number too; no findings give an empty list.
QStringList lines(const QList<CheckReport::Finding> &findings)
{
    QStringList lines;
    for (const CheckReport::Finding &finding : findings)
        lines.append(ReportPrinter::line(finding));
    return lines;
}

QString navigationWarning(const QString &text)
{
    return QStringLiteral("data/model/NavigationWidget.json: warning: ") + text;
}

QString navigationError(const QString &text)
{
    return QStringLiteral("data/model/NavigationWidget.json: error: ") + text;
}

QString groupWarning(const QString &text)
{
    return QStringLiteral("data/model/ButtonGroupWidget.json: warning: ") + text;
}

QByteArray navigation(const QByteArray &items)
{
    // The caller passes the elements without their brackets; empty `items` give {"items": []}.
    return "{\"items\": [" + items + "]}";
}
