// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "InstallationTree.h"
#include "PluginBar.h"
#include "Watchdog.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Long enough for a slow machine under valgrind, short against CTest's own timeout.
constexpr unsigned kDeadlineSeconds = 60;

} // namespace

// A style sheet whose url() names a FIFO, a device or a missing file: Qt would open it while the
// sheet is applied and block there for ever. The bar comes back and applies the sheet without
// that url; a url of a regular file stays.
class tst_StyleSheetUrlFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetIsAppliedWithoutUnsafeUrls_data();
    void sheetIsAppliedWithoutUnsafeUrls();

private:
    std::unique_ptr<InstallationTree> m_tree;
};

void tst_StyleSheetUrlFiles::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    QVERIFY(m_tree->writeFile(QStringLiteral("resource/product/light/level.png"), QByteArray()));
    const QByteArray fifo = QFile::encodeName(m_tree->root() + QStringLiteral("/fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
}

void tst_StyleSheetUrlFiles::cleanup()
{
    m_tree.reset();
}

void tst_StyleSheetUrlFiles::sheetIsAppliedWithoutUnsafeUrls_data()
{
    QTest::addColumn<QString>("sheet"); // %1 is the installation's root
    QTest::addColumn<QString>("applied");

    QTest::newRow("FIFO in border-image")
            << QStringLiteral("QToolButton { border-image: url(%1/fifo) 4; color: red; }")
            << QStringLiteral("QToolButton { border-image:  4; color: red; }");
    QTest::newRow("FIFO in a quoted image of the menu")
            << QStringLiteral("QMenu::item { image: url(\"%1/fifo\"); }")
            << QStringLiteral("QMenu::item { image: ; }");
    QTest::newRow("device as background")
            << QStringLiteral("QPushButton { background-image: url(/dev/zero); }")
            << QStringLiteral("QPushButton { background-image: ; }");
    QTest::newRow("regular file stays")
            << QStringLiteral(
                       "QToolButton { border-image: url(%1/resource/product/light/level.png) 4; }")
            << QStringLiteral(
                       "QToolButton { border-image: url(%1/resource/product/light/level.png) 4; }");
}

void tst_StyleSheetUrlFiles::sheetIsAppliedWithoutUnsafeUrls()
{
    QFETCH(QString, sheet);
    QFETCH(QString, applied);
    QVERIFY(m_tree->writeStyleSheet(sheet.arg(m_tree->root()).toUtf8()));

    const Watchdog watchdog(kDeadlineSeconds, "a bar whose style sheet names a FIFO");
    const PluginBar plugin;
    QWidget *bar = plugin.bar();
    QVERIFY2(bar, qPrintable(plugin.errorString()));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    QCOMPARE(bar->styleSheet(), applied.arg(m_tree->root()));
}

QTEST_MAIN(tst_StyleSheetUrlFiles)
#include "tst_StyleSheetUrlFiles.moc"
