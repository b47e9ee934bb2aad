// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "AddressSanitizerBuild.h"
#include "CInstallationFiles.h"
#include "CNavInfoManage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// AddressSanitizer keeps freed blocks in quarantine, so there the peak holds every size the
// buffer grew through: the peak then says nothing of what the reading keeps at once.
constexpr bool kPeakIsMeaningful = !kAddressSanitizerBuild;

// A counter of /proc/self/io or /proc/self/status ("rchar", "VmHWM"), or -1 where the kernel
// does not give it.
qint64 procCounter(const QString &file, const QByteArray &name)
{
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : proc.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 bytesReadSoFar()
{
    return procCounter(QStringLiteral("/proc/self/io"), "rchar");
}

qint64 peakResidentBytes()
{
    const qint64 kilobytes = procCounter(QStringLiteral("/proc/self/status"), "VmHWM");
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Makes the kernel forget the process's peak resident size, which then starts again at the
// current size; false where it cannot.
bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// A file of `size` zero bytes that takes no room on the disk.
bool writeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

// The reading of the installation's files stops at its limit: a file over it reads as a file
// that does not open, however it came to be over it, and takes no more memory than the limit.
class tst_InstallationFiles : public QObject
{
    Q_OBJECT

private slots:
    void fileOverLimitIsNotRead_data();
    void fileOverLimitIsNotRead();
    void fileAtLimitIsReadWhole();
    void modelForwardsToSafeRead();
    void fileHoldingLikelyBytesIsReadAsThem_data();
    void fileHoldingLikelyBytesIsReadAsThem();
};

void tst_InstallationFiles::fileOverLimitIsNotRead_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<qint64>("mostBytesRead");

    // The sparse file tells its size, so none of it is read.
    QTest::newRow("sparse file one byte over the limit") << true << kMiB;
    // A file of /proc tells no size: it is read up to one byte past the limit.
    QTest::newRow("link to /proc/self/pagemap, which tells no size and never ends")
            << false << CInstallationFiles::kReadLimit + 2 * kMiB;
}

void tst_InstallationFiles::fileOverLimitIsNotRead()
{
    QFETCH(bool, sparse);
    QFETCH(qint64, mostBytesRead);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("NavigationWidget.json"));
    if (sparse)
        QVERIFY(writeSparseFile(path, CInstallationFiles::kReadLimit + 1));
    else
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path));

    const bool peakKnown = resetPeakResident();
    const qint64 peakBefore = peakResidentBytes();
    const qint64 readBefore = bytesReadSoFar();
    const std::optional<QByteArray> bytes = CInstallationFiles::read(path);
    const qint64 bytesRead = bytesReadSoFar() - readBefore;
    const qint64 peakGrowth = peakResidentBytes() - peakBefore;

    QVERIFY(!bytes);
    if (readBefore >= 0)
        QVERIFY2(bytesRead <= mostBytesRead, qPrintable(QString::number(bytesRead)));
    // The room beyond the limit is for the test's own pages.
    if (kPeakIsMeaningful && peakKnown && peakBefore >= 0)
        QVERIFY2(peakGrowth <= CInstallationFiles::kReadLimit + 16 * kMiB,
                 qPrintable(QStringLiteral("peak grew by %1 MiB").arg(peakGrowth / kMiB)));
}

void tst_InstallationFiles::fileAtLimitIsReadWhole()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("NavigationWidget.json"));
    QVERIFY(writeSparseFile(path, CInstallationFiles::kReadLimit));

    const std::optional<QByteArray> bytes = CInstallationFiles::read(path);

    QVERIFY(bytes);
    QCOMPARE(qint64(bytes->size()), CInstallationFiles::kReadLimit);
    QCOMPARE(bytes->count('\0'), bytes->size());
}

void tst_InstallationFiles::modelForwardsToSafeRead()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString over = dir.filePath(QStringLiteral("over.qss"));
    const QString small = dir.filePath(QStringLiteral("small.qss"));
    QVERIFY(writeSparseFile(over, CInstallationFiles::kReadLimit + 1));
    QFile file(small);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("QToolButton { color: red; }") > 0);
    file.close();

    QVERIFY(!CNavInfoManage::readInstallationFile(over));
    QCOMPARE(CNavInfoManage::readInstallationFile(small),
             std::optional<QByteArray>("QToolButton { color: red; }"));
}

void tst_InstallationFiles::fileHoldingLikelyBytesIsReadAsThem_data()
{
    QTest::addColumn<QString>("kind"); // "file", or what stands at the path instead
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("likely");

    // Larger than the chunks the comparison reads, and not a multiple of them.
    QByteArray large(100 * 1024 + 7, 'x');
    for (int i = 0; i < large.size(); i += 97)
        large[i] = char('a' + i % 26);
    QByteArray lastByteChanged = large;
    lastByteChanged[lastByteChanged.size() - 1] = 'y';
    QByteArray firstByteChanged = large;
    firstByteChanged[0] = 'y';
    QByteArray middleChunkChanged = large;
    middleChunkChanged[70 * 1024] = 'y';

    QTest::newRow("the same bytes") << "file" << large << large;
    QTest::newRow("both empty") << "file" << QByteArray() << QByteArray();
    QTest::newRow("no likely bytes") << "file" << large << QByteArray();
    QTest::newRow("last byte differs") << "file" << lastByteChanged << large;
    QTest::newRow("first byte differs") << "file" << firstByteChanged << large;
    QTest::newRow("a byte of the third chunk differs") << "file" << middleChunkChanged << large;
    QTest::newRow("file one byte longer") << "file" << large + 'x' << large;
    QTest::newRow("file one byte shorter") << "file" << large.chopped(1) << large;
    QTest::newRow("empty file, bytes likely") << "file" << QByteArray() << large;
    QTest::newRow("missing file") << "missing" << QByteArray() << large;
    QTest::newRow("directory") << "directory" << QByteArray() << large;
    QTest::newRow("FIFO without a writer") << "fifo" << QByteArray() << large;
}

// The file's bytes, whatever the likely ones; when they are the same, the likely bytes
// themselves, so that no copy of the file is made.
void tst_InstallationFiles::fileHoldingLikelyBytesIsReadAsThem()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, likely);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("NavigationWidget.json"));
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("NavigationWidget.json")));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    const std::optional<QByteArray> bytes = CInstallationFiles::read(path, likely);

    QCOMPARE(bool(bytes), kind == QLatin1String("file"));
    if (!bytes)
        return;
    QCOMPARE(*bytes, content);
    QCOMPARE(bytes->constData() == likely.constData(), !content.isEmpty() && content == likely);
}

QTEST_GUILESS_MAIN(tst_InstallationFiles)
#include "tst_InstallationFiles.moc"
