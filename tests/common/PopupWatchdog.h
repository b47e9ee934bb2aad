// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QTimer>

// Closes whatever popup is still open when its time is up, so that a menu that does not react
// cannot hold a test in the menu's own event loop for ever. It stops with the scope that made
// it: a popup of a later test is never its business.
class PopupWatchdog
{
public:
    explicit PopupWatchdog(int timeoutMs = 10000);
    PopupWatchdog(const PopupWatchdog &) = delete;
    PopupWatchdog &operator=(const PopupWatchdog &) = delete;

private:
    QTimer m_timer;
};
