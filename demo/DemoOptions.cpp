// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "DemoOptions.h"

#include "ConsoleOutput.h"

#include "DemoWindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdlib>

namespace {

// Turns the demo's command line into the values that DemoOptions hands out through its getters.
// Arguments go through one QCommandLineParser: syntax first, then the requests that end the run,
// such as help, then the values of single options. Whatever fails a check is reported on stderr
// and ends the process with this status, so process() returns only with values that passed. The
// application object must exist by then, and its name and version should be set, since the
// messages print them.
constexpr int ExitUsage = 2;

// Ends the program on a command line it cannot read, with a pointer to the help.
[[noreturn]] void exitWithUsageError(const QString &message)
{
    const QString program = QCoreApplication::applicationName();
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" that the user typed
    // and the message quotes is printed as it stands.
    ConsoleOutput::writeLine(stderr, QStringLiteral("%1: %2").arg(program, message));
    ConsoleOutput::writeLine(stderr, QStringLiteral("Try '%1 --help'.").arg(program));
    std::exit(ExitUsage);
}

// Joins the formats Qt can write into text such as "bmp, jpg, png". DemoWindow::screenshotFormat()
// consults the same list, so the error message offers just what the check accepts.
QString writableFormats()
{
    QStringList formats;
    const QList<QByteArray> supported = QImageWriter::supportedImageFormats();
    for (const QByteArray &format : supported)
        formats.append(QString::fromLatin1(format));
    return formats.join(QLatin1String(", "));
}

} // namespace

// Values are stored in the members as they are read, some even before their check; that does no
// harm because a failed check exits. Members of options that are not given keep their defaults or
// become empty or false.
void DemoOptions::process(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "DemoOptions",
            "Plays the host of the breadcrumb navigation bar: loads the plug-in from its own "
            "directory and displays the graphs of the installation two levels above it.\n"
            "Exits with 0 when it did what it was asked, 1 when the plug-in cannot be loaded, "
            "the screenshot or standard output cannot be written or, with --print-state, the "
            "graph cannot be displayed, 2 on usage errors."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption graph(
            QStringLiteral("graph"),
            QCoreApplication::translate("DemoOptions",
                                        "Start on <graph>, a path relative to the picture "
                                        "directory (default: the first graph of the tree)."),
            QStringLiteral("graph"));
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QCoreApplication::translate("DemoOptions",
                                        "Render the window to the image file <file> once it is "
                                        "shown, then exit. The file's suffix names the format: "
                                        "png, jpg, bmp, ppm..."),
            QStringLiteral("file"));
    const QCommandLineOption printState(
            QStringLiteral("print-state"),
            QCoreApplication::translate("DemoOptions",
                                        "Print each level the bar shows, with its menu "
                                        "entries, then exit."));
    const QCommandLineOption openMenu(
            QStringLiteral("open-menu"),
            QCoreApplication::translate("DemoOptions",
                                        "Open the menu of the bar's level <level> (0 to 3) once "
                                        "the window is shown; a screenshot then shows it."),
            QStringLiteral("level"));
    const QCommandLineOption windowSize(
            QStringLiteral("window-size"),
            QCoreApplication::translate("DemoOptions",
                                        "Open the window at <size>, given as WIDTHxHEIGHT in "
                                        "pixels (default: 1000x640)."),
            QStringLiteral("size"));
    // Must come before parse(), which reports an option it was not told of as an error.
    parser.addOptions({graph, screenshot, printState, openMenu, windowSize});

    // process() would end a command line it cannot read with the status of a failed run; it
    // handles --help-all once the command line is known to be sound. Qt's own --help and
    // --version would print the program's path as it stands.
    if (!parser.parse(app.arguments()))
        exitWithUsageError(parser.errorText());
    // Tested before the values are checked, so "--help --open-menu 9" still prints the help. With
    // --help and --version together, the help wins.
    if (parser.isSet(help)) {
        ConsoleOutput::write(stdout, parser.helpText());
        std::exit(0);
    }
    if (parser.isSet(version)) {
        ConsoleOutput::writeLine(
                stdout,
                QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                            QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    parser.process(app);
    // The parser collects arguments that are not options without complaint, so they have to be
    // refused here. The message names the first one.
    if (!parser.positionalArguments().isEmpty())
        exitWithUsageError(QCoreApplication::translate("DemoOptions", "unexpected argument '%1'")
                                   .arg(parser.positionalArguments().constFirst()));

    if (parser.isSet(openMenu)) {
        bool isNumber = false;
        // toInt() returns 0 for text that is no number, which would pass as level 0; only the flag
        // tells "abc" from "0". Without the option the member stays at -1, for no menu.
        m_openMenuLevel = parser.value(openMenu).toInt(&isNumber);
        if (!isNumber || m_openMenuLevel < 0 || m_openMenuLevel > 3)
            exitWithUsageError(
                    QCoreApplication::translate(
                            "DemoOptions", "--open-menu takes a level from 0 to 3, not \"%1\".")
                            .arg(parser.value(openMenu)));
    }

    if (parser.isSet(windowSize)) {
        const QStringList sides = parser.value(windowSize).split(QLatin1Char('x'));
        bool widthIsNumber = false;
        bool heightIsNumber = false;
        // Both flags stay false unless there are exactly two parts, so "800" and "1x2x3" are
        // refused below without being converted. "800x600" gives 800 and 600; "800x0" converts,
        // but isEmpty() refuses a side of zero or less.
        if (sides.size() == 2)
            m_windowSize
                    = QSize(sides.at(0).toInt(&widthIsNumber), sides.at(1).toInt(&heightIsNumber));
        if (!widthIsNumber || !heightIsNumber || m_windowSize.isEmpty())
            exitWithUsageError(QCoreApplication::translate(
                                       "DemoOptions",
                                       "--window-size takes WIDTHxHEIGHT in pixels, not \"%1\".")
                                       .arg(parser.value(windowSize)));
    }

    m_screenshotFile = parser.value(screenshot);
    // Checked before the window opens, so that a typo does not cost a run.
    if (parser.isSet(screenshot) && DemoWindow::screenshotFormat(m_screenshotFile).isEmpty()) {
        // Tells a name without a suffix, such as "shot", from one whose suffix has no writer.
        const QString message = QFileInfo(m_screenshotFile).suffix().isEmpty()
                ? QCoreApplication::translate("DemoOptions",
                                              "--screenshot: '%1' has no suffix to name its "
                                              "image format (%2).")
                : QCoreApplication::translate("DemoOptions",
                                              "--screenshot: the suffix of '%1' names no image "
                                              "format the demo can write (%2).");
        exitWithUsageError(message.arg(m_screenshotFile, writableFormats()));
    }

    // Empty when --graph is not given, and equally for an empty value.
    m_graph = parser.value(graph);
    m_printState = parser.isSet(printState);
}
