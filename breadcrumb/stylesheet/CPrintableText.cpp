// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CPrintableText.h"

namespace {

// The tests are on single UTF-16 units, which is enough because each of these controls lies below
// U+10000.
bool isBidiControl(char16_t unit)
{
    return unit == 0x061c || unit == 0x200e || unit == 0x200f || (unit >= 0x202a && unit <= 0x202e)
            || (unit >= 0x2066 && unit <= 0x2069);
}

// QChar::Other_Control holds C0, DEL and C1.
bool needsEscape(QChar character)
{
    // The bidirectional controls and the two separators have categories other than Other_Control,
    // so the category test alone would let them through; they are tested by code.
    return character.category() == QChar::Other_Control || isBidiControl(character.unicode())
            || character.unicode() == 0x2028 || character.unicode() == 0x2029;
}

} // namespace

QString CPrintableText::escaped(const QString &text)
{
    QString escaped;
    // A lower bound only: an escaped character takes two or six characters in place of one.
    escaped.reserve(text.size());
    for (const QChar character : text) {
        if (!needsEscape(character)) {
            escaped += character;
            continue;
        }
        switch (character.unicode()) {
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            escaped += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}
