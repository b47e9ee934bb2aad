// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "EnvironmentGuard.h"
#include "HostLogger.h"
#include "LogCapture.h"
#include "StandardErrorCapture.h"

#include <log4cplus/consoleappender.h>
#include <log4cplus/loggingmacros.h>

#include <QtTest>

// The stand-in logging library in a host that configured no logging of its own: the first call
// gives the root logger a console appender on standard error, and nothing else changes.
class tst_HostLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rootGetsOneConsoleAppender();
    void okFollowsTheDisableSwitch_data();
    void okFollowsTheDisableSwitch();
    void alwaysTheSameOvkLogger();
    void linesReachAnAppenderOfTheLogger();
    void consoleAppenderWritesToStandardError();
    void laterCallsLeaveTheRootAlone();

private:
    // The root logger's appenders before the first getLogger() call. That moment comes once per
    // process, so the list is kept for rootGetsOneConsoleAppender().
    log4cplus::SharedAppenderPtrList m_rootAppendersBefore;
};

// Qt Test runs this ahead of the other slots, so the snapshot precedes the first getLogger() call.
// With the two steps swapped, the list would already hold the console appender and
// rootGetsOneConsoleAppender() would fail.
void tst_HostLogger::initTestCase()
{
    m_rootAppendersBefore = log4cplus::Logger::getRoot().getAllAppenders();
    bool ok = false;
    ovk_public::getLogger(ok);
}

void tst_HostLogger::rootGetsOneConsoleAppender()
{
    QVERIFY2(m_rootAppendersBefore.empty(), "log4cplus starts without appenders");
    const log4cplus::SharedAppenderPtrList appenders
            = log4cplus::Logger::getRoot().getAllAppenders();
    QCOMPARE(appenders.size(), std::size_t(1));
    // The cast gives null for another kind of appender, which fails the check.
    QVERIFY(dynamic_cast<log4cplus::ConsoleAppender *>(appenders.front().get()));
    bool ok = false;
    // The appender belongs to the root alone. Events on ovk also travel up to the root, so a
    // console appender on both would print each line twice.
    QVERIFY(ovk_public::getLogger(ok).getAllAppenders().empty());
}

