// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CPrintableText.h"

#include <QtTest>

// Which characters the checker and the demo write as escapes, and which they leave as they are.
class tst_PrintableText : public QObject
{
    Q_OBJECT

private slots:
    void escaped_data();
    void escaped();
};

// The rows give characters that could act on a terminal or reorder a line as escapes in
// `expected`. Rows whose name says "stay" have the same text in both columns.
void tst_PrintableText::escaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain text, other scripts and emoji stay")
            << QString::fromUtf8("Pumpe \xc3\x84 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x92\xa7")
            << QString::fromUtf8(
                       "Pumpe \xc3\x84 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x92\xa7");
    QTest::newRow("line ends and tabs") << "a\nb\rc\td"
                                        << "a\\nb\\rc\\td";
    // The length of 5 keeps the NUL inside the text, which would otherwise end after "a".
    QTest::newRow("NUL and BEL") << QString::fromLatin1("a\0b\ac", 5) << "a\\u0000b\\u0007c";
    // The escape and bell characters are rewritten and the printable text between them stays, so
    // the sequence can be read but no longer acts.
    QTest::newRow("an escape sequence that writes the clipboard") << "\x1b]52;c;b3duZWQ=\x07"
                                                                  << "\\u001b]52;c;b3duZWQ=\\u0007";
    // The literal is split because a hexadecimal escape takes in every hex digit after it: without
    // the break, the 2 would become part of \x9b.
    QTest::newRow("DEL and the C1 controls CSI and NEL") << QString::fromUtf8("a\x7f\xc2\x9b"
                                                                              "2J\xc2\x85")
                                                         << "a\\u007f\\u009b2J\\u0085";
    QTest::newRow("bidirectional overrides and embeddings")
            << QString::fromUtf8("\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae")
            << "\\u202a\\u202b\\u202c\\u202d\\u202e";
    QTest::newRow("bidirectional isolates and marks")
            << QString::fromUtf8("\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9"
                                 "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c")
            << "\\u2066\\u2067\\u2068\\u2069\\u200e\\u200f\\u061c";
    QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\xe2\x80\xa8"
                                                                        "b\xe2\x80\xa9")
                                                   << "a\\u2028b\\u2029";
    // The joiner U+200D is a format character like the marks above, yet it has to stay, or the two
    // emoji would fall apart. Escaping that whole Unicode category would therefore be too much.
    QTest::newRow("zero-width joiner of an emoji sequence stays")
            << QString::fromUtf8("\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xa7")
            << QString::fromUtf8("\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xa7");
}

void tst_PrintableText::escaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(CPrintableText::escaped(text), expected);
}

QTEST_GUILESS_MAIN(tst_PrintableText)
#include "tst_PrintableText.moc"
