// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "FlippingFifo.h"
#include "InstallationCheck.h"
#include "InstallationTree.h"
#include "ModuleFolderCheck.h"
#include "ReportLines.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// A fixed build instead of ModuleFolderCheck::thisBuild(), so that the expected texts hold on
// whatever machine the test is compiled. The fields are the module folder below the root, the
// platform and the plug-in's file name. The platform repeats the part of the folder after "bin/",
// which the check needs before it can read other folder names as platforms.
const ModuleFolderCheck::Build kBuild{"bin/linux-x86_64", "linux-x86_64", "libbreadcrumbnav.so"};

// The start of an ELF file: class, byte order and machine are what the check compares.
QByteArray elfHeader(char elfClass, quint16 machine)
{
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // the "E" would become part of "\x7f".
    QByteArray header("\x7f"
                      "ELF",
                      4);
    // 2 stands for a 64-bit file and 1 for a 32-bit one, as ELF defines them.
    header += elfClass;
    header += '\x01'; // little-endian
    // These twelve bytes fill the rest of the identification and the file type. With the six
    // before them they put the machine at offset 18, where ELF has it.
    header += QByteArray(12, '\0');
    // Low byte first, to agree with the byte order given above: 183 is 0x00b7 and is written as b7
    // 00.
    header += static_cast<char>(machine & 0xff);
    header += static_cast<char>(machine >> 8);
    // 20 bytes so far and 44 more give 64, the size of a 64-bit ELF header. A 32-bit one has 52,
    // so the length does for both classes.
    return header + QByteArray(44, '\0');
}

} // namespace

// Which module folders of an installation breadcrumb-check holds against the platform of its
// build, checked on trees built for each case.
class tst_ModuleFolderCheck : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void installationCheckReportsThem();
    void pluginFlippingToFifo();
};

