// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NodeReport.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Plays the host's part in navigation: connected to a bar's sigNodeClicked by name, it records
// every report and at once shows the chosen node's graph on the same bar, from inside the
// emission, as a host that follows the user's choice does.
class HostReceiver : public QObject
{
    Q_OBJECT

public:
    explicit HostReceiver(QWidget *bar);

    bool isConnected() const { return m_connected; }
    QList<NodeReport> reports() const { return m_reports; }

public slots:
    void showNode(const QString &name, const QString &data, int opt, const QString &url);

private:
    QPointer<QWidget> m_bar;
    QList<NodeReport> m_reports;
    bool m_connected = false;
};