// Just the exact text 1 makes ok false. The row with 10 rules out a prefix match, and the row with
// true rules out reading the value as a boolean word.
void tst_HostLogger::okFollowsTheDisableSwitch_data()
{
    QTest::addColumn<bool>("setVariable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("switch unset") << false << QByteArray() << true;
    QTest::newRow("switch 1 disables") << true << QByteArray("1") << false;
    QTest::newRow("switch 0") << true << QByteArray("0") << true;
    QTest::newRow("switch empty") << true << QByteArray() << true;
    QTest::newRow("switch 10") << true << QByteArray("10") << true;
    QTest::newRow("switch true") << true << QByteArray("true") << true;
}

void tst_HostLogger::okFollowsTheDisableSwitch()
{
    QFETCH(bool, setVariable);
    QFETCH(QByteArray, value);
    QFETCH(bool, ok);
    const EnvironmentGuard disableSwitch("OVK_LOGGER_DISABLED");
    if (setVariable)
        disableSwitch.set(value);
    else
        disableSwitch.unset();

    // Starts as false, the opposite of what five of the six rows expect, so a call that left the
    // flag untouched would fail in those.
    bool answer = false;
    log4cplus::Logger &logger = ovk_public::getLogger(answer);

    QCOMPARE(answer, ok);
    // Usable either way: a caller that ignores the flag still gets a real logger.
    QCOMPARE(QString::fromStdString(logger.getName()), QStringLiteral("ovk"));
    QVERIFY(logger.isEnabledFor(log4cplus::ERROR_LOG_LEVEL));
}

void tst_HostLogger::alwaysTheSameOvkLogger()
{
    bool ok = false;
    log4cplus::Logger &first = ovk_public::getLogger(ok);
    const EnvironmentGuard disabled("OVK_LOGGER_DISABLED", "1");
    log4cplus::Logger &second = ovk_public::getLogger(ok);

    // Compares addresses because a log4cplus Logger is a handle: two separate objects can stand
    // for one logger, and their names would not tell them apart. The second call is made with the
    // switch at 1, so disabling must not change the object either.
    QCOMPARE(&second, &first);
    // The logger of that name in the host's hierarchy, not a copy outside it.
    const LogCapture hostSide(log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk")));
    // Logged through the returned reference and read through a handle fetched by name, so the line
    // arrives if both lead to the same logger. The switch is still 1 here: it changes the flag,
    // not the logging.
    LOG4CPLUS_ERROR(second, "through the returned logger");
    QCOMPARE(hostSide.messages(), QStringList{QStringLiteral("through the returned logger")});
}

void tst_HostLogger::linesReachAnAppenderOfTheLogger()
{
    bool ok = false;
    log4cplus::Logger &logger = ovk_public::getLogger(ok);
    QVERIFY(ok);
    const LogCapture capture(logger);
    // Text outside ASCII, passed to %s as UTF-8 bytes, shows that formatting and capture keep the
    // encoding intact.
    const QByteArray utf8Text = QString::fromUtf16(u"\u00e9t\u00e9 \u6a21").toUtf8();

    LOG4CPLUS_ERROR_FMT(logger, "CJsonReader error: %d, string: %s", 5, utf8Text.constData());
    LOG4CPLUS_WARN(logger, "a warning");

    const QList<LogCapture::Line> lines = capture.lines();
    // Leaves the function on a mismatch, so at(0) and at(1) below are not reached with a shorter
    // list.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).level, int(log4cplus::ERROR_LOG_LEVEL));
    QCOMPARE(lines.at(0).logger, QStringLiteral("ovk"));
    QCOMPARE(lines.at(0).message,
             QStringLiteral("CJsonReader error: 5, string: ") + QString::fromUtf8(utf8Text));
    // The logging macros expand in this file, so the event carries this file's name and not one
    // from the library.
    QCOMPARE(lines.at(0).file, QStringLiteral(__FILE__));
    QCOMPARE(lines.at(1).level, int(log4cplus::WARN_LOG_LEVEL));
    QCOMPARE(lines.at(1).message, QStringLiteral("a warning"));
}

void tst_HostLogger::consoleAppenderWritesToStandardError()
{
    bool ok = false;
    log4cplus::Logger &logger = ovk_public::getLogger(ok);
    QByteArray printed;
    {
        // The block ends the redirection before the checks run. The text has to be fetched inside
        // it, because the temporary file goes away with this object.
        StandardErrorCapture standardError;
        QVERIFY(standardError.isActive());
        LOG4CPLUS_ERROR(logger, "seen on the console");
        printed = standardError.text();
    }

    QVERIFY2(printed.contains("seen on the console"), printed.constData());
    QVERIFY2(printed.contains("ERROR"), printed.constData());
    QVERIFY2(printed.contains("ovk"), printed.constData());
    // One event must give one line; a second console appender would raise the count to 2.
    QCOMPARE(printed.count('\n'), 1);
}

void tst_HostLogger::laterCallsLeaveTheRootAlone()
{
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    // A list of shared pointers, so the appenders outlive removeAllAppenders() and can be added
    // again below.
    const log4cplus::SharedAppenderPtrList console = root.getAllAppenders();
    bool ok = false;
    ovk_public::getLogger(ok);
    ovk_public::getLogger(ok);
    // Compares the pointers in order, so an appender swapped for a new one of the same kind would
    // be noticed too.
    QVERIFY(root.getAllAppenders() == console);

    // A host that removes the appender later has made its choice: it is not put back.
    root.removeAllAppenders();
    ovk_public::getLogger(ok);
    // Stored first and checked after the loop. A failing QVERIFY returns at once, which would
    // leave the root without its appenders for the rest of the process.
    const bool rootStayedEmpty = root.getAllAppenders().empty();
    for (const log4cplus::SharedAppenderPtr &appender : console)
        root.addAppender(appender);
    QVERIFY(rootStayedEmpty);
}

QTEST_GUILESS_MAIN(tst_HostLogger)
#include "tst_HostLogger.moc"
