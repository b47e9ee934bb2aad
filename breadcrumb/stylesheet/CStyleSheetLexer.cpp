// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetLexer.h"

#include <QStringView>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

char16_t lowerAscii(char16_t c)
{
    // Folds A to Z alone, so that no character outside ASCII can match a letter of the word.
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

// May answer true for a sheet without the word, but false is certain. `word` must not be empty, as
// its first character is read unconditionally.
bool CStyleSheetLexer::mayHold(const QString &sheet, QLatin1String word)
{
    const char16_t *text = reinterpret_cast<const char16_t *>(sheet.constData());
    const int size = sheet.size();
    const int wordSize = word.size();
    const char16_t first = char16_t(word.at(0).unicode());
    for (int i = 0; i < size; ++i) {
        if (text[i] == u'\\')
            return true;
        // The length test keeps the comparison below inside the sheet. It must not end the loop,
        // as a backslash may still follow: with a word of 4 in a sheet of 10, i = 7 cannot match,
        // yet 8 and 9 are still looked at.
        if (lowerAscii(text[i]) != first || i + wordSize > size)
            continue;
        int matched = 1;
        while (matched < wordSize
               && lowerAscii(text[i + matched]) == char16_t(word.at(matched).unicode()))
            ++matched;
        if (matched == wordSize)
            return true;
    }
    return false;
}

CStyleSheetLexer::CStyleSheetLexer(const QString &sheet)
{
    decode(sheet);
}

// As Qt's parser: up to six hexadecimal digits after a backslash (a seventh is counted but kept
// as text) become the character of that code when it fits 16 bits; a backslash before anything
// else stays, and the character after it is read afresh.
void CStyleSheetLexer::decode(const QString &sheet)
{
    m_text.reserve(sheet.size());
    int i = 0;
    while (i < sheet.size()) {
        if (sheet.at(i) != QLatin1Char('\\')) {
            append(sheet.at(i), i, i + 1);
            ++i;
            continue;
        }
        const int hexStart = i + 1;
        int hexCount = 0;
        while (hexStart + hexCount < sheet.size() && isHexDigit(sheet.at(hexStart + hexCount))
               && hexCount < 7)
            ++hexCount;
        hexCount = qMin(hexCount, 6);
        bool ok = false;
        // `ok` stays false without digits and for a code over 0xffff, so "\1f600" is kept as text.
        const ushort code = hexCount > 0 ? sheet.mid(hexStart, hexCount).toUShort(&ok, 16) : 0;
        if (ok) {
            // For "\75" at 10, "u" is appended with begin 10 and end 13. Reading goes on behind
            // the escape, so a backslash that "\5c" yields is not decoded again.
            append(QChar(code), i, hexStart + hexCount);
            i = hexStart + hexCount;
        } else {
            append(sheet.at(i), i, hexStart);
            i = hexStart;
        }
    }
}

void CStyleSheetLexer::append(QChar c, int begin, int end)
{
    // The three lists grow together, so one index serves the text and both sheet positions.
    m_text.append(c);
    m_begins.append(begin);
    m_ends.append(end);
}

int CStyleSheetLexer::commentEnd(int at)
{
    if (m_unclosedCommentFrom >= 0 && at >= m_unclosedCommentFrom)
        return -1;
    const int close = m_text.indexOf(QLatin1String("*/"), at + 2);
    if (close < 0) {
        m_unclosedCommentFrom = at;
        return -1;
    }
    return close + 2;
}

int CStyleSheetLexer::stringEnd(int at) const
{
    const QChar quote = m_text.at(at);
    int i = at + 1;
    while (i < m_text.size()) {
        const QChar c = m_text.at(i);
        if (c == quote)
            return i + 1;
        // The line break stays outside the string.
        if (c == QLatin1Char('\n'))
            return i;
        i += c == QLatin1Char('\\') ? 2 : 1;
    }
    // A backslash at the very end takes i past the text, so the size is returned instead of i.
    return m_text.size();
}

int CStyleSheetLexer::afterCommentOrString(int at)
{
    const QChar c = m_text.at(at);
    if (c == QLatin1Char('"') || c == QLatin1Char('\''))
        return stringEnd(at);
    if (!startsAt(at, QLatin1String("/*")))
        return -1;
    const int end = commentEnd(at);
    // Either result lies beyond `at`, so a caller's loop moves forward.
    return end < 0 ? at + 1 : end;
}

bool CStyleSheetLexer::startsAt(int at, QLatin1String word) const
{
    return QStringView(m_text).mid(at).startsWith(word);
}

bool CStyleSheetLexer::isNameCharacter(QChar c)
{
    // A backslash still in the decoded text belongs to the name, and so does every character from
    // U+0080 on, blanks such as U+00A0 included.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')
            || c.unicode() >= 0x80 || c == QLatin1Char('\\') || c == QLatin1Char('@')
            || c == QLatin1Char('#');
}

bool CStyleSheetLexer::isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}
