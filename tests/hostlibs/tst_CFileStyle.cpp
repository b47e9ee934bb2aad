// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CFileStyle.h"
#include "EnvironmentGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

// Where the stand-in utility library puts a style file: two levels above the module directory.
class tst_CFileStyle : public QObject
{
    Q_OBJECT

private slots:
    void styleFilePath_data();
    void styleFilePath();
    void styleFilePathFromTheExecutable();
};

// Each row holds a module directory, the three arguments and the expected path: two levels up from
// the directory, then resource, product, theme and file. In the first row,
// /opt/app/bin/linux-x86_64 loses linux-x86_64 and bin, which leaves /opt/app.
void tst_CFileStyle::styleFilePath_data()
{
    QTest::addColumn<QString>("moduleDir");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("path");

    QTest::newRow("the bar's style file") << "/opt/app/bin/linux-x86_64"
                                          << "breadcrumbNav.qss"
                                          << "product"
                                          << "light"
                                          << "/opt/app/resource/product/light/breadcrumbNav.qss";
    // The final slash must not count as a level. If it did, going up twice would end at
    // /opt/app/bin.
    QTest::newRow("module directory with trailing separator") << "/opt/app/bin/linux-x86_64/"
                                                              << "a.qss"
                                                              << "p"
                                                              << "dark"
                                                              << "/opt/app/resource/p/dark/a.qss";
    // Here x/.. cancels out and the single dot vanishes before the climb. Cutting two components
    // off the raw text would leave /opt/app/./bin/x instead.
    QTest::newRow("dots in the module directory are cleaned") << "/opt/app/./bin/x/../linux-x86_64"
                                                              << "a.qss"
                                                              << "p"
                                                              << "t"
                                                              << "/opt/app/resource/p/t/a.qss";
    // The empty name between two slashes is no level either, and the doubled slash after /opt must
    // not survive into the result.
    QTest::newRow("doubled separators are cleaned") << "/opt//app/bin//linux-x86_64"
                                                    << "a.qss"
                                                    << "p"
                                                    << "t"
                                                    << "/opt/app/resource/p/t/a.qss";
    // All four inputs hold characters outside ASCII, so a conversion through a narrower encoding
    // than UTF-8 would garble the path.
    QTest::newRow("UTF-8 names pass through")
            << QString::fromUtf16(u"/opt/\u00e4pp/bin/linux") << QString::fromUtf16(u"\u00e9.qss")
            << QString::fromUtf16(u"\u4ea7\u54c1")
            << QString::fromUtf16(u"\u0441\u0432\u0435\u0442")
            << QString::fromUtf16(u"/opt/\u00e4pp/resource/\u4ea7\u54c1/\u0441\u0432\u0435\u0442/"
                                  u"\u00e9.qss");
    QTest::newRow("file not checked for existence")
            << "/no/such/bin/linux"
            << "missing.qss"
            << "product"
            << "light"
            << "/no/such/resource/product/light/missing.qss";
}

void tst_CFileStyle::styleFilePath()
{
    QFETCH(QString, moduleDir);
    QFETCH(QString, file);
    QFETCH(QString, product);
    QFETCH(QString, theme);
    QFETCH(QString, path);
    // Named, so that it lives until the function returns; a temporary would be destroyed before
    // getPathOfStyleFile() runs.
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR", moduleDir.toUtf8());

    const std::string styleFile = ovk_public::CFileStyle::getPathOfStyleFile(
            file.toStdString(), product.toStdString(), theme.toStdString());

    QCOMPARE(QString::fromStdString(styleFile), path);
}

// With OVK_MODULE_DIR unset, the directory of the test executable takes its place, so the expected
// path is built by climbing from there.
void tst_CFileStyle::styleFilePathFromTheExecutable()
{
    const EnvironmentGuard moduleDirGuard("OVK_MODULE_DIR");
    moduleDirGuard.unset();
    QDir root(QCoreApplication::applicationDirPath());
    // cdUp() returns false if there is no parent to go to. Checking both steps makes an executable
    // less than two directories deep fail here and not as a puzzling mismatch below.
    QVERIFY(root.cdUp());
    QVERIFY(root.cdUp());

    const std::string styleFile
            = ovk_public::CFileStyle::getPathOfStyleFile("breadcrumbNav.qss", "product", "light");

    // absoluteFilePath() just joins names, so no style file has to exist there.
    QCOMPARE(QString::fromStdString(styleFile),
             root.absoluteFilePath(QStringLiteral("resource/product/light/breadcrumbNav.qss")));
}

// The application object made by this main is what applicationDirPath() relies on above.
QTEST_GUILESS_MAIN(tst_CFileStyle)
#include "tst_CFileStyle.moc"
