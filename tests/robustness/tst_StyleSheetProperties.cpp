// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "NavigationFixture.h"
#include "Watchdog.h"

#include <QFile>
#include <QHelpEvent>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Long enough for a slow machine under valgrind, short against CTest's own timeout.
constexpr unsigned kDeadlineSeconds = 60;

// Asks the level for its tool tip and its What's This text as a hovering user and the What's
// This mode do; Qt shows either as rich text, with its pictures, when it looks like rich text.
void askForHelp(QToolButton *level)
{
    const QPoint inside = level->rect().center();
    for (const QEvent::Type type : {QEvent::ToolTip, QEvent::WhatsThis}) {
        QHelpEvent help(type, inside, level->mapToGlobal(inside));
        QCoreApplication::sendEvent(level, &help);
    }
}

} // namespace

// Declarations of the style sheet that set a widget's property and that would take the host
// down or replace the bar's own texts: a sheet inside a sheet, which Qt applies anew on every
// polish until the stack overflows and which hides url()s in its quotes; rich-text tool tips
// and What's This texts, whose pictures Qt loads on hover; the levels' texts. The bar leaves
// them out of its sheet and applies the rest as it stands.
class tst_StyleSheetProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hazardousPropertiesAreLeftOut_data();
    void hazardousPropertiesAreLeftOut();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_StyleSheetProperties::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
    const QByteArray fifo = QFile::encodeName(m_fixture->tree().root() + QStringLiteral("/fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
}

void tst_StyleSheetProperties::cleanup()
{
    m_fixture.reset();
}

void tst_StyleSheetProperties::hazardousPropertiesAreLeftOut_data()
{
    QTest::addColumn<QString>("sheet"); // <root> is the installation's root
    QTest::addColumn<QString>("applied");

    QTest::newRow("sheet inside a sheet on the levels")
            << QStringLiteral("QToolButton { qproperty-styleSheet: \"QToolButton { "
                              "qproperty-styleSheet: x; }\"; color: red; }")
            << QStringLiteral("QToolButton {  color: red; }");
    QTest::newRow("sheet inside a sheet on every widget")
            << QStringLiteral("* { qproperty-styleSheet: \"* { qproperty-styleSheet: x; }\" }")
            << QStringLiteral("* { }");
    QTest::newRow("sheet inside a sheet on the separators and menus")
            << QStringLiteral("QPushButton, QMenu { qproperty-styleSheet: \"QPushButton, QMenu "
                              "{ qproperty-styleSheet: x; }\"; }")
            << QStringLiteral("QPushButton, QMenu {  }");
    QTest::newRow("FIFO inside a quoted sheet") << QStringLiteral(
            "QToolButton { qproperty-styleSheet: \"border-image: url(<root>/fifo) "
            "4;\"; }") << QStringLiteral("QToolButton {  }");
    QTest::newRow("standard input inside a quoted sheet")
            << QStringLiteral("QToolButton{qproperty-styleSheet:'border-image: url(/dev/stdin) "
                              "4;'}")
            << QStringLiteral("QToolButton{}");
    QTest::newRow("rich-text tool tip with a FIFO picture")
            << QStringLiteral("QToolButton { qproperty-toolTip: \"<img src='<root>/fifo'>\"; }")
            << QStringLiteral("QToolButton {  }");
    QTest::newRow("rich-text What's This reading a device")
            << QStringLiteral("QToolButton { qproperty-whatsThis: \"<img src='/dev/zero'>\"; }")
            << QStringLiteral("QToolButton {  }");
    QTest::newRow("the levels' texts")
            << QStringLiteral("QToolButton { qproperty-text: \"X\"; qproperty-accessibleName: "
                              "\"Y\"; qproperty-accessibleDescription: \"Z\"; }")
            << QStringLiteral("QToolButton {    }");
    QTest::newRow("prefix in capitals, name escaped, comment before the colon")
            << QStringLiteral("QToolButton { QPROPERTY-\\000074ext /* c */ : \"X\" }")
            << QStringLiteral("QToolButton { }");
    QTest::newRow("a sheet without selectors")
            << QStringLiteral("qproperty-styleSheet: \"qproperty-styleSheet: x\"; color: red")
            << QStringLiteral(" color: red");
    QTest::newRow("other properties stay")
            << QStringLiteral("QMenu { qproperty-tearOffEnabled: false; } QToolButton { "
                              "qproperty-Text: \"a dynamic property\"; }")
            << QStringLiteral("QMenu { qproperty-tearOffEnabled: false; } QToolButton { "
                              "qproperty-Text: \"a dynamic property\"; }");
    QTest::newRow("in a string or a comment")
            << QStringLiteral("QToolButton { font-family: \"qproperty-text: x;\"; } /* "
                              "qproperty-text: y; */")
            << QStringLiteral("QToolButton { font-family: \"qproperty-text: x;\"; } /* "
                              "qproperty-text: y; */");
}

void tst_StyleSheetProperties::hazardousPropertiesAreLeftOut()
{
    QFETCH(QString, sheet);
    QFETCH(QString, applied);
    const QString root = m_fixture->tree().root();
    QVERIFY(m_fixture->tree().writeStyleSheet(
            sheet.replace(QLatin1String("<root>"), root).toUtf8()));

    const Watchdog watchdog(kDeadlineSeconds, "a bar whose style sheet sets hazardous properties");
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    QCOMPARE(probe.shownLevels(), (QStringList{"Station", "Power", "Substations", "South"}));
    for (int level = 0; level < BarProbe::LevelCount; ++level) {
        QToolButton *button = probe.button(level);
        askForHelp(button);
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(button->whatsThis().isEmpty());
        QVERIFY(button->accessibleName().isEmpty());
    }
    QCOMPARE(bar.styleSheet(), applied);
}

QTEST_MAIN(tst_StyleSheetProperties)
#include "tst_StyleSheetProperties.moc"
