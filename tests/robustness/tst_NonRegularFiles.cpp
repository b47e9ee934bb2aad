// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "CInstallationFiles.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "Watchdog.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QByteArray kGroups = R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1"}})";
const QByteArray kNavigation = R"({"items": [{"name": "A", "data": "a", "used": 1}]})";
const QByteArray kStyleSheet = "QToolButton { color: red; }";

const QString kNavigationFile = QStringLiteral("data/model/NavigationWidget.json");
const QString kButtonGroupFile = QStringLiteral("data/model/ButtonGroupWidget.json");
const QString kStyleSheetFile = QStringLiteral("resource/product/light/breadcrumbNav.qss");

// Long enough for a slow machine under the sanitizers, short against CTest's own timeout.
constexpr unsigned kDeadlineSeconds = 20;
// The three files of a tree together are a few hundred bytes; the rest is Qt's and the test's.
constexpr qint64 kMostBytesRead = 4 * 1024 * 1024;

enum class SpecialFile { Fifo, LinkToDevZero, Directory, LinkToPagemap, SparseOverLimit };

// What the process has read through read() and its kin so far, or -1 where the kernel does not
// tell (no /proc/self/io).
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// What a host can see of one bar made on the tree: the lines it logged, its style sheet and
// the levels it shows for the graph "a"; and how much the process read meanwhile.
struct BarOutcome
{
    QStringList logLines;
    QString styleSheet;
    QStringList shown;
    qint64 bytesRead = -1;
};

BarOutcome makeBar(const InstallationTree &tree, const QByteArray &what)
{
    BarOutcome outcome;
    const LogCapture log;
    const qint64 before = bytesReadSoFar();
    {
        const Watchdog watchdog(kDeadlineSeconds, what.constData());
        CBreadcrumbNavWidget bar(false, nullptr);
        bar.setCurrentGraph(tree.picDir() + QStringLiteral("/a"));
        outcome.styleSheet = bar.styleSheet();
        outcome.shown = BarProbe(&bar).shownLevels();
    }
    const qint64 after = bytesReadSoFar();
    if (before >= 0 && after >= 0)
        outcome.bytesRead = after - before;
    for (const LogCapture::Line &line : log.lines())
        outcome.logLines.append(line.function + QStringLiteral(": ") + line.message);
    return outcome;
}

bool placeSpecialFile(SpecialFile kind, const QString &path)
{
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::Directory:
        return QDir().mkpath(path);
    case SpecialFile::LinkToPagemap:
        return QFile::link(QStringLiteral("/proc/self/pagemap"), path);
    case SpecialFile::SparseOverLimit: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(CInstallationFiles::kReadLimit + 1);
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(SpecialFile)

// A FIFO, a device, a directory or a file over the read limit where a configuration file or the
// style sheet should be: the bar always comes back, reads nothing of it or no more than the
// limit, and behaves as it does when that file is missing.
class tst_NonRegularFiles : public QObject
{
    Q_OBJECT

private slots:
    void specialFileActsAsMissing_data();
    void specialFileActsAsMissing();
    void linkToRegularFileIsRead_data();
    void linkToRegularFileIsRead();

private:
    static bool writeAllFiles(const InstallationTree &tree);
};

bool tst_NonRegularFiles::writeAllFiles(const InstallationTree &tree)
{
    return tree.writeButtonGroups(kGroups) && tree.writeNavigation(kNavigation)
            && tree.writeStyleSheet(kStyleSheet);
}

void tst_NonRegularFiles::specialFileActsAsMissing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<qint64>("mostBytesRead");

    struct Kind
    {
        const char *what;
        SpecialFile kind;
        qint64 mostBytesRead;
    };
    // A regular file that tells no size, as those of /proc, is read up to the read limit.
    const QList<Kind> kinds{
            {"FIFO with no writer", SpecialFile::Fifo, kMostBytesRead},
            {"link to /dev/zero", SpecialFile::LinkToDevZero, kMostBytesRead},
            {"directory", SpecialFile::Directory, kMostBytesRead},
            {"link to /proc/self/pagemap", SpecialFile::LinkToPagemap,
             CInstallationFiles::kReadLimit + kMostBytesRead},
            {"sparse file over the read limit", SpecialFile::SparseOverLimit, kMostBytesRead}};
    for (const QString &file : {kNavigationFile, kButtonGroupFile, kStyleSheetFile}) {
        for (const Kind &kind : kinds) {
            const QByteArray row = QFileInfo(file).fileName().toUtf8() + " is a " + kind.what;
            QTest::newRow(row.constData()) << file << kind.kind << kind.mostBytesRead;
        }
    }
}

void tst_NonRegularFiles::specialFileActsAsMissing()
{
    QFETCH(QString, file);
    QFETCH(SpecialFile, kind);
    QFETCH(qint64, mostBytesRead);
    InstallationTree tree;
    QVERIFY(writeAllFiles(tree));
    const QString path = tree.root() + QLatin1Char('/') + file;

    QVERIFY(QFile::remove(path));
    const BarOutcome missing = makeBar(tree, "a bar with the file missing");
    QVERIFY(placeSpecialFile(kind, path));
    const BarOutcome special = makeBar(tree, QByteArray("a bar with ") + QTest::currentDataTag());

    QCOMPARE(special.logLines, missing.logLines);
    QCOMPARE(special.styleSheet, missing.styleSheet);
    QCOMPARE(special.shown, missing.shown);
    if (special.bytesRead >= 0)
        QVERIFY2(special.bytesRead < mostBytesRead,
                 qPrintable(QStringLiteral("%1 bytes read").arg(special.bytesRead)));
}

void tst_NonRegularFiles::linkToRegularFileIsRead_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("navigation file") << kNavigationFile;
    QTest::newRow("button-group file") << kButtonGroupFile;
    QTest::newRow("style sheet") << kStyleSheetFile;
}

void tst_NonRegularFiles::linkToRegularFileIsRead()
{
    QFETCH(QString, file);
    InstallationTree tree;
    QVERIFY(writeAllFiles(tree));
    const BarOutcome regular = makeBar(tree, "a bar on regular files");
    QCOMPARE(regular.shown, (QStringList{"G", "A"}));
    QCOMPARE(regular.styleSheet, QString::fromLatin1(kStyleSheet));

    const QString path = tree.root() + QLatin1Char('/') + file;
    const QString target = tree.root() + QStringLiteral("/elsewhere/") + QFileInfo(file).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QVERIFY(QFile::rename(path, target));
    QVERIFY(QFile::link(target, path));
    const BarOutcome linked = makeBar(tree, "a bar on a link to a regular file");

    QCOMPARE(linked.logLines, regular.logLines);
    QCOMPARE(linked.styleSheet, regular.styleSheet);
    QCOMPARE(linked.shown, regular.shown);
}

QTEST_MAIN(tst_NonRegularFiles)
#include "tst_NonRegularFiles.moc"
