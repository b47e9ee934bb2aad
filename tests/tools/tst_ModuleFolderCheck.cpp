#include "InstallationCheck.h"
#include "InstallationTree.h"
#include "ModuleFolderCheck.h"
#include "ReportLines.h"

#include <QtTest>

namespace {

const ModuleFolderCheck::Build kBuild{"bin/linux-x86_64", "linux-x86_64", "libbreadcrumbnav.so"};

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
};

void tst_ModuleFolderCheck::findings_data()
{
    QTest::addColumn<QString>("moduleSubdir"); // of the build
    QTest::addColumn<QString>("moduleDir"); // from which the bar reads, below the root
    QTest::addColumn<QStringList>("plugins"); // files below the root
    QTest::addColumn<QStringList>("expected");

    const QString inUse = "%1: warning: a module folder named for the platform \"%2\", from "
                          "which the bar reads this installation, but this build is for "
                          "\"linux-x86_64\": its plug-in and breadcrumb-check belong in "
                          "bin/linux-x86_64";
    const QString holding = "%1: warning: a module folder named for the platform \"%2\", that "
                            "holds libbreadcrumbnav.so, but this build is for \"linux-x86_64\": "
                            "its plug-in and breadcrumb-check belong in bin/linux-x86_64";
    QTest::newRow("the build's own module folder")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/linux-x86_64/libbreadcrumbnav.so"} << QStringList();
    QTest::newRow("bar running from a folder of another platform")
            << kBuild.moduleSubdir << "bin/linux-aarch64" << QStringList()
            << QStringList{inUse.arg("bin/linux-aarch64", "linux-aarch64")};
    QTest::newRow("plug-in in folders of other platforms, in sorted order")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/win64/libbreadcrumbnav.so", "bin/linux-aarch64/libbreadcrumbnav.so",
                           "bin/linux-x86_64/libbreadcrumbnav.so"}
            << QStringList{holding.arg("bin/linux-aarch64", "linux-aarch64"),
                           holding.arg("bin/win64", "win64")};
    QTest::newRow("another platform's folder with files of its own")
            << kBuild.moduleSubdir << "bin/linux-x86_64"
            << QStringList{"bin/win64/breadcrumbnav.dll", "bin/win64/libbreadcrumbnav.so.txt"}
            << QStringList();
    QTest::newRow("module directory outside the build's top folder")
            << kBuild.moduleSubdir << "app/modules"
            << QStringList{"app/modules/libbreadcrumbnav.so"} << QStringList();
    QTest::newRow("build whose module folder is not named for its platform")
            << "app/modules"
            << "app/other" << QStringList{"app/other/libbreadcrumbnav.so"} << QStringList();
}

void tst_ModuleFolderCheck::findings()
{
    QFETCH(QString, moduleSubdir);
    QFETCH(QString, moduleDir);
    QFETCH(QStringList, plugins);
    QFETCH(QStringList, expected);

    InstallationTree tree;
    QVERIFY(QDir(tree.root()).mkpath(moduleDir));
    for (const QString &plugin : qAsConst(plugins))
        QVERIFY(tree.writeFile(plugin, "ELF"));
    ModuleFolderCheck::Build build = kBuild;
    build.moduleSubdir = moduleSubdir;

    CheckReport report;
    ModuleFolderCheck(QDir(tree.root()), tree.root() + '/' + moduleDir, build).run(report);

    QCOMPARE(lines(report.findings), expected);
}

// The whole check holds the module folders against the build it belongs to.
void tst_ModuleFolderCheck::installationCheckReportsThem()
{
    const ModuleFolderCheck::Build build = ModuleFolderCheck::thisBuild();
    if (build.moduleSubdir.section('/', 1) != build.platform)
        QSKIP("this build's module folder is not named for its platform");
    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(
            R"({"a": {"used": 1, "opt": 2, "name": "Plant", "data": "1"}})",
            InstallationTree::navigationOf(R"({"name": "A", "data": "a.svg", "used": 1})")));
    QVERIFY(tree.writeFile("data/pic/a.svg", "<svg/>"));
    const QString other = build.moduleSubdir.section('/', 0, 0) + "/other-platform";
    QVERIFY(tree.writeFile(other + '/' + build.pluginFileName, "ELF"));

    const CheckReport report = InstallationCheck(tree.root()).run();

    QCOMPARE(report.findings.size(), 1);
    QVERIFY2(lines(report.findings)
                     .first()
                     .startsWith(other
                                 + ": warning: a module folder named "
                                   "for the platform \"other-platform\""),
             qPrintable(lines(report.findings).first()));
}

QTEST_GUILESS_MAIN(tst_ModuleFolderCheck)
#include "tst_ModuleFolderCheck.moc"
