// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelEntryText.h"

#include "CNameText.h"

#include <QFontMetrics>
#include <QRect>
#include <QTextDocument>

namespace {

const QChar Ellipsis(0x2026);

// No glyph of a font is narrower than a pixel, bar marks that stack on the one before them; a
// line of `width` pixels never shows more characters than that, and a few to spare.
int charactersFor(int width)
{
    return qMax(0, width) + 8;
}

// At most `length` characters of the text, never ending inside a surrogate pair or inside a
// doubled "&", which would turn the next character into a mnemonic.
QString head(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    int end = length;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    int ampersands = 0;
    while (ampersands < end && text.at(end - 1 - ampersands) == QLatin1Char('&'))
        ++ampersands;
    if (ampersands % 2 == 1)
        --end;
    return text.left(end);
}

// Line and paragraph breaks and tabs become blanks: an entry is one line, and a tab would start
// the shortcut column.
QString oneLine(QString text)
{
    for (QChar &character : text) {
        switch (character.unicode()) {
        case '\n':
        case '\r':
        case '\t':
        case '\v':
        case '\f':
        case 0x2028:
        case 0x2029:
            character = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

QString CLevelEntryText::shown(const QString &text, const QFontMetrics &metrics, int width)
{
    const int length = charactersFor(width);
    QString line = oneLine(head(text, length));
    if (text.size() > length)
        line.append(Ellipsis);
    return metrics.elidedText(line, Qt::ElideRight, qMax(0, width), Qt::TextShowMnemonic);
}

bool CLevelEntryText::needsShortening(const QString &text, const QFontMetrics &metrics, int width)
{
    if (text.size() > charactersFor(width))
        return true;
    return metrics.horizontalAdvance(oneLine(CNameText::literal(text))) > width;
}

QString CLevelEntryText::told(const QString &text, const QFontMetrics &metrics, const QRect &screen)
{
    // A screenful: as many lines as the screen holds, each as many average characters long as
    // its width holds; where no screen is known, a large one's.
    const QRect area = screen.isEmpty() ? QRect(0, 0, 3840, 2160) : screen;
    const int lines = qMax(1, area.height() / qMax(1, metrics.lineSpacing()));
    const int length = lines * qMax(1, area.width() / qMax(1, metrics.averageCharWidth()));
    QString name = CNameText::literal(head(text, length));
    if (text.size() > length)
        name.append(Ellipsis);
    return name;
}

QString CLevelEntryText::toolTip(const QString &text, const QFontMetrics &metrics,
                                 const QRect &screen)
{
    const QString name = told(text, metrics, screen);
    return Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name;
}
