// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "TextCursor.h"

#include <algorithm>

bool TextCursor::passedLineEnd(char16_t character)
{
    const bool afterCarriageReturn = m_afterCarriageReturn;
    m_afterCarriageReturn = character == u'\r';
    if (character != u'\r' && character != u'\n')
        return false;
    // The LF of CR LF ends the line that the CR ended already.
    if (character == u'\n' && afterCarriageReturn)
        return true;
    ++m_line;
    m_column = 1;
    return true;
}

void TextCursor::passUnit(QChar unit)
{
    if (passedLineEnd(unit.unicode()))
        return;
    if (!unit.isLowSurrogate())
        ++m_column; // the low half of a surrogate pair belongs to the character before it
}

void TextCursor::moveTo(const QByteArray &utf8, int offset)
{
    const int end = std::min(offset, static_cast<int>(utf8.size()));
    for (; m_offset < end; ++m_offset)
        passByte(utf8.at(m_offset));
}

void TextCursor::moveTo(const QString &text, int offset)
{
    const int end = std::min(offset, static_cast<int>(text.size()));
    for (; m_offset < end; ++m_offset)
        passUnit(text.at(m_offset));
}

TextCursor TextCursor::atByte(const QByteArray &utf8, int offset)
{
    TextCursor cursor;
    cursor.moveTo(utf8, offset);
    return cursor;
}
