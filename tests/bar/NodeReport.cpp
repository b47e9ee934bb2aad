// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NodeReport.h"

#include <QStringList>
#include <QtTest>

namespace {

// Marks a null url, since operator== and the plain text would not show the difference from an
// empty one.
QString describe(const NodeReport &report)
{
    return QStringLiteral("(%1, %2, %3, %4%5)")
            .arg(report.name, report.data)
            .arg(report.opt)
            .arg(report.url, report.url.isNull() ? QStringLiteral(" [null]") : QString());
}

} // namespace

const char *NodeReport::sigNodeClicked()
{
    // The macro adds the prefix by which string-based connect() and QSignalSpy recognize a signal.
    return SIGNAL(sigNodeClicked(QString, QString, int, QString));
}

NodeReport NodeReport::fromArguments(const QList<QVariant> &arguments)
{
    NodeReport report;
    // Any other number of arguments gives a default report, with null strings and opt 0, instead
    // of reading past the list.
    if (arguments.size() != 4)
        return report;
    report.name = arguments.at(0).toString();
    report.data = arguments.at(1).toString();
    report.opt = arguments.at(2).toInt();
    report.url = arguments.at(3).toString();
    return report;
}

QList<NodeReport> NodeReport::fromSpy(const QList<QList<QVariant>> &emissions)
{
    QList<NodeReport> reports;
    // One report per emission, in order, so the list's size equals the number of emissions.
    for (const QList<QVariant> &arguments : emissions)
        reports.append(fromArguments(arguments));
    return reports;
}

bool operator==(const NodeReport &a, const NodeReport &b)
{
    return a.name == b.name && a.data == b.data && a.opt == b.opt && a.url == b.url;
}

char *toString(const NodeReport &report)
{
    // The UTF-8 bytes are a temporary, so a copy is returned; QCOMPARE frees it with delete[].
    return qstrdup(describe(report).toUtf8().constData());
}

char *toString(const QList<NodeReport> &reports)
{
    QStringList parts;
    for (const NodeReport &report : reports)
        parts.append(describe(report));
    return qstrdup(
            QStringLiteral("[%1]").arg(parts.join(QStringLiteral(", "))).toUtf8().constData());
}
