// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "HostReceiver.h"

#include <QWidget>

HostReceiver::HostReceiver(QWidget *bar)
    : m_bar(bar)
{
    m_connected = connect(bar, NodeReport::sigNodeClicked(), this,
                          SLOT(showNode(QString, QString, int, QString)));
}

void HostReceiver::showNode(const QString &name, const QString &data, int opt, const QString &url)
{
    if (m_bar)
        QMetaObject::invokeMethod(m_bar, "setCurrentGraph", Qt::DirectConnection,
                                  Q_ARG(QString, data), Q_ARG(QString, name));
    // Read only now, after the call that deleted the delivering entry: the values must outlive it.
    m_reports.append(NodeReport{name, data, opt, url});
}
