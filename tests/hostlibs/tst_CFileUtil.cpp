// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CFileUtil.h"
#include "EnvironmentGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include <string>

// Where the stand-in utility library says the running module lies.
class tst_CFileUtil : public QObject
{
    Q_OBJECT

public:
    // The answer given before the application object existed, with OVK_MODULE_DIR unset.
    explicit tst_CFileUtil(const std::string &dirBeforeApplication)
        : m_dirBeforeApplication(QString::fromStdString(dirBeforeApplication))
    { }

private slots:
    void moduleDirFromEnvironment_data();
    void moduleDirFromEnvironment();
    void moduleDirFromExecutable_data();
    void moduleDirFromExecutable();
    void moduleDirNeedsNoApplicationObject();

private:
    // Filled from main(), since an application object already exists by the time a slot runs.
    QString m_dirBeforeApplication;
};

void tst_CFileUtil::moduleDirFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("moduleDir");

    QTest::newRow("directory as given") << QByteArray("/opt/app/bin/linux-x86_64")
                                        << QStringLiteral("/opt/app/bin/linux-x86_64");
    QTest::newRow("trailing separator stripped") << QByteArray("/opt/app/bin/linux-x86_64/")
                                                 << QStringLiteral("/opt/app/bin/linux-x86_64");
    // All three slashes have to go; removing just one would leave /opt/app/bin//.
    QTest::newRow("several trailing separators stripped")
            << QByteArray("/opt/app/bin///") << QStringLiteral("/opt/app/bin");
    // Stripping has to stop before the last character, or the root directory would become an empty
    // string.
    QTest::newRow("root directory kept") << QByteArray("/") << QStringLiteral("/");
    // The value is handed back as text, whether or not such a directory is on disk.
    QTest::newRow("directory that does not exist")
            << QByteArray("/no/such/dir") << QStringLiteral("/no/such/dir");
    QTest::newRow("UTF-8 directory name")
            << QString::fromUtf16(u"/tmp/\u6a21\u5757/bin/\u00e9t\u00e9").toUtf8()
            << QString::fromUtf16(u"/tmp/\u6a21\u5757/bin/\u00e9t\u00e9");
}

void tst_CFileUtil::moduleDirFromEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, moduleDir);
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR", variable);

    const std::string dir = ovk_public::CFileUtil::getCurModuleDir();

    QCOMPARE(QString::fromStdString(dir), moduleDir);
    // Stricter than the comparison of decoded text, because decoding can turn different malformed
    // byte sequences into the same string.
    QCOMPARE(QByteArray::fromStdString(dir), moduleDir.toUtf8());
}

// An unset variable and one set to nothing are different states of the environment, yet both must
// fall back to the executable's directory.
void tst_CFileUtil::moduleDirFromExecutable_data()
{
    QTest::addColumn<bool>("setVariable");
    QTest::newRow("variable unset") << false;
    QTest::newRow("variable empty") << true;
}

void tst_CFileUtil::moduleDirFromExecutable()
{
    QFETCH(bool, setVariable);
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR");
    if (setVariable)
        moduleDirGuard.set(QByteArray());
    else
        moduleDirGuard.unset();

    const QString dir = QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir());

    QCOMPARE(dir, QCoreApplication::applicationDirPath());
    // Looks for the test executable itself, so that two equal but wrong answers above do not pass.
    // This ties the test to its file name: a renamed or suffixed executable fails here.
    QVERIFY(QDir(dir).exists(QStringLiteral("tst_CFileUtil")));
}

void tst_CFileUtil::moduleDirNeedsNoApplicationObject()
{
    QCOMPARE(m_dirBeforeApplication, QCoreApplication::applicationDirPath());
}

// Written by hand because QTEST_GUILESS_MAIN would create the application object first. The order
// matters: remove the variable, ask for the directory, and then construct QCoreApplication. With
// the question asked after construction, moduleDirNeedsNoApplicationObject() would still pass but
// prove nothing.
int main(int argc, char *argv[])
{
    // A host may ask before it has made its application object.
    qunsetenv("OVK_MODULE_DIR");
    const std::string dirBeforeApplication = ovk_public::CFileUtil::getCurModuleDir();

    QCoreApplication application(argc, argv);
    // The early answer travels through the constructor, as slots take no arguments from main().
    tst_CFileUtil test(dirBeforeApplication);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CFileUtil.moc"
