// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "HostLogger.h"
#include "LogCapture.h"
#include "StandardErrorCapture.h"

#include <log4cplus/loggingmacros.h>

#include <QtTest>

#include <memory>

// The stand-in logging library in a host that configured log4cplus before the first call: the
// host's appenders and thresholds stay exactly as the host made them.
class tst_HostLoggerConfiguredHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hostConfigurationIsKept();
    void linesGoWhereTheHostSendsThem();

private:
    // Plays the host's appender on the root logger. It is a member so that it lives from
    // initTestCase() through the test slots.
    std::unique_ptr<LogCapture> m_hostAppender;
    log4cplus::SharedAppenderPtrList m_rootAppendersBefore;
};

void tst_HostLoggerConfiguredHost::initTestCase()
{
    // The host's own set-up, made before the plug-in asks for the logger.
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    m_hostAppender = std::make_unique<LogCapture>(root);
    // The two levels differ so that the thresholds can be told apart: a warning satisfies the root
    // but not ovk, which asks for ERROR.
    root.setLogLevel(log4cplus::WARN_LOG_LEVEL);
    log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk")).setLogLevel(log4cplus::ERROR_LOG_LEVEL);
    m_rootAppendersBefore = root.getAllAppenders();
    QCOMPARE(m_rootAppendersBefore.size(), std::size_t(1));

    bool ok = false;
    // The first call, made after the whole set-up; made earlier, it would meet a root logger
    // without appenders.
    ovk_public::getLogger(ok);
    QVERIFY(ok);
}

void tst_HostLoggerConfiguredHost::cleanupTestCase()
{
    m_hostAppender.reset();
}

void tst_HostLoggerConfiguredHost::hostConfigurationIsKept()
{
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    QVERIFY(root.getAllAppenders() == m_rootAppendersBefore);
    QCOMPARE(root.getLogLevel(), log4cplus::WARN_LOG_LEVEL);

    bool ok = false;
    log4cplus::Logger &logger = ovk_public::getLogger(ok);
    QCOMPARE(logger.getLogLevel(), log4cplus::ERROR_LOG_LEVEL);
    QVERIFY(logger.getAllAppenders().empty());
    // Without additivity, events on ovk would no longer travel up to the host's appender on the
    // root.
    QVERIFY(logger.getAdditivity());
}

void tst_HostLoggerConfiguredHost::linesGoWhereTheHostSendsThem()
{
    bool ok = false;
    log4cplus::Logger &logger = ovk_public::getLogger(ok);
    // The comparison below covers the whole list, so lines captured earlier have to go first.
    m_hostAppender->clear();
    QByteArray printed;
    {
        StandardErrorCapture standardError;
        QVERIFY(standardError.isActive());
        LOG4CPLUS_ERROR(logger, "for the host");
        // Dropped at ovk, whose level is ERROR, although the root's own level of WARN would admit
        // it.
        LOG4CPLUS_WARN(logger, "below the host's threshold for ovk");
        printed = standardError.text();
    }

    QCOMPARE(m_hostAppender->messages(), QStringList{QStringLiteral("for the host")});
    // Nothing on standard error means that no console appender was added beside the host's.
    QVERIFY2(printed.isEmpty(), printed.constData());
}

QTEST_GUILESS_MAIN(tst_HostLoggerConfiguredHost)
#include "tst_HostLoggerConfiguredHost.moc"
