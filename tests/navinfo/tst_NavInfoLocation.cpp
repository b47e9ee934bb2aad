// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "EnvironmentGuard.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "NavTables.h"

#include <QDir>
#include <QtTest>

// Where the model looks for its two files, starting from the module directory.
class tst_NavInfoLocation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name and runs that test once for each row.
    void findsFilesFromTheModuleDirectory_data();
    void findsFilesFromTheModuleDirectory();
};

void tst_NavInfoLocation::findsFilesFromTheModuleDirectory_data()
{
    QTest::addColumn<QString>("moduleDir");
    QTest::addColumn<bool>("moduleDirExists");
    QTest::addColumn<QString>("filesDir");
    QTest::addColumn<bool>("found");

    // Both directories are relative to the root of the test tree. Two levels up from
    // bin/linux-x86_64 is that root, and data/model is entered from there.
    QTest::newRow("data/model two levels above the module directory")
            << "bin/linux-x86_64" << true << "data/model" << true;
    QTest::newRow("installation below a non-ASCII directory")
            << "Überwachung/bin/linux-x86_64" << true << "Überwachung/data/model" << true;
    QTest::newRow("files beside the module directory are not read")
            << "bin/linux-x86_64" << true << "bin/linux-x86_64" << false;
    // Two levels up is flat. Entering data fails and leaves the search in flat, so entering model
    // ends in flat/model.
    QTest::newRow("no data directory: the moves that fail stay put, model/ is entered")
            << "flat/bin/linux-x86_64" << true << "flat/model" << true;
    // The files do lie two levels up in data/model, but the search cannot start from a directory
    // that is missing.
    QTest::newRow("module directory that does not exist finds nothing")
            << "gone/bin/linux-x86_64" << false << "gone/data/model" << false;
}

void tst_NavInfoLocation::findsFilesFromTheModuleDirectory()
{
    QFETCH(QString, moduleDir);
    QFETCH(bool, moduleDirExists);
    QFETCH(QString, filesDir);
    QFETCH(bool, found);

    InstallationTree tree;
    // The group has no "data" member and still claims the item at position 0, as the expected path
    // G, A shows.
    QVERIFY(tree.writeFile(filesDir + "/ButtonGroupWidget.json",
                           R"({"g": {"used": 1, "opt": 2, "name": "G"}})"));
    QVERIFY(tree.writeFile(filesDir + "/NavigationWidget.json",
                           R"({"items": [{"name": "A", "data": "a", "used": 1}]})"));
    const QString modulePath = tree.root() + '/' + moduleDir;
    // Created only on request, because the last row depends on the directory being absent.
    if (moduleDirExists)
        QVERIFY(QDir().mkpath(modulePath));
    // Set after the tree is made and before the model is built, since the model looks up its files
    // during construction. The guard is destroyed before the tree.
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR", modulePath.toUtf8());

    // Has to exist before the model, whose constructor does the logging that is counted below.
    const LogCapture capture;
    const CNavInfoManage model;

    const QStringList pathOfA = found ? QStringList{"G", "A"} : QStringList();
    QCOMPARE(navPath(model, "a"), pathOfA);
    // Files that are not found read as empty input, which each reader logs.
    QCOMPARE(capture.lines().size(), found ? 0 : 2);
}

QTEST_GUILESS_MAIN(tst_NavInfoLocation)
#include "tst_NavInfoLocation.moc"
