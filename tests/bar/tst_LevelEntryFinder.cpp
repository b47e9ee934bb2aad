// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LargeLevelTree.h"
#include "MenuHost.h"

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// 120 units, more than a screen holds: "Pump 0000", "Pump Station 0001", "Valve 0002",
// "valve room 0003", "Filter 0004", "2nd Filter 0005", "Pump 0006" and so on.
const QStringList Names{"Pump", "Pump Station", "Valve", "valve room", "Filter", "2nd Filter"};
constexpr int Units = 120;
constexpr int Current = 100; // "Filter 0100"

// One step of what the user types into the open menu: a pause before it, if any, then the text.
struct Typing
{
    int pauseMs;
    QString text;
};
using TypingSteps = QVector<Typing>;

void type(QMenu *menu, const TypingSteps &steps)
{
    for (const Typing &step : steps) {
        if (step.pauseMs > 0)
            QTest::qWait(step.pauseMs);
        // Each character as the keyboard sends it, with the key's own timestamp.
        for (const QChar character : step.text) {
            const auto key = Qt::Key(character.toUpper().unicode());
            const Qt::KeyboardModifiers modifiers
                    = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::sendKeyEvent(QTest::Click, menu->windowHandle(), key, QString(character),
                                modifiers);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(TypingSteps)

// Typing in an open level menu moves to the first entry whose name starts with what was typed;
// the bar is the loaded plug-in's.
class tst_LevelEntryFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void typedLettersMoveToTheFirstEntry_data();
    void typedLettersMoveToTheFirstEntry();
    void returnChoosesTheEntryFound();
    void spaceWithoutASearchKeepsItsMeaning();
    void screenReadersHearTheEntryFound();

private:
    std::unique_ptr<LargeLevelTree> m_tree;
};

void tst_LevelEntryFinder::initTestCase()
{
    m_tree = std::make_unique<LargeLevelTree>(Units, Names);
    QVERIFY(m_tree->isValid());
}

void tst_LevelEntryFinder::typedLettersMoveToTheFirstEntry_data()
{
    QTest::addColumn<TypingSteps>("steps");
    QTest::addColumn<int>("found");

    QTest::newRow("a letter") << TypingSteps{{0, "v"}} << 2;
    QTest::newRow("letters in another case, with a space") << TypingSteps{{0, "VALVE R"}} << 3;
    QTest::newRow("a digit") << TypingSteps{{0, "2n"}} << 5;
    QTest::newRow("a longer name after its start") << TypingSteps{{0, "pump s"}} << 1;
    QTest::newRow("a pause starts a new search") << TypingSteps{{0, "pu"}, {1100, "f"}} << 4;
    QTest::newRow("no pause goes on with the search") << TypingSteps{{0, "pu"}, {0, "f"}} << 0;
    QTest::newRow("what no name starts with") << TypingSteps{{0, "x"}} << Current;
    QTest::newRow("what no name starts with, after a name") << TypingSteps{{0, "v"}, {0, "x"}} << 2;
}

void tst_LevelEntryFinder::typedLettersMoveToTheFirstEntry()
{
    QFETCH(TypingSteps, steps);
    QFETCH(int, found);
    MenuHost host(*m_tree, Current, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());

    QString active;
    bool inView = false;
    host.open(false, [&](QMenu *menu) {
        type(menu, steps);
        active = MenuHost::activeText(menu);
        inView = menu->activeAction() && MenuHost::inView(menu, menu->activeAction());
    });

    QCOMPARE(active, m_tree->name(found));
    QVERIFY(inView);
}

void tst_LevelEntryFinder::returnChoosesTheEntryFound()
{
    MenuHost host(*m_tree, Current, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());
    QSignalSpy clicked(host.probe().bar(), SIGNAL(sigNodeClicked(QString, QString, int, QString)));

    host.open(false, [](QMenu *menu) {
        type(menu, {{0, "valve"}});
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    });

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), m_tree->name(2));
    QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("units/2"));
}

// Space with no search under way does what it does in any of Qt's menus, also after a pause
// that ended a search; within a search it is part of the name.
void tst_LevelEntryFinder::spaceWithoutASearchKeepsItsMeaning()
{
    int plainReports = -1;
    {
        MenuHost plain(*m_tree, Current, MenuHost::Top, Qt::LeftToRight);
        QVERIFY(plain.show());
        QSignalSpy clicked(plain.probe().bar(),
                           SIGNAL(sigNodeClicked(QString, QString, int, QString)));
        plain.open(false, [](QMenu *menu) { type(menu, {{0, " "}}); });
        plainReports = clicked.count();
    }

    MenuHost host(*m_tree, Current, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());
    QSignalSpy clicked(host.probe().bar(), SIGNAL(sigNodeClicked(QString, QString, int, QString)));
    QString withinSearch;
    host.open(false, [&](QMenu *menu) {
        type(menu, {{0, "v"}, {0, " "}});
        withinSearch = MenuHost::activeText(menu);
        QCOMPARE(clicked.count(), 0);
        type(menu, {{1100, " "}});
    });

    QCOMPARE(withinSearch, m_tree->name(2));
    QCOMPARE(clicked.count(), plainReports);
}

// The entry found becomes the menu's active one, which Qt tells screen readers with a focus
// event for it; what the reader then reads of it is focused, and nothing else in the menu is.
void tst_LevelEntryFinder::screenReadersHearTheEntryFound()
{
    MenuHost host(*m_tree, Current, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());

    QVector<int> focused;
    host.open(false, [&focused](QMenu *menu) {
        type(menu, {{0, "2nd"}});
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
        for (int index = 0; accessible && index < accessible->childCount(); ++index) {
            if (accessible->child(index)->state().focused)
                focused.append(index);
        }
    });

    QCOMPARE(focused, QVector<int>{5});
}

QTEST_MAIN(tst_LevelEntryFinder)
#include "tst_LevelEntryFinder.moc"
