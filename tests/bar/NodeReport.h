// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One emission of sigNodeClicked, as a receiver sees it.
struct NodeReport
{
    QString name;
    QString data;
    int opt = 0;
    QString url;

    // The bar's signal as a host names it, for a string-based connect or a QSignalSpy.
    static const char *sigNodeClicked();

    // The arguments of one emission recorded by a QSignalSpy.
    static NodeReport fromArguments(const QList<QVariant> &arguments);
    static QList<NodeReport> fromSpy(const QList<QList<QVariant>> &emissions);
};

bool operator==(const NodeReport &a, const NodeReport &b);
inline bool operator!=(const NodeReport &a, const NodeReport &b)
{
    return !(a == b);
}

// Read by QCOMPARE for its failure messages.
char *toString(const NodeReport &report);
char *toString(const QList<NodeReport> &reports);

Q_DECLARE_METATYPE(NodeReport)
Q_DECLARE_METATYPE(QList<NodeReport>)
