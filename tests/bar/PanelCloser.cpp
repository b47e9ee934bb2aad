// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PanelCloser.h"

#include <QMenu>
#include <QWidget>

PanelCloser::PanelCloser(QWidget *bar, QWidget *closed, QMenu *deliveringMenu)
    : m_closed(closed)
    , m_deliveringMenu(deliveringMenu)
{
    m_connected = connect(bar, NodeReport::sigNodeClicked(), this,
                          SLOT(close(QString, QString, int, QString)));
}

void PanelCloser::close(const QString &name, const QString &data, int opt, const QString &url)
{
    // Recorded before the deletion, since the referenced strings may belong to an object that goes
    // with it.
    m_reports.append(NodeReport{name, data, opt, url});
    // The guarded pointer turns null by itself, so a second report deletes nothing.
    delete m_closed;
    m_menuOutlivedTheBar = !m_deliveringMenu.isNull();
}
