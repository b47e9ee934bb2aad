// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LongNamesTree.h"
#include "PluginBar.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int LevelCount = 4;

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

// Restores the application's font when a test is done with it.
class ApplicationFontGuard
{
public:
    ApplicationFontGuard() = default;
    ~ApplicationFontGuard() { QApplication::setFont(m_font); }
    ApplicationFontGuard(const ApplicationFontGuard &) = delete;
    ApplicationFontGuard &operator=(const ApplicationFontGuard &) = delete;

private:
    const QFont m_font = QApplication::font();
};

} // namespace

// The application's font changed while a bar is shown: where the style sheet sets no font, the
// levels and their menus follow it at once, and the row is fitted again.
class tst_ApplicationFont : public QObject
{
    Q_OBJECT

private slots:
    void levelsFollowTheApplicationFont_data();
    void levelsFollowTheApplicationFont();
};

void tst_ApplicationFont::levelsFollowTheApplicationFont_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<bool>("sheetSetsFont");
    QTest::newRow("no style sheet") << QByteArray() << false;
    QTest::newRow("a sheet without fonts")
            << QByteArray("QToolButton { padding: 4px 10px; border: 1px solid gray; }") << false;
    QTest::newRow("a sheet that sets the levels' font")
            << QByteArray("QToolButton { font-size: 10pt; } QMenu { font-size: 10pt; }") << true;
}

void tst_ApplicationFont::levelsFollowTheApplicationFont()
{
    QFETCH(QByteArray, sheet);
    QFETCH(bool, sheetSetsFont);
    const LongNamesTree names(LongNamesTree::NoStyle);
    QVERIFY(names.isValid());
    if (!sheet.isEmpty())
        QVERIFY(names.tree().writeStyleSheet(sheet));
    const ApplicationFontGuard fontGuard;
    PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(plugin.bar());
    window.resize(600, 160);
    QMetaObject::invokeMethod(plugin.bar(), "setCurrentGraph",
                              Q_ARG(QString, names.graphFile(QStringLiteral("cells/12"))),
                              Q_ARG(QString, QString()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFont before = level(plugin.bar(), 3)->font();
    const int widthBefore = level(plugin.bar(), 3)->sizeHint().width();

    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();

    for (int index = 0; index < LevelCount; ++index) {
        QToolButton *button = level(plugin.bar(), index);
        const QFont expected = sheetSetsFont ? before : larger;
        QCOMPARE(button->font().pointSizeF(), expected.pointSizeF());
        QCOMPARE(button->menu()->font().pointSizeF(), expected.pointSizeF());
        // The row is fitted anew: the levels share the bar's width with their new names.
        QVERIFY(plugin.bar()->rect().contains(button->geometry()));
    }
    if (!sheetSetsFont)
        QVERIFY(level(plugin.bar(), 3)->sizeHint().width() > widthBefore);
    layout->removeWidget(plugin.bar());
    plugin.bar()->setParent(nullptr);
}

QTEST_MAIN(tst_ApplicationFont)
#include "tst_ApplicationFont.moc"
