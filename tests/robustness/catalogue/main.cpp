// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// robustness-host: a host program for trying the bar on hostile and unusual installations. It
// loads the plug-in with QPluginLoader, makes bars as a host does, shows graphs on them by name
// through the meta-object, and prints what the bars show and how long each step took. The
// installation is the one that OVK_MODULE_DIR points into; catalogue.sh makes the inputs.

#include "CPluginWidgetInterface.h"

#include <log4cplus/configurator.h>
#include <log4cplus/logger.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMap>
#include <QMenu>
#include <QPluginLoader>
#include <QTextStream>
#include <QToolButton>
#include <QWidget>

#include <sstream>

namespace {

// shownPath() looks for button_0 up to button_3, so a level with a higher number would not appear
// in the printed path.
constexpr int LevelCount = 4;

// The stream is made at the first call and shared by everything that prints results. It buffers,
// so main() flushes it before returning.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The host's own log4cplus set-up: every line at INFO and above to `file`.
void configureLog4cplus(const QString &file)
{
    // The text is one properties file held in memory, with the file name pasted in as it was
    // given. The "host: " in the pattern marks the lines that were written through this set-up.
    std::istringstream properties(
            "log4cplus.rootLogger=INFO, host\n"
            "log4cplus.appender.host=log4cplus::FileAppender\n"
            "log4cplus.appender.host.File="
            + file.toStdString()
            + "\n"
              "log4cplus.appender.host.layout=log4cplus::PatternLayout\n"
              "log4cplus.appender.host.layout.ConversionPattern=host: %m%n\n");
    log4cplus::PropertyConfigurator configurator(properties);
    configurator.configure();
}

// Control characters written as \xNN, so that every result stays on its line.
QString printable(const QString &text)
{
    // A tab, for example, becomes \x09: two hexadecimal digits, padded with a zero. Characters
    // from 0x80 up pass unchanged.
    QString result;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

// The search goes through all descendants of the bar, not just its direct children, and gives null
// when none has that object name.
QToolButton *levelButton(const QWidget *bar, int level)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
}

// The width the bar asks of a layout once shown: the levels get their least widths only then.
int shownMinimumWidth(QWidget &window, QWidget *bar)
{
    // The pending events have to run between showing and measuring, or the hint would be read
    // before the levels had settled. The window is hidden again, so the next graph is timed on a
    // hidden bar as before.
    window.show();
    QCoreApplication::processEvents();
    const int width = bar->minimumSizeHint().width();
    window.hide();
    return width;
}

// "G > A > B [1, 3, 2]": the shown levels and the number of entries in each one's menu.
QString shownPath(const QWidget *bar)
{
    QStringList names;
    QStringList entries;
    for (int level = 0; level < LevelCount; ++level) {
        // A style sheet may have renamed the level (qproperty-objectName).
        const QToolButton *button = levelButton(bar, level);
        // isVisibleTo() asks whether the level would show if the bar did. The window is usually
        // hidden here, and isVisible() would then be false for every level.
        if (!button || !button->isVisibleTo(bar))
            continue;
        // As the user reads it: the bar doubles every "&" so that it shows literally.
        QString name = printable(button->text()).replace(QLatin1String("&&"), QLatin1String("&"));
        // A name of 100 characters is printed as its first 40 and "... (100 characters)". The
        // length is taken after escaping, so a tab counts as four.
        if (name.size() > 60)
            name = name.left(40) + QStringLiteral("... (%1 characters)").arg(name.size());
        // Both lists grow together, so the n-th number in the brackets belongs to the n-th name
        // even when levels in between are skipped.
        names.append(name);
        entries.append(QString::number(button->menu()->actions().size()));
    }
    if (names.isEmpty())
        return QStringLiteral("(nothing shown)");
    return names.join(QStringLiteral(" > ")) + QStringLiteral(" [")
            + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The call goes by method name and argument types, so the host needs no header of the bar's class.
// Bar and caller live in one thread, so it has finished on return, which the timings rely on.
// False means that no matching method was found.
bool showGraph(QWidget *bar, const QString &graph, const QString &name)
{
    return QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, graph),
                                     Q_ARG(QString, name));
}

// Nanoseconds keep the fraction that a short call needs: 1,500,000 ns gives 1.5, where elapsed()
// would give 1.
double milliseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

