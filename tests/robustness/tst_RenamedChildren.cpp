// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "NavigationFixture.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The texts of the level buttons in the order the bar made them, "-" for a hidden one; found by
// type, as the style sheet may have renamed them.
QStringList levelTexts(const QWidget *bar)
{
    QStringList texts;
    for (const QToolButton *button : bar->findChildren<QToolButton *>())
        texts.append(button->isVisibleTo(bar) ? button->text() : QStringLiteral("-"));
    return texts;
}

QList<bool> separatorsShown(const QWidget *bar)
{
    QList<bool> shown;
    for (const QPushButton *separator : bar->findChildren<QPushButton *>())
        shown.append(separator->isVisibleTo(bar));
    return shown;
}

} // namespace

// A style sheet can rename the bar's children (qproperty-objectName), and the bar finds its
// levels and separators by name. What the search no longer finds is left as it is.
class tst_RenamedChildren : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renamedChildrenAreLeftAlone_data();
    void renamedChildrenAreLeftAlone();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_RenamedChildren::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
}

void tst_RenamedChildren::cleanup()
{
    m_fixture.reset();
}

void tst_RenamedChildren::renamedChildrenAreLeftAlone_data()
{
    QTest::addColumn<QByteArray>("styleSheet");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("separators");

    QTest::newRow("every level button renamed")
            << QByteArray("QToolButton { qproperty-objectName: \"renamed\"; }")
            << QStringList{"", "", "", ""} << QList<bool>{true, true, true, false};
    QTest::newRow("every separator renamed")
            << QByteArray("QPushButton { qproperty-objectName: \"renamed\"; }")
            << QStringList{"Station", "Power", "Substations", "South"}
            << QList<bool>{true, true, true, true};
    QTest::newRow("one level button renamed")
            << QByteArray("#button_2 { qproperty-objectName: \"renamed\"; }")
            << QStringList{"Station", "Power", "", "South"} << QList<bool>{true, true, true, false};
    QTest::newRow("one separator given a level's name")
            << QByteArray("#pixmap_1 { qproperty-objectName: \"button_1\"; }")
            << QStringList{"Station", "Power", "Substations", "South"}
            << QList<bool>{true, true, true, false};
}

void tst_RenamedChildren::renamedChildrenAreLeftAlone()
{
    QFETCH(QByteArray, styleSheet);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, separators);
    QVERIFY(m_fixture->tree().writeStyleSheet(styleSheet));

    CBreadcrumbNavWidget bar(false, nullptr);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The sheet's properties are set as the children are polished, on showing.
    QVERIFY(bar.findChild<QWidget *>(QStringLiteral("renamed"))
            || bar.findChildren<QWidget *>(QStringLiteral("button_1")).size() == 2);

    QVERIFY(BarProbe(&bar).setCurrentGraph(QStringLiteral("power/south")));
    QCOMPARE(levelTexts(&bar), texts);
    QCOMPARE(separatorsShown(&bar), separators);
}

QTEST_MAIN(tst_RenamedChildren)
#include "tst_RenamedChildren.moc"
