// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNameText.h"

#include <QtTest>

namespace {

const QChar Ellipsis(0x2026);
// The limit counts UTF-16 code units of the name; the ellipsis of a cut name comes on top, so a
// shown text can hold Shown + 1 units.
constexpr int Shown = CNameText::ShownLength;

QString repeated(const QString &part, int times)
{
    QString text;
    for (int index = 0; index < times; ++index)
        text += part;
    return text;
}

} // namespace

// The text a level or a menu entry shows for a name: literal, on one line, and no longer than a
// screen can show; and the name read back from a button's text.
class tst_NameText : public QObject
{
    Q_OBJECT

private slots:
    void shownForm_data();
    void shownForm();
    void ampersandsSurviveTheRoundTrip_data();
    void ampersandsSurviveTheRoundTrip();
};

void tst_NameText::shownForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    const QString fill(Shown, QLatin1Char('a'));
    QTest::newRow("a plain name") << "Sand Filters"
                                  << "Sand Filters";
    QTest::newRow("an empty name") << ""
                                   << "";
    QTest::newRow("a line feed") << "Sand\nFilters"
                                 << "Sand Filters";
    // The pair folds into one space, not two.
    QTest::newRow("carriage return and line feed") << "Sand\r\nFilters"
                                                   << "Sand Filters";
    QTest::newRow("line, paragraph and page breaks")
            << QStringLiteral("A\u2028B\u2029C\fD\vE\u0085F") << "A B C D E F";
    QTest::newRow("a tab stays") << "Sand\tFilters"
                                 << "Sand\tFilters";
    // A run of breaks becomes a single space, and the ends are not trimmed: two leading line feeds
    // give one leading space.
    QTest::newRow("breaks at both ends") << "\n\nSand\n"
                                         << " Sand ";
    QTest::newRow("exactly the shown length") << fill << fill;
    QTest::newRow("one more than the shown length") << fill + QLatin1Char('b') << fill + Ellipsis;
    // 205 repeats make 1025 characters, so the expected text is long enough only while ShownLength
    // is at most 1025.
    QTest::newRow("many lines") << repeated(QStringLiteral("line\n"), 100000)
                                << repeated(QStringLiteral("line "), 205).left(Shown) + Ellipsis;
    // Folding counts before cutting: Shown + 3 raw characters shrink to four, so no ellipsis
    // follows.
    QTest::newRow("breaks that fold into the shown length")
            << QString(Shown, QLatin1Char('\n')) + QStringLiteral("end") << " end";
    // The pair's first half would be the last unit within the limit and its second half the first
    // beyond it, so both go and Shown - 1 letters remain.
    QTest::newRow("a surrogate pair at the cut is kept whole") << fill.left(Shown - 1)
                    + QStringLiteral("\U0001F600tail") << fill.left(Shown - 1) + Ellipsis;
    QTest::newRow("a letter with its accent at the cut is kept whole") << fill.left(Shown - 1)
                    + QStringLiteral("e\u0301tail") << fill.left(Shown - 1) + Ellipsis;
    // The whole name is one grapheme, so stepping back to a grapheme boundary would leave nothing.
    // The cut falls inside it instead: the letter and Shown - 1 accents fill the limit.
    QTest::newRow("one letter with endless accents")
            << QLatin1Char('a') + QString(200000, QChar(0x0301))
            << QLatin1Char('a') + QString(Shown - 1, QChar(0x0301)) + Ellipsis;
    // The symbol takes two units, which leaves Shown - 2 accents before the cut.
    QTest::newRow("one symbol with endless accents, cut between code points")
            << QStringLiteral("\U0001F600") + QString(Shown, QChar(0x0301))
            << QStringLiteral("\U0001F600") + QString(Shown - 2, QChar(0x0301)) + Ellipsis;
}

void tst_NameText::shownForm()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(CNameText::shown(name), shown);
}

void tst_NameText::ampersandsSurviveTheRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("no ampersand") << "Sand Filters"
                                  << "Sand Filters";
    QTest::newRow("one ampersand") << "R&D"
                                   << "R&&D";
    QTest::newRow("two ampersands in a row") << "Loop && Valve"
                                             << "Loop &&&& Valve";
    QTest::newRow("an ampersand at the start") << "&Start"
                                               << "&&Start";
}

void tst_NameText::ampersandsSurviveTheRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, buttonText);
    QCOMPARE(CNameText::withoutMnemonics(name), buttonText);
    // The way back starts from the expected button text, not from the first call's result, so
    // matching errors in the two functions cannot cancel out.
    QCOMPARE(CNameText::literal(buttonText), name);
}

// Only strings are handled here, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_NameText)
#include "tst_NameText.moc"