// The steps run in a fixed order, whatever the order of the options: logging, loading, making
// bars, graphs on the last bar, its menu, the tally over all bars. Later steps therefore start
// from what earlier ones left on the bars.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Makes bars on the installation that OVK_MODULE_DIR points into."));
    parser.addHelpOption();
    // Not "--plugin": QGuiApplication takes that one for its own generic plug-ins.
    const QCommandLineOption pluginOption(
            QStringLiteral("plugin-file"), QStringLiteral("the plug-in file"),
            QStringLiteral("file"), QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    const QCommandLineOption barsOption(QStringLiteral("bars"), QStringLiteral("bars to make"),
                                        QStringLiteral("n"), QStringLiteral("1"));
    // The option may be given several times; the graphs are then shown in the order given.
    const QCommandLineOption graphOption(QStringLiteral("graph"),
                                         QStringLiteral("a graph path to show on the last bar"),
                                         QStringLiteral("path"));
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("the node name given with every graph"),
                                        QStringLiteral("name"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"),
                                          QStringLiteral("show each graph this many times"),
                                          QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption tallyOption(
            QStringLiteral("tally"),
            QStringLiteral("show the first graph on every bar and count what they show"));
    const QCommandLineOption openMenuOption(
            QStringLiteral("open-menu"),
            QStringLiteral("open the menu of this level of the last bar once, then rebuild it"),
            QStringLiteral("level"));
    const QCommandLineOption logBeforeOption(
            QStringLiteral("log4cplus-before"),
            QStringLiteral("configure log4cplus, logging to file, before the first bar"),
            QStringLiteral("file"));
    const QCommandLineOption logAfterOption(
            QStringLiteral("log4cplus-after"),
            QStringLiteral("configure log4cplus, logging to file, after the first bar"),
            QStringLiteral("file"));
    parser.addOptions({pluginOption, barsOption, graphOption, nameOption, repeatOption, tallyOption,
                       openMenuOption, logBeforeOption, logAfterOption});
    // This call ends the program itself after --help or an unknown option.
    parser.process(app);

    // Configured before the plug-in is loaded, so log4cplus is already set up when the library's
    // own start-up code runs.
    if (parser.isSet(logBeforeOption))
        configureLog4cplus(parser.value(logBeforeOption));

    QPluginLoader loader(parser.value(pluginOption));
    // instance() loads the library and gives null when that fails. The cast passes null on and
    // also gives null for a plug-in without this interface, so one check covers both.
    auto *factory = qobject_cast<CPluginWidgetInterface *>(loader.instance());
    if (!factory) {
        QTextStream(stderr) << "robustness-host: " << loader.errorString() << '\n';
        return 1;
    }

    QWidget window;
    QList<QWidget *> bars;
    // Text that is no number converts to 0, so "abc", "0" and "-3" all make one bar. At least one
    // is needed for bars.last() and for the division by barCount.
    const int barCount = qMax(1, parser.value(barsOption).toInt());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < barCount; ++i) {
        QWidget *bar = nullptr;
        QObject *object = nullptr;
        // The bar comes back through the third argument; the object from the fourth is not used
        // further.
        factory->createWidget(&window, true, &bar, &object, QVector<void *>());
        bars.append(bar);
        // The remaining bars are made under the new configuration. The set-up runs while the timer
        // does, so it counts towards the making time.
        if (i == 0 && parser.isSet(logAfterOption))
            configureLog4cplus(parser.value(logAfterOption));
    }
    const double making = milliseconds(timer);
    out() << QStringLiteral("bars: %1, made in %2 ms (%3 ms each)\n")
                     .arg(barCount)
                     .arg(making, 0, 'f', 1)
                     .arg(making / barCount, 0, 'f', 3);
    // This is the bar's own style sheet. Its text is printed only up to 80 characters, with line
    // breaks as \x0a; the size is counted before that escaping.
    const QString styleSheet = bars.last()->styleSheet();
    out() << QStringLiteral("style sheet: %1 characters").arg(styleSheet.size());
    if (styleSheet.size() <= 80)
        out() << QStringLiteral(": \"%1\"").arg(printable(styleSheet));
    out() << '\n';

    const QString name = parser.value(nameOption);
    const int repeat = qMax(1, parser.value(repeatOption).toInt());
    QWidget *bar = bars.last();
    for (const QString &graph : parser.values(graphOption)) {
        // Only the calls are timed, and their mean is taken before the path is read and the window
        // shown for measuring. With --repeat 4, 10 ms in all prints as 2.500 ms a call.
        timer.restart();
        for (int i = 0; i < repeat; ++i)
            showGraph(bar, graph, name);
        const double perCall = milliseconds(timer) / repeat;
        // A graph path of more than 80 characters is printed as its first 60 and "...".
        out() << QStringLiteral("graph %1: %2 (%3 ms a call; the bar needs %4 px)\n")
                         .arg(graph.size() > 80 ? graph.left(60) + QStringLiteral("...") : graph,
                              shownPath(bar))
                         .arg(perCall, 0, 'f', 3)
                         .arg(shownMinimumWidth(window, bar));
    }

    if (parser.isSet(openMenuOption) && !parser.values(graphOption).isEmpty()) {
        QMenu *menu = levelButton(bar, parser.value(openMenuOption).toInt())->menu();
        window.show();
        timer.restart();
        // popup() returns at once, where exec() would wait for a choice. The opening time covers
        // it and the events handled right after.
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        const double opening = milliseconds(timer);
        menu->hide();
        timer.restart();
        // Showing the last graph again, with the menu closed, is the rebuild that is timed here.
        // The entries are counted after it.
        showGraph(bar, parser.values(graphOption).last(), name);
        out() << QStringLiteral("menu of %1 entries: opened in %2 ms, rebuilt after in %3 ms\n")
                         .arg(menu->actions().size())
                         .arg(opening, 0, 'f', 1)
                         .arg(milliseconds(timer), 0, 'f', 1);
    }

    // Bars that show the same path share a line, so full agreement prints just one. The map sorts
    // by path, which keeps the order of the lines the same from run to run.
    if (parser.isSet(tallyOption) && !parser.values(graphOption).isEmpty()) {
        QMap<QString, int> tally;
        for (QWidget *each : qAsConst(bars)) {
            showGraph(each, parser.values(graphOption).first(), name);
            ++tally[shownPath(each)];
        }
        for (auto it = tally.cbegin(); it != tally.cend(); ++it)
            out() << QStringLiteral("  %1 bars: %2\n").arg(it.value()).arg(it.key());
    }
    out().flush();
    return 0;
}
