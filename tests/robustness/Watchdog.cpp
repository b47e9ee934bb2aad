// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// Written from the signal handler, so it is kept ready in a plain buffer.
char g_message[512];

extern "C" void expire(int)
{
    const ssize_t written = ::write(STDERR_FILENO, g_message, std::strlen(g_message));
    static_cast<void>(written);
    ::_exit(EXIT_FAILURE);
}

} // namespace

Watchdog::Watchdog(unsigned seconds, const char *what)
{
    std::snprintf(g_message, sizeof g_message,
                  "FAIL!  : watchdog: %s did not come back within %u s\n", what, seconds);
    struct sigaction action = {};
    action.sa_handler = expire;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &m_previous);
    ::alarm(seconds);
}

Watchdog::~Watchdog()
{
    ::alarm(0);
    ::sigaction(SIGALRM, &m_previous, nullptr);
}
