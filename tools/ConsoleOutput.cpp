// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ConsoleOutput.h"

#include "CPrintableText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Plain C data: the check at exit runs after the program's objects may be gone.
const char *g_programName = "";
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
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", g_programName,
                 std::strerror(error));
    std::fflush(stderr);
    // The status must be this one, whatever exit() was given; the program is done.
    ::_exit(g_failureStatus);
}

} // namespace

// A line at a time, so that a report of a million lines is never held twice more.
void ConsoleOutput::write(FILE *stream, const QString &text)
{
    int start = 0;
    while (start < text.size()) {
        const int end = static_cast<int>(text.indexOf(QLatin1Char('\n'), start));
        if (end < 0) {
            writeBytes(stream, CPrintableText::escaped(text.mid(start)).toUtf8());
            return;
        }
        writeBytes(stream,
                   (CPrintableText::escaped(text.mid(start, end - start)) + QLatin1Char('\n'))
                           .toUtf8());
        start = end + 1;
    }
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