// A plug-in is "path: machine": "x86-64" or "aarch64" (an ELF header of that machine), or
// "text" (no ELF file) or "fifo" (a FIFO with no writer). The check's own binary is an x86-64 one.
void tst_ModuleFolderCheck::findings_data()
{
    QTest::addColumn<QString>("moduleSubdir"); // of the build
    QTest::addColumn<QString>("moduleDir"); // from which the bar reads, below the root
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QStringList>("expected");

    // Expected when the bar's own module folder bears another platform's name. %1 is the folder
    // below the root and %2 its last part.
    const QString inUse = "%1: warning: named for the platform \"%2\", but the bar reads this "
                          "installation from it with this build, which is for \"linux-x86_64\" "
                          "and belongs in bin/linux-x86_64";
    // Expected when a folder that the bar does not read from holds a plug-in whose header matches
    // the check's own binary.
    const QString holding = "%1: warning: named for the platform \"%2\", but its "
                            "libbreadcrumbnav.so is built for the same machine as this build for "
                            "\"linux-x86_64\", which belongs in bin/linux-x86_64";
    QTest::newRow("the build's own module folder")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-x86_64/libbreadcrumbnav.so: x86-64"} << QStringList();
    // No plug-in is written here: the folder's name alone brings the warning.
    QTest::newRow("bar reading from a folder of another platform")
            << kBuild.moduleSubdir << "bin/linux-aarch64" << QStringList()
            << QStringList{inUse.arg("bin/linux-aarch64", "linux-aarch64")};
    // The plug-ins are listed with win64 first and the findings expected with linux-aarch64 first,
    // so the order has to come from the check and not from the creation of the folders.
    QTest::newRow("plug-ins of this machine in folders of other platforms, in sorted order")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/win64/libbreadcrumbnav.so: x86-64",
                           "bin/linux-aarch64/libbreadcrumbnav.so: x86-64",
                           "bin/linux-x86_64/libbreadcrumbnav.so: x86-64"}
            << QStringList{holding.arg("bin/linux-aarch64", "linux-aarch64"),
                           holding.arg("bin/win64", "win64")};
    // One header differs from the own binary in its machine, 183 against 62, the other in its
    // class as well, so neither plug-in could be loaded by this build's bar.
    QTest::newRow("another platform's folder with its own build")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-aarch64/libbreadcrumbnav.so: aarch64",
                           "bin/linux-x86/libbreadcrumbnav.so: x86-32"}
            << QStringList();
    // Each file meets one condition and misses the other: the first has a matching header under
    // another file name, the second has the right name but no ELF header.
    QTest::newRow("another platform's folder with files that are not this plug-in")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/win64/breadcrumbnav.dll: x86-64",
                           "bin/linux-aarch64/libbreadcrumbnav.so: text"}
            << QStringList();
    // Opening a FIFO for reading blocks until a writer comes, so a check that simply opened the
    // file would hang here.
    QTest::newRow("a FIFO in the plug-in's place, which is not waited on")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-aarch64/libbreadcrumbnav.so: fifo"} << QStringList();
    // Both Qt builds in one installation, laid out as the install refusal and the integration
    // guide name it.
    QTest::newRow("the other Qt's build beside this one, in its own folder")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-x86_64/libbreadcrumbnav.so: x86-64",
                           "bin/linux-x86_64-qt6/libbreadcrumbnav.so: x86-64"}
            << QStringList();
    // The platform's name followed by "-qt6" counts as the same platform, even though this build
    // belongs in the folder without the suffix.
    QTest::newRow("bar reading from the other Qt's folder")
            << kBuild.moduleSubdir << "bin/linux-x86_64-qt6" << QStringList() << QStringList();
    // The platform stays "linux-x86_64" while the build's folder has the suffix. Folders with and
    // without it are both accepted, but "qt6" alone names no platform of this build. The replace()
    // calls touch just the end of the text, where the folder to use is named, and leave the quoted
    // platform as it is.
    QTest::newRow("a build for the other Qt in its folder, and folders of other platforms")
            << "bin/linux-x86_64-qt6"
            << "bin/linux-x86_64-qt6"
            << QStringList{"bin/linux-x86_64/libbreadcrumbnav.so: x86-64",
                           "bin/linux-x86_64-qt6/libbreadcrumbnav.so: x86-64",
                           "bin/linux-aarch64-qt6/libbreadcrumbnav.so: x86-64",
                           "bin/qt6/libbreadcrumbnav.so: x86-64"}
            << QStringList{holding.arg("bin/linux-aarch64-qt6", "linux-aarch64-qt6")
                                   .replace("in bin/linux-x86_64", "in bin/linux-x86_64-qt6"),
                           holding.arg("bin/qt6", "qt6")
                                   .replace("in bin/linux-x86_64", "in bin/linux-x86_64-qt6")};
    // Guards against comparing by prefix: "-old" is not a suffix that the check accepts, so the
    // folder counts as another platform's.
    QTest::newRow("a folder that only begins like the platform's")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-x86_64-old/libbreadcrumbnav.so: x86-64"}
            << QStringList{holding.arg("bin/linux-x86_64-old", "linux-x86_64-old")};
    // The build's top folder is "bin", so a folder under "app" is not taken for a platform's name.
    QTest::newRow("module directory outside the build's top folder")
            << kBuild.moduleSubdir << "app/modules"
            << QStringList{"app/modules/libbreadcrumbnav.so: x86-64"} << QStringList();
    // "modules" is not "linux-x86_64", so this layout does not name folders for platforms and the
    // sibling "other" says nothing about one, although its plug-in is of the same machine.
    QTest::newRow("build whose module folder is not named for its platform")
            << "app/modules"
            << "app/other" << QStringList{"app/other/libbreadcrumbnav.so: x86-64"} << QStringList();
}

