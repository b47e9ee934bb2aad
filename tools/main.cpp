// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// breadcrumb-check: reads an installation's navigation files as the breadcrumb bar reads them and
// reports what the bar would list, show and ignore.

#include "CFileUtil.h"
#include "ConsoleOutput.h"
#include "InstallationCheck.h"
#include "ReportPrinter.h"

#include <log4cplus/hierarchy.h>
#include <log4cplus/logger.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int ExitFindsErrors = 1;
constexpr int ExitUsage = 2;
constexpr int ExitReportNotWritten = 3;

// The message quotes the command line, which may hold any character.
int usageError(const QString &message)
{
    ConsoleOutput::writeLine(stderr, QStringLiteral("breadcrumb-check: %1").arg(message));
    ConsoleOutput::writeLine(stderr, QStringLiteral("Try 'breadcrumb-check --help'."));
    return ExitUsage;
}

// The installation that a bar in the module directory named by OVK_MODULE_DIR reads, or else
// the one that the tool is installed in (BREADCRUMB_CHECKER_TO_ROOT from its own folder).
QString defaultRoot()
{
    if (!qEnvironmentVariableIsEmpty("OVK_MODULE_DIR"))
        return QDir::cleanPath(QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir())
                               + QStringLiteral("/../.."));
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" BREADCRUMB_CHECKER_TO_ROOT));
}

// The module directory of the installation in root, where this build installs it. A bar only
// climbs two levels from it, so its last folder need not exist, but the one above it must.
void pointModelAt(const QString &root)
{
    qputenv("OVK_MODULE_DIR", (root + QStringLiteral("/" BREADCRUMB_MODULE_SUBDIR)).toUtf8());
}

// The report names every file that does not parse; the model's own log line would repeat it,
// and the tool is not to write to the host's log.
void silenceHostLog()
{
    log4cplus::Logger::getDefaultHierarchy().disableAll();
}

} // namespace

int main(int argc, char *argv[])
{
    ConsoleOutput::installMessageHandler();
    ConsoleOutput::failUnlessStandardOutputWritten("breadcrumb-check", ExitReportNotWritten);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("breadcrumb-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREADCRUMB_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "main",
            "Checks the navigation files of an installation as the breadcrumb bar reads them. "
            "Exits with 0 when the bar works with them, 1 on errors, 2 on usage errors, 3 when "
            "the report cannot be written."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption root(
            QStringLiteral("root"),
            QCoreApplication::translate("main",
                                        "Check the installation in <dir> (default: the one "
                                        "two levels above the module directory)."),
            QStringLiteral("dir"));
    const QCommandLineOption paths(
            QStringLiteral("paths"),
            QCoreApplication::translate("main",
                                        "Also print the path the bar shows for every "
                                        "node it lists."));
    parser.addOptions({root, paths});

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    // Qt's own showHelp() would print the program's path as it stands.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        ConsoleOutput::write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        ConsoleOutput::writeLine(
                stdout,
                QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                            QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'")
                                  .arg(parser.positionalArguments().constFirst()));

    QString rootDir = defaultRoot();
    if (parser.isSet(root)) {
        const QFileInfo dir(parser.value(root));
        if (!dir.isDir())
            return usageError(
                    QStringLiteral("--root: %1 is not a directory").arg(parser.value(root)));
        rootDir = QDir::cleanPath(dir.absoluteFilePath());
    }
    if (parser.isSet(root) || qEnvironmentVariableIsEmpty("OVK_MODULE_DIR"))
        pointModelAt(rootDir);

    silenceHostLog();
    const CheckReport report = InstallationCheck(rootDir).run();
    ConsoleOutput::write(stdout, ReportPrinter(report).text(parser.isSet(paths)));
    return report.count(CheckReport::Severity::Error) > 0 ? ExitFindsErrors : 0;
}
