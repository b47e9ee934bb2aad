// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>

#include <QString>
#include <QStringList>

// A real log4cplus appender that keeps every line it is given. Attach it to a logger (the host's
// "ovk" logger by default) for the lifetime of the capture; it is removed again on destruction.
class LogCapture
{
public:
    struct Line
    {
        int level = 0;
        QString logger;
        QString message;
        QString file;
        int line = 0;
        QString function;
    };

    explicit LogCapture(const log4cplus::Logger &logger
                        = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk")));
    ~LogCapture();

    QList<Line> lines() const;
    QStringList messages() const;
    void clear();

private:
    class Appender;
    log4cplus::Logger m_logger;
    log4cplus::SharedAppenderPtr m_appender;
};
