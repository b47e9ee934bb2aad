// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "InstallationTree.h"
#include "ObjectCensus.h"
#include "PopupWatchdog.h"
#include "StressHost.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

constexpr int StepsPerSeed = 60;

QByteArray sampleStyleSheet()
{
    QFile file(QStringLiteral(BREADCRUMB_SAMPLE_STYLE_SHEET));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The plug-in's bars in the hands of a host and a user who do at random, from fixed seeds, what
// hosts and users do (StressHost). Whatever the order, the host stays up, every choice is
// reported once, and nothing of the plug-in outlives the bars.
class tst_HostStress : public QObject
{
    Q_OBJECT

private slots:
    void randomHost_data();
    void randomHost();
};

void tst_HostStress::randomHost_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {39u, 74u})
        QTest::addRow("seed %u", seed) << seed;
    // BREADCRUMB_STRESS_SEEDS=<first>,<count> adds that many seeds from the first, for a longer
    // search than a test run affords.
    const QList<QByteArray> more = qgetenv("BREADCRUMB_STRESS_SEEDS").split(',');
    const quint32 first = more.value(0).toUInt();
    const quint32 count = more.value(1).toUInt();
    for (quint32 seed = first; seed < first + count; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void tst_HostStress::randomHost()
{
    QFETCH(quint32, seed);
    const ObjectCensus census;
    QVERIFY(census.isActive());
    const InstallationTree tree;
    QVERIFY(tree.isValid());
    {
        // A loop that the driver failed to close is closed after a while, not held open for ever.
        const PopupWatchdog watchdog(30000);
        StressHost host(seed, tree, sampleStyleSheet());
        QVERIFY2(host.loadError().isEmpty(), qPrintable(host.loadError()));
        for (int step = 0; step < StepsPerSeed && host.failure().isEmpty(); ++step)
            host.step();
        host.tearDown();
        QVERIFY2(host.failure().isEmpty(), qPrintable(host.failure()));
        qInfo("%d reports; %d of %d choices reported once", host.reports(), host.reportedChoices(),
              host.expectedChoices());
    }
    QCOMPARE(census.liveCount("CBreadcrumbNavWidget"), 0);
    QCOMPARE(census.liveCount("CNavInfoManage"), 0);
    QCOMPARE(census.liveCount("QMenu"), 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QTEST_MAIN(tst_HostStress)
#include "tst_HostStress.moc"
