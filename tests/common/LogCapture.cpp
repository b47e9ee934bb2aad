// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LogCapture.h"

#include <log4cplus/spi/loggingevent.h>

#include <mutex>

// Collects log events in an appender attached to one logger: log4cplus calls append() for an
// event, and the capture reads the stored lines back. The mutex guards the list because events may
// come from a thread other than the reader's. The constructor attaches the appender and the
// destructor detaches it.
class LogCapture::Appender : public log4cplus::Appender
{
public:
    Appender() { setName(LOG4CPLUS_TEXT("test-capture")); }
    // log4cplus wants this call in the most derived destructor, since it calls close(), which is
    // virtual.
    ~Appender() override { destructorImpl(); }

    void close() override { }

    QList<Line> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

protected:
    void append(const log4cplus::spi::InternalLoggingEvent &event) override
    {
        Line line;
        line.level = event.getLogLevel();
        line.logger = QString::fromStdString(event.getLoggerName());
        line.message = QString::fromStdString(event.getMessage());
        line.file = QString::fromStdString(event.getFile());
        line.line = event.getLine();
        line.function = QString::fromStdString(event.getFunction());
        // Taken after the line is built, so the lock covers only the append.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.append(line);
    }

private:
    mutable std::mutex m_mutex;
    QList<Line> m_lines;
};

LogCapture::LogCapture(const log4cplus::Logger &logger)
    : m_logger(logger)
    , m_appender(new Appender)
{
    m_logger.addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    m_logger.removeAppender(m_appender);
}

QList<LogCapture::Line> LogCapture::lines() const
{
    // The cast holds because the constructor stores an Appender here and nothing replaces it.
    return static_cast<Appender *>(m_appender.get())->lines();
}

QStringList LogCapture::messages() const
{
    QStringList result;
    for (const Line &line : lines())
        result.append(line.message);
    return result;
}

void LogCapture::clear()
{
    static_cast<Appender *>(m_appender.get())->clear();
}
