// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// A place in a text as the report gives it: line and column, both from 1, the column counted in
// characters (so "Ä", two bytes of UTF-8, counts once, as does a character beyond the BMP). A
// line ends at LF, at CR LF and at a CR alone: JSON and style sheets allow all three.
class TextCursor final
{
public:
    int line() const { return m_line; }
    int column() const { return m_column; }

    // Moves past one byte of UTF-8 text. Inline: a scan calls it for every byte of a file.
    void passByte(char byte)
    {
        const auto value = static_cast<unsigned char>(byte);
        if (value == '\r' || value == '\n' || m_afterCarriageReturn) {
            if (passedLineEnd(value))
                return;
        }
        if ((value & 0xC0) != 0x80)
            ++m_column; // not a continuation byte: a character of its own
    }
    // Moves past one UTF-16 unit of a QString.
    void passUnit(QChar unit);

    // Moves on to the byte at `offset` of `utf8`, or the unit at `offset` of `text`: from where
    // the last move ended, so that a text is counted once for places in ascending order. An
    // offset beyond the text stops at its end; one before the last stays where it is.
    void moveTo(const QByteArray &utf8, int offset);
    void moveTo(const QString &text, int offset);

    // The place of the byte at `offset` of `utf8`.
    static TextCursor atByte(const QByteArray &utf8, int offset);

private:
    // Whether `character` ends a line, and the line count moved on for it.
    bool passedLineEnd(char16_t character);

    int m_line = 1;
    int m_column = 1;
    int m_offset = 0;
    bool m_afterCarriageReturn = false;
};