void tst_ModuleFolderCheck::findings()
{
    QFETCH(QString, moduleSubdir);
    QFETCH(QString, moduleDir);
    QFETCH(QStringList, plugins);
    QFETCH(QStringList, expected);

    // The numbers are ELF's class and machine. A row must spell its kind as a key here, since
    // value() returns an empty array for an unknown one.
    const QMap<QString, QByteArray> contents{{"x86-64", elfHeader(2, 62)},
                                             {"x86-32", elfHeader(1, 3)},
                                             {"aarch64", elfHeader(2, 183)},
                                             {"text", "not a plug-in"}};
    InstallationTree tree;
    // Made for every row, so that the folder the bar reads from exists even where the row lists no
    // plug-ins.
    QVERIFY(QDir(tree.root()).mkpath(moduleDir));
    for (const QString &plugin : qAsConst(plugins)) {
        const QStringList parts = plugin.split(": ");
        if (parts.at(1) == "fifo") {
            const QString path = tree.root() + '/' + parts.at(0);
            // mkfifo() creates no parent folders, unlike the helper used for the other files.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(tree.writeFile(parts.at(0), contents.value(parts.at(1))));
        }
    }
    // Stands in for the running program, so that the machine compared with is x86-64 wherever the
    // test runs.
    QVERIFY(tree.writeFile("own-binary", contents.value("x86-64")));
    ModuleFolderCheck::Build build = kBuild;
    build.moduleSubdir = moduleSubdir;

    CheckReport report;
    ModuleFolderCheck(QDir(tree.root()), tree.root() + '/' + moduleDir, build,
                      tree.root() + "/own-binary")
            .run(report);

    // The whole list is compared, so an extra finding or another order fails too.
    QCOMPARE(lines(report.findings), expected);
}

// The whole check holds the module folders against the build it belongs to.
void tst_ModuleFolderCheck::installationCheckReportsThem()
{
    // InstallationCheck is given a root and no build, so the expectation has to start from the
    // real build.
    const ModuleFolderCheck::Build build = ModuleFolderCheck::thisBuild();
    // section('/', 1) is all that follows the first slash: "bin/linux-x86_64" gives
    // "linux-x86_64". Where the two differ, the warning this test waits for cannot be relied on.
    if (build.moduleSubdir.section('/', 1) != build.platform)
        QSKIP("this build's module folder is not named for its platform");
    InstallationTree tree;
    // A complete little installation, its one graph included, so that the folder warning is the
    // sole finding.
    QVERIFY(tree.writeConfiguration(
            R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1"}})",
            InstallationTree::navigationOf(R"({"name": "A", "data": "a.svg", "used": 1})")));
    QVERIFY(tree.writeFile("data/pic/a.svg", "<svg/>"));
    // The test program is built for the machine of this build, as the plug-in is.
    const QString other = build.moduleSubdir.section('/', 0, 0) + "/other-platform";
    QVERIFY(QDir(tree.root()).mkpath(other));
    // The copy takes the plug-in's file name, since a file of another name in that folder is
    // passed over.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(),
                        tree.root() + '/' + other + '/' + build.pluginFileName));

    const CheckReport report = InstallationCheck(tree.root()).run();

    // Comes before first(), which must not be called on an empty list; a failed QCOMPARE leaves
    // the function.
    QCOMPARE(report.findings.size(), 1);
    // Just the beginning is compared, because the rest of the text names the platform of the real
    // build.
    QVERIFY2(lines(report.findings)
                     .first()
                     .startsWith(other + ": warning: named for the platform \"other-platform\""),
             qPrintable(lines(report.findings).first()));
}

// A plug-in file of another platform's folder that turns into a FIFO between a look at it and
// its opening is never waited on.
void tst_ModuleFolderCheck::pluginFlippingToFifo()
{
    InstallationTree tree;
    QVERIFY(QDir(tree.root()).mkpath("bin/linux-aarch64"));
    QVERIFY(tree.writeFile("own-binary", elfHeader(2, 62)));
    // Its content matches the own binary's machine, so while it is a regular file it is one that
    // the check has reason to open and read.
    FlippingFifo plugin(tree.root() + "/bin/linux-aarch64/libbreadcrumbnav.so", elfHeader(2, 62));
    QVERIFY(plugin.isValid());
    // One check serves all the calls; run() gets a new report each time.
    const ModuleFolderCheck check(QDir(tree.root()), tree.moduleDir(), kBuild,
                                  tree.root() + "/own-binary");

    int calls = 0;
    QVERIFY(plugin.neverWaits(
            [&check]() {
                // The findings are dropped, because they depend on what the file was at the moment
                // of the look. What counts is that run() comes back.
                CheckReport report;
                check.run(report);
            },
            std::chrono::milliseconds(500), &calls));
    // With no call made, the result above would prove nothing.
    QVERIFY(calls > 0);
}

QTEST_GUILESS_MAIN(tst_ModuleFolderCheck)
#include "tst_ModuleFolderCheck.moc"
