// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "HostLogger.h"

#include <log4cplus/config.hxx>
#include <log4cplus/consoleappender.h>
#include <log4cplus/layout.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ovk_public {

namespace {

bool loggingDisabled()
{
    const char *disabled = std::getenv("OVK_LOGGER_DISABLED");
    return disabled && std::strcmp(disabled, "1") == 0;
}

// A host that configured log4cplus keeps its configuration; one that did not still sees errors.
void ensureRootAppender()
{
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    if (!root.getAllAppenders().empty())
        return;
    log4cplus::SharedAppenderPtr console(new log4cplus::ConsoleAppender(true /* stderr */));
    console->setName(LOG4CPLUS_TEXT("ovk-console"));
    console->setLayout(std::make_unique<log4cplus::PatternLayout>(
            LOG4CPLUS_TEXT("%D{%Y-%m-%d %H:%M:%S.%q} %-5p [%c] %m%n")));
    root.addAppender(console);
}

log4cplus::Logger &sharedLogger()
{
    static log4cplus::Logger logger = [] {
        // log4cplus initialises itself when it is loaded; this only makes sure of it. The
        // Initializer object belongs to the host's main and is never created here.
        log4cplus::initialize();
        ensureRootAppender();
        return log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk"));
    }();
    return logger;
}

} // namespace

log4cplus::Logger &getLogger(bool &ok)
{
    log4cplus::Logger &logger = sharedLogger();
    if (!loggingDisabled())
        ok = true;
    return logger;
}

} // namespace ovk_public
