#include "DemoOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the program as QCommandLineParser does for a command line it cannot read.
[[noreturn]] void exitWithError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    std::exit(EXIT_FAILURE);
}

} // namespace

void DemoOptions::process(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "DemoOptions",
            "Plays the host of the breadcrumb navigation bar: loads the plug-in from its own "
            "directory and displays the graphs of the installation two levels above it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption graph(
            QStringLiteral("graph"),
            QCoreApplication::translate("DemoOptions",
                                        "Start on <graph>, a path relative to the picture "
                                        "directory (default: the first graph of the tree)."),
            QStringLiteral("graph"));
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QCoreApplication::translate("DemoOptions",
                                        "Render the window to the PNG file <file> once it is "
                                        "shown, then exit."),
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
    parser.addOptions({graph, screenshot, printState, openMenu, windowSize});
    parser.process(app);

    if (parser.isSet(openMenu)) {
        bool isNumber = false;
        m_openMenuLevel = parser.value(openMenu).toInt(&isNumber);
        if (!isNumber || m_openMenuLevel < 0 || m_openMenuLevel > 3)
            exitWithError(
                    QCoreApplication::translate(
                            "DemoOptions", "--open-menu takes a level from 0 to 3, not \"%1\".")
                            .arg(parser.value(openMenu)));
    }

    if (parser.isSet(windowSize)) {
        const QStringList sides = parser.value(windowSize).split(QLatin1Char('x'));
        bool widthIsNumber = false;
        bool heightIsNumber = false;
        if (sides.size() == 2)
            m_windowSize
                    = QSize(sides.at(0).toInt(&widthIsNumber), sides.at(1).toInt(&heightIsNumber));
        if (!widthIsNumber || !heightIsNumber || m_windowSize.isEmpty())
            exitWithError(QCoreApplication::translate(
                                  "DemoOptions",
                                  "--window-size takes WIDTHxHEIGHT in pixels, not \"%1\".")
                                  .arg(parser.value(windowSize)));
    }

    m_graph = parser.value(graph);
    m_screenshotFile = parser.value(screenshot);
    m_printState = parser.isSet(printState);
}
