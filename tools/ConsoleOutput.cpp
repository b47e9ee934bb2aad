// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ConsoleOutput.h"

#include "CPrintableText.h"

#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Kept as plain bytes: the check at exit runs after Qt's objects may be gone.
std::string g_programName;
int g_failureStatus = 1;
int g_firstOutputError = 0; // errno of the first write to standard output that failed

void writeBytes(FILE *stream, const QByteArray &bytes)
{
    // fwrite rather than fputs, which would stop at a NUL.
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (written != size_t(bytes.size()) && stream == stdout && g_firstOutputError == 0)
        g_firstOutputError = errno != 0 ? errno : EIO;
}

void escapingMessageHandler(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    ConsoleOutput::writeLine(stderr, qFormatLogMessage(type, context, message));
    std::fflush(stderr);
}

void checkStandardOutput()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int error = g_firstOutputError;
    if (error == 0 && !flushed)
        error = errno != 0 ? errno : EIO;
    if (error == 0 && std::ferror(stdout))
        error = EIO;
    if (error == 0)
        return;
    const std::string message
            = g_programName + ": cannot write to standard output: " + std::strerror(error) + "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
    // The status must be this one, whatever exit() was given; the program is done.
    ::_exit(g_failureStatus);
}

} // namespace

void ConsoleOutput::write(FILE *stream, const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = CPrintableText::escaped(line);
    writeBytes(stream, lines.join(QLatin1Char('\n')).toUtf8());
}

void ConsoleOutput::writeLine(FILE *stream, const QString &line)
{
    writeBytes(stream, (CPrintableText::escaped(line) + QLatin1Char('\n')).toUtf8());
}

void ConsoleOutput::installMessageHandler()
{
    qInstallMessageHandler(escapingMessageHandler);
}

void ConsoleOutput::failUnlessStandardOutputWritten(const char *program, int failureStatus)
{
    g_programName = program;
    g_failureStatus = failureStatus;
    static bool registered = false;
    if (!registered)
        registered = std::atexit(checkStandardOutput) == 0;
}
