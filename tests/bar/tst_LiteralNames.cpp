// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "CToolButton.h"
#include "NavigationFixture.h"
#include "NodeReport.h"
#include "PopupWatchdog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Names holding "&": shown literally rather than as mnemonics, and compared and reported as the
// names they are.
class tst_LiteralNames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no test sees a tree that
    // another one used.
    void init();
    void cleanup();

    void levelShowsItsNameLiterally_data();
    void levelShowsItsNameLiterally();
    void entriesShowTheirNamesLiterally();
    void entriesReportTheNamesUnchanged();
    void levelButtonReportsTheNameUnchanged();
    void letterAfterAmpersandChoosesNothing();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_LiteralNames::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    // A failure here makes Qt Test skip the test function that was about to run.
    QVERIFY(m_fixture->isValid());
}

void tst_LiteralNames::cleanup()
{
    // Also runs after a failed test, so the old fixture is gone before init() builds the next one.
    m_fixture.reset();
}

void tst_LiteralNames::levelShowsItsNameLiterally_data()
{
    // Column names and types must match the QFETCH calls in levelShowsItsNameLiterally().
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<NodeReport>("node");

    // Level 0 stands for the group, which has no graph of its own: its data and url are expected
    // empty and its opt 0.
    QTest::newRow("group name with one ampersand")
            << "pid/loop" << 0 << "R&&D" << NodeReport{"R&D", QString(), 0, QString()};
    QTest::newRow("folder name with one ampersand")
            << "pid/loop" << 1 << "P&&ID" << NodeReport{"P&ID", "pid/loop", 21, "u&loop"};
    // Each "&" is doubled on its own, so the two in the name become four in the text, which Qt
    // draws as two again.
    QTest::newRow("name with a doubled ampersand")
            << "pid/loop" << 2 << "Loop &&&& Valve"
            << NodeReport{"Loop && Valve", "pid/loop", 21, "u&loop"};
    // Left undoubled, "&Start" would be drawn as "Start" with S as its mnemonic.
    QTest::newRow("name beginning with an ampersand")
            << "start" << 1 << "&&Start" << NodeReport{"&Start", "start", 23, "u-start"};
}

void tst_LiteralNames::levelShowsItsNameLiterally()
{
    QFETCH(QString, graph);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(NodeReport, node);
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);

    QVERIFY(probe.setCurrentGraph(graph));

    const CToolButton *button = probe.nodeButton(level);
    // The bar itself is never shown here, so isVisible() would be false; isVisibleTo() asks
    // whether the button would appear along with the bar.
    QVERIFY(button->isVisibleTo(&bar));
    QCOMPARE(button->text(), text);
    // A mnemonic would also have given the button a keyboard shortcut.
    QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
    QVERIFY(button->shortcut().isEmpty());
    // The level still finds its own node among its siblings by the plain name.
    QCOMPARE(button->nodeData(), node.data);
    QCOMPARE(button->nodeOpt(), node.opt);
    QCOMPARE(button->nodeUrl(), node.url);
}

void tst_LiteralNames::entriesShowTheirNamesLiterally()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("pid/flow")));

    QCOMPARE(probe.entryTexts(1), (QStringList{"P&&ID", "&&Start"}));
    QCOMPARE(probe.entryTexts(2), (QStringList{"Loop &&&& Valve", "Flow&&Temp"}));
    // The icon text is the text with its mnemonic markers taken out: here the plain name.
    QStringList shownNames;
    // Level 1 comes first, so its two entries lead the list compared below.
    for (int level : {1, 2}) {
        for (const QAction *entry : probe.entries(level)) {
            shownNames.append(entry->iconText());
            QVERIFY(entry->shortcut().isEmpty());
        }
    }
    QCOMPARE(shownNames, (QStringList{"P&ID", "&Start", "Loop && Valve", "Flow&Temp"}));
}

void tst_LiteralNames::entriesReportTheNamesUnchanged()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("pid/flow")));
    // Attached after the graph is set, so that only the triggers below are recorded.
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    for (int level : {1, 2}) {
        for (QAction *entry : probe.entries(level))
            entry->trigger();
    }

    // The folder "P&ID" reports its own name with the graph, opt and url of "Loop && Valve",
    // although pid/flow is the graph being shown.
    QCOMPARE(NodeReport::fromSpy(spy),
             (QList<NodeReport>{{"P&ID", "pid/loop", 21, "u&loop"},
                                {"&Start", "start", 23, "u-start"},
                                {"Loop && Valve", "pid/loop", 21, "u&loop"},
                                {"Flow&Temp", "pid/flow", 22, "u-flow"}}));
}

void tst_LiteralNames::levelButtonReportsTheNameUnchanged()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("pid/loop")));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    for (int level : {1, 2}) {
        QToolButton *button = probe.button(level);
        // A string-based connect looks up the slot at run time and merely warns when it finds
        // none, hence the check.
        QVERIFY(connect(button, SIGNAL(clicked()), &bar, SLOT(slotButtonClicked())));
        // Emitting the signal directly runs the slot at once, without the press that would open
        // the level's menu and block in its loop.
        emit button->clicked();
    }

    QCOMPARE(NodeReport::fromSpy(spy),
             (QList<NodeReport>{{"P&ID", "pid/loop", 21, "u&loop"},
                                {"Loop && Valve", "pid/loop", 21, "u&loop"}}));
}

void tst_LiteralNames::letterAfterAmpersandChoosesNothing()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.show();
    // The popup and its key events need a bar that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("pid/loop")));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());
    QMenu *menu = probe.menu(2);

    // As a mnemonic, the "T" of "Flow&Temp" would choose that entry from the open menu.
    bool menuWasOpen = false;
    // Both flags start false, so the test also fails if the callback never runs. They are checked
    // after the menu closes, because QVERIFY inside the lambda would return only from the lambda.
    bool menuStayedOpen = false;
    // Queued before the click, because the click does not return while the menu is open; the timer
    // fires inside the menu's own loop.
    QTimer::singleShot(0, menu, [&] {
        menuWasOpen = QApplication::activePopupWidget() == menu;
        if (!menuWasOpen)
            return;
        QTest::keyClick(menu, Qt::Key_T);
        menuStayedOpen = QApplication::activePopupWidget() == menu;
        // Closes the menu without a choice, which ends its loop and lets the mouse click below
        // return.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Covers the path where the callback returns early and sends no Escape.
    const PopupWatchdog watchdog;
    QTest::mouseClick(probe.button(2), Qt::LeftButton);

    QVERIFY(menuWasOpen);
    QVERIFY(menuStayedOpen);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Neither the T nor the Escape may have reported a node.
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_LiteralNames)
#include "tst_LiteralNames.moc"
