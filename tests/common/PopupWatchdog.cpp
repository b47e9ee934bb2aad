// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PopupWatchdog.h"

#include <QApplication>
#include <QWidget>

// Arms a one-shot timer that closes the active popup on timeout; as the timer is a member,
// destroying the watchdog cancels it.
PopupWatchdog::PopupWatchdog(int timeoutMs)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    m_timer.start(timeoutMs);
}
