// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "InstallationTree.h"
#include "NavTables.h"

#include <QtTest>

namespace {

// As many positions as the longest claim list in the rows has parts. QCOMPARE also compares list
// lengths, so each row has to name this many expected groups.
constexpr int kPositions = 6;

} // namespace

// How the button-group file assigns groups to the positions of the top-level navigation items.
class tst_NavInfoButtonGroups : public QObject
{
    Q_OBJECT

private slots:
    void claims_data();
    // Runs once for each row of claims_data(), with a new tree and a new model every time.
    void claims();
};

void tst_NavInfoButtonGroups::claims_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QStringList>("positions");

    // A null QString compares equal to an empty one. It stands for an item that has a path but no
    // group, which is not the "(no path)" of an item that was not found.
    const QString none;

    // Both entries claim position 0. The members are walked by key, a before b, so B is stored
    // last whatever the order of the text.
    QTest::newRow("later key wins though written first")
            << QByteArray(R"({"b": {"used": 1, "opt": 2, "name": "B", "data": "1"},
                              "a": {"used": 1, "opt": 2, "name": "A", "data": "1"}})")
            << QStringList{"B", none, none, none, none, none};
    QTest::newRow("later key wins when written last")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "A", "data": "1"},
                              "b": {"used": 1, "opt": 2, "name": "B", "data": "1"}})")
            << QStringList{"B", none, none, none, none, none};
    // "B" sorts before "a" by character code, so the entry with the lower-case key comes last and
    // takes the position.
    QTest::newRow("keys compare case-sensitively, upper case first")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "lower", "data": "1"},
                              "B": {"used": 1, "opt": 2, "name": "upper", "data": "1"}})")
            << QStringList{"lower", none, none, none, none, none};
    // The missing name is stored as an empty one over "A" at position 0. Position 1 is not in the
    // later list and keeps "A".
    QTest::newRow("later entry without a name still replaces")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "A", "data": "1,1"},
                              "b": {"used": 1, "opt": 2, "data": "1"}})")
            << QStringList{none, "A", none, none, none, none};
    // A "0" does not clear a position, it only passes it by: b replaces position 0 and leaves 1 to
    // 3 to A.
    QTest::newRow("zero elements keep an earlier claim")
            << QByteArray(R"({"a": {"used": 1, "opt": 2, "name": "A", "data": "1,1,1,1"},
                              "b": {"used": 1, "opt": 2, "name": "B", "data": "1,0,0,0"}})")
            << QStringList{"B", "A", "A", "A", none, none};

    // Missing data is an empty text, and splitting that gives one empty part rather than none. The
    // part is not "0", so it claims.
    QTest::newRow("no data claims position 0")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G"}})")
            << QStringList{"G", none, none, none, none, none};
    // Only a JSON text is read as data. The number is not turned into "0", which would have
    // declined the position.
    QTest::newRow("numeric data 0 reads as empty and claims position 0")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": 0}})")
            << QStringList{"G", none, none, none, none, none};
    QTest::newRow("claim list with empty middle part")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "0,,0"}})")
            << QStringList{none, "G", none, none, none, none};
    // The parts are not trimmed: the second is " 1", and it claims because it differs from "0",
    // not because it holds a one.
    QTest::newRow("blank before a one claims")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "0, 1"}})")
            << QStringList{none, "G", none, none, none, none};
    QTest::newRow("blank then zero claims its position")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": " 0"}})")
            << QStringList{"G", none, none, none, none, none};
    // The parts are "0", " 0", "00", "x", "2" and "0 ". The first alone equals "0", so positions 1
    // to 5 are claimed.
    QTest::newRow("only the exact text 0 declines")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "0, 0,00,x,2,0 "}})")
            << QStringList{none, "G", "G", "G", "G", "G"};
    QTest::newRow("1,0 claims position 0")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1,0"}})")
            << QStringList{"G", none, none, none, none, none};
    // Trailing zeros add nothing, so a list need not be as long as the navigation has items.
    QTest::newRow("1,0,0,0 claims the same as 1,0")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1,0,0,0"}})")
            << QStringList{"G", none, none, none, none, none};

    // JSON has one number type, so 1.0 and 1 are the same value to the reader.
    QTest::newRow("used 1.0 and opt 2.0 count as whole numbers")
            << QByteArray(R"({"g": {"used": 1.0, "opt": 2.0, "name": "G", "data": "1"}})")
            << QStringList{"G", none, none, none, none, none};
    QTest::newRow("entry without used claims nothing")
            << QByteArray(R"({"g": {"opt": 2, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    QTest::newRow("opt 1 with used 1 claims nothing")
            << QByteArray(R"({"g": {"used": 1, "opt": 1, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    QTest::newRow("opt 3 with used 1 claims nothing")
            << QByteArray(R"({"g": {"used": 1, "opt": 3, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    QTest::newRow("used 0 with opt 2 claims nothing")
            << QByteArray(R"({"g": {"used": 0, "opt": 2, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    QTest::newRow("used 2 with opt 2 claims nothing")
            << QByteArray(R"({"g": {"used": 2, "opt": 2, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    // A number with a fraction is not cut down to 2; it reads as the default 0, and the entry is
    // no group.
    QTest::newRow("opt 2.5 claims nothing")
            << QByteArray(R"({"g": {"used": 1, "opt": 2.5, "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    // Texts are not converted to numbers, so both members read as 0.
    QTest::newRow("used and opt as texts claim nothing")
            << QByteArray(R"({"g": {"used": "1", "opt": "2", "name": "G", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    // The key alone rules this entry out, although its used and opt would make it a group.
    QTest::newRow("separator with used 1 and opt 2 claims nothing")
            << QByteArray(R"({"separator": {"used": 1, "opt": 2, "name": "S", "data": "1,1"}})")
            << QStringList{none, none, none, none, none, none};
    QTest::newRow("Separator in another case is a group")
            << QByteArray(R"({"Separator": {"used": 1, "opt": 2, "name": "S", "data": "1"}})")
            << QStringList{"S", none, none, none, none, none};
    // None of these members is an object, so each reads as an entry without used. The array under
    // b is not searched for the group it holds.
    QTest::newRow("members that are not objects claim nothing")
            << QByteArray(R"({"a": "1,1", "b": [{"used": 1, "opt": 2, "name": "G"}], "c": 1,
                              "d": null, "e": true})")
            << QStringList{none, none, none, none, none, none};
}

void tst_NavInfoButtonGroups::claims()
{
    QFETCH(QByteArray, groups);
    QFETCH(QStringList, positions);

    InstallationTree tree;
    // The files have to be in place before the model is constructed, because its constructor reads
    // them.
    QVERIFY(tree.writeConfiguration(groups, positionProbe(kPositions)));
    const CNavInfoManage model;

    // All positions are compared at once, so a claim that lands on a wrong position fails the row
    // as well as one that is lost.
    QCOMPARE(groupsByPosition(model, kPositions), positions);
}

// Starts a QCoreApplication instead of a GUI one, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_NavInfoButtonGroups)
#include "tst_NavInfoButtonGroups.moc"
