// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNameText.h"

#include <QTextBoundaryFinder>

namespace {

const QChar Ellipsis(0x2026);

// Every character that Qt's text layout, or a reader of the text, takes as the end of a line.
bool isLineBreak(QChar character)
{
    switch (character.unicode()) {
    case 0x000a: // line feed
    case 0x000b: // line tabulation
    case 0x000c: // form feed
    case 0x000d: // carriage return
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

QString onOneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool afterBreak = false;
    for (const QChar character : text) {
        if (!isLineBreak(character)) {
            line.append(character);
            afterBreak = false;
        } else if (!afterBreak) {
            line.append(QLatin1Char(' '));
            afterBreak = true;
        }
    }
    return line;
}

// The last character boundary at or before `length`. A single character longer than that (a
// letter with thousands of combining marks) is cut between two of its code points.
int cutPosition(const QString &text, int length)
{
    // One code unit more than is kept, so that the finder sees both sides of the cut.
    const QString head = text.left(length + 1);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    graphemes.setPosition(length);
    if (graphemes.isAtBoundary())
        return length;
    const int previous = graphemes.toPreviousBoundary();
    if (previous > 0)
        return previous;
    return head.at(length - 1).isHighSurrogate() ? length - 1 : length;
}

} // namespace

QString CNameText::shown(const QString &name)
{
    // Only the part that can be shown is looked at, so that a name of any length costs the same:
    // twice the shown length leaves room for line breaks that become single spaces.
    const QString head = name.left(2 * ShownLength);
    const QString line = onOneLine(head);
    if (line.size() > ShownLength)
        return line.left(cutPosition(line, ShownLength)) + Ellipsis;
    return name.size() > head.size() ? line + Ellipsis : line;
}

QString CNameText::withoutMnemonics(const QString &text)
{
    QString buttonText = text;
    return buttonText.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString CNameText::literal(const QString &buttonText)
{
    QString text = buttonText;
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}
