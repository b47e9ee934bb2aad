// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// breadcrumb-demo: a host program for the breadcrumb navigation bar plug-in.

#include "ConsoleOutput.h"
#include "DemoOptions.h"
#include "DemoWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr int ExitFailure = 1;

// The installation the bar reads is found from the module directory that the host's utility
// library reports; the demo follows the same rule so that both agree on it.
QString moduleDir()
{
    const QString configured = qEnvironmentVariable("OVK_MODULE_DIR");
    return configured.isEmpty() ? QCoreApplication::applicationDirPath() : configured;
}

QString pluginFile()
{
    return QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("libbreadcrumbnav.so"));
}

bool isInteractive(const DemoOptions &options)
{
    const QString platform = QGuiApplication::platformName();
    return !options.printState() && options.screenshotFile().isEmpty()
            && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Once the event loop runs, the window has been laid out and painted at its real size.
void scheduleScreenshot(QApplication &app, DemoWindow &window, const QString &filePath)
{
    QTimer::singleShot(0, &window, [&app, &window, filePath]() {
        QString error;
        if (!window.saveScreenshot(filePath, &error)) {
            ConsoleOutput::writeLine(stderr, QStringLiteral("breadcrumb-demo: %1").arg(error));
            app.exit(ExitFailure);
            return;
        }
        ConsoleOutput::writeLine(
                stdout,
                QCoreApplication::translate("main", "Screenshot of the %1x%2 window written to %3")
                        .arg(QString::number(window.width()), QString::number(window.height()),
                             QDir::toNativeSeparators(QFileInfo(filePath).absoluteFilePath())));
        app.exit(0);
    });
}

// A level's menu runs its own event loop until it closes; whatever is scheduled after this
// (a screenshot) happens while it is open.
void scheduleOpenMenu(DemoWindow &window, int level)
{
    QTimer::singleShot(0, &window, [&window, level]() {
        if (!window.openLevelMenu(level))
            ConsoleOutput::writeLine(stderr,
                                     QCoreApplication::translate(
                                             "main", "breadcrumb-demo: the bar shows no level %1.")
                                             .arg(level));
    });
}

// Qt's offscreen platform has no window system to hand a window's size limits, stacking or
// keyboard grab to, and warns each time the demo's window or a level's menu asks for one. Those
// warnings say nothing about the demo and read like failures, so on that platform exactly these
// messages are dropped; every other message reaches the previous handler as before.
QtMessageHandler previousMessageHandler = nullptr;

void dropOffscreenLimitations(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    static const QStringList limitations{
            QStringLiteral("This plugin does not support propagateSizeHints()"),
            QStringLiteral("This plugin does not support raise()"),
            QStringLiteral("This plugin does not support grabbing the keyboard")};
    if (type == QtWarningMsg && limitations.contains(message))
        return;
    previousMessageHandler(type, context, message);
}

void quietenOffscreenPlatform()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        previousMessageHandler = qInstallMessageHandler(dropOffscreenLimitations);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the application, whose platform plug-in may already have something to say.
    ConsoleOutput::installMessageHandler();
    ConsoleOutput::failUnlessStandardOutputWritten("breadcrumb-demo", ExitFailure);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("breadcrumb-demo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Breadcrumb demo"));
    QApplication::setApplicationVersion(QStringLiteral(BREADCRUMB_VERSION));
    quietenOffscreenPlatform();

    DemoOptions options;
    options.process(app);

    DemoWindow window(pluginFile(), moduleDir());
    if (!window.hasBar()) {
        ConsoleOutput::writeLine(stderr,
                                 QStringLiteral("breadcrumb-demo: %1").arg(window.errorString()));
        if (isInteractive(options))
            QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                                  window.errorString());
        return ExitFailure;
    }

    const bool shown = options.graph().isEmpty() ? window.openFirstGraph()
                                                 : window.openGraph(options.graph());
    // Without a window to look at, say on the terminal what the window would show.
    if (!shown && !isInteractive(options))
        ConsoleOutput::writeLine(stderr,
                                 QStringLiteral("breadcrumb-demo: %1").arg(window.graphProblem()));

    // A script reads the state from standard output and learns from the status whether the
    // graph is on display; the reason went to standard error above.
    const int stateStatus = options.printState() && !shown ? ExitFailure : 0;
    if (options.printState()) {
        ConsoleOutput::write(stdout, window.stateText());
        if (options.screenshotFile().isEmpty())
            return stateStatus;
    }

    if (options.windowSize().isValid())
        window.resize(options.windowSize());
    window.show();
    if (options.openMenuLevel() >= 0)
        scheduleOpenMenu(window, options.openMenuLevel());
    if (!options.screenshotFile().isEmpty())
        scheduleScreenshot(app, window, options.screenshotFile());
    const int status = app.exec();
    return status != 0 ? status : stateStatus;
}
