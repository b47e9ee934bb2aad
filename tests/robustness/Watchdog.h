// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <csignal>

// Ends the whole test process with a message on standard error when it is still alive `seconds`
// after the watchdog was made, so that a call that never comes back (a blocking open, an endless
// read) fails the test instead of hanging the suite. One watchdog at a time; it is disarmed when
// it goes out of scope.
class Watchdog
{
public:
    Watchdog(unsigned seconds, const char *what);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    struct sigaction m_previous;
};
