// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QVector>

// A Qt style sheet read as Qt's style-sheet parser reads it, as far as finding its url()s and
// declarations needs: hexadecimal escapes ("\75" for "u") decoded over the whole text before
// any token is read, then comments and quoted strings skipped. Every character is looked at a
// bounded number of times.
class CStyleSheetLexer
{
public:
    explicit CStyleSheetLexer(const QString &sheet);

    // The sheet with its escapes decoded; the positions below are positions in this text.
    const QString &text() const { return m_text; }

    // Where the decoded character at `at` began and where it ended in the sheet.
    int sheetBegin(int at) const { return m_begins.at(at); }
    int sheetEnd(int at) const { return m_ends.at(at); }

    // The end of the comment that starts at `at`, or -1 when it is not closed (Qt then reads no
    // comment there, so the text goes on counting). Once no "*/" follows, none follows later.
    int commentEnd(int at);

    // The end of the quoted string that starts at `at`: after its closing quote, or at the line
    // break or end of text that cuts it short. A backslash keeps the next character in it.
    int stringEnd(int at) const;

    // Where the reading goes on after the comment or quoted string that starts at `at`, or -1
    // when none starts there. An unclosed comment is no comment: the reading goes on after "/".
    int afterCommentOrString(int at);

    bool startsAt(int at, QLatin1String word) const;

    // Whether the sheet holds a backslash or `word` (lower-case ASCII) in any case: where it
    // holds neither, no escape can spell the word, and nothing in it needs to be read. One pass,
    // for the sheets that name nothing the bar leaves out.
    static bool mayHold(const QString &sheet, QLatin1String word);

    static bool isNameCharacter(QChar c);
    static bool isSpace(QChar c);

    // The sheet without the pieces given (anything with a start and a length in the sheet), which
    // come in the order of the sheet and never overlap.
    template<typename Piece>
    static QString without(const QString &sheet, const QList<Piece> &pieces)
    {
        if (pieces.isEmpty())
            return sheet;
        QString kept;
        kept.reserve(sheet.size());
        int from = 0;
        for (const Piece &piece : pieces) {
            kept.append(sheet.mid(from, piece.start - from));
            from = piece.start + piece.length;
        }
        kept.append(sheet.mid(from));
        return kept;
    }

private:
    void decode(const QString &sheet);
    void append(QChar c, int begin, int end);

    QString m_text;
    QVector<int> m_begins;
    QVector<int> m_ends;
    int m_unclosedCommentFrom = -1;
};
