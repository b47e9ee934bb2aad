// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

#include <cstdio>

// Everything the checker and the demo write to their standard streams: their own lines and Qt's
// messages alike, each line with the characters that a terminal would act on escaped
// (CPrintableText), and a program that could not write all of its standard output ends with a
// status that says so.
class ConsoleOutput final
{
public:
    // `text` as it stands but for those characters in each of its lines; a NUL does not end it.
    static void write(FILE *stream, const QString &text);
    // `line` and a line end.
    static void writeLine(FILE *stream, const QString &line);

    // Qt's messages (qWarning(), and the categories' messages such as "qt.svg: ...") formatted
    // as Qt formats them, QT_MESSAGE_PATTERN included, each on one line of standard error.
    static void installMessageHandler();

    // From now on, however the program ends through exit() or a return from main(): when
    // standard output did not take everything written to it (a full disk, /dev/full, a closed
    // descriptor), "<program>: cannot write to standard output: <reason>" goes to standard
    // error and the program exits with `failureStatus` instead. `program` is kept, not copied:
    // a string literal.
    static void failUnlessStandardOutputWritten(const char *program, int failureStatus);
};
