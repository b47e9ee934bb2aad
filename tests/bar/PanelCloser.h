// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NodeReport.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;

// The host's side: closes its panel when the user picks a node, by deleting the bar or the panel
// that holds it, directly inside its handler of sigNodeClicked, as hosts commonly do.
class PanelCloser : public QObject
{
    Q_OBJECT

public:
    PanelCloser(QWidget *bar, QWidget *closed, QMenu *deliveringMenu);

    bool isConnected() const { return m_connected; }
    QList<NodeReport> reports() const { return m_reports; }
    // Whether the menu delivering the choice was still there once the handler had deleted.
    bool menuOutlivedTheBar() const { return m_menuOutlivedTheBar; }

public slots:
    void close(const QString &name, const QString &data, int opt, const QString &url);

private:
    QPointer<QWidget> m_closed;
    QPointer<QMenu> m_deliveringMenu;
    QList<NodeReport> m_reports;
    bool m_connected = false;
    bool m_menuOutlivedTheBar = false;
};
