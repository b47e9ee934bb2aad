// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetProperties.h"

#include "CStyleSheetLexer.h"

namespace {

const QLatin1String kPropertyPrefix("qproperty-");

// The end of the name that starts at `at`: a backslash takes the next character into the name.
int nameEnd(const QString &text, int at)
{
    int i = at;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
            i += 2;
        else if (CStyleSheetLexer::isNameCharacter(text.at(i)))
            ++i;
        else
            break;
    }
    return i;
}

// A name as Qt's parser takes it: each backslash goes and keeps the character after it.
QString unescapedName(const QString &text, int start, int end)
{
    QString name;
    name.reserve(end - start);
    for (int i = start; i < end; ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < end)
            ++i;
        name.append(text.at(i));
    }
    return name;
}

// After the blanks and comments from `at` on.
int afterBlanks(CStyleSheetLexer &lexer, int at)
{
    const QString &text = lexer.text();
    int i = at;
    while (i < text.size()) {
        if (CStyleSheetLexer::isSpace(text.at(i))) {
            ++i;
            continue;
        }
        if (!lexer.startsAt(i, QLatin1String("/*")))
            break;
        const int end = lexer.commentEnd(i);
        if (end < 0)
            break;
        i = end;
    }
    return i;
}

// The end of the value that starts at `at`: after the ";" that ends it, or at the "}" or the end
// of text that does, outside strings, comments and brackets; -1 when a "{" comes first, as in
// a selector with a pseudo-state, which is no declaration.
int valueEnd(CStyleSheetLexer &lexer, int at)
{
    const QString &text = lexer.text();
    int depth = 0;
    int i = at;
    while (i < text.size()) {
        const int skipped = lexer.afterCommentOrString(i);
        if (skipped >= 0) {
            i = skipped;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && depth > 0)
            --depth;
        else if (depth == 0 && c == QLatin1Char(';'))
            return i + 1;
        else if (depth == 0 && c == QLatin1Char('}'))
            return i;
        else if (c == QLatin1Char('{'))
            return -1;
        ++i;
    }
    return i;
}

} // namespace

bool CStyleSheetProperties::isLeftOut(const QString &property)
{
    static const QStringList leftOut{
            QStringLiteral("styleSheet"),     QStringLiteral("text"),
            QStringLiteral("toolTip"),        QStringLiteral("whatsThis"),
            QStringLiteral("accessibleName"), QStringLiteral("accessibleDescription")};
    return leftOut.contains(property);
}

QList<CStyleSheetProperties::Declaration> CStyleSheetProperties::leftOut(const QString &sheet)
{
    CStyleSheetLexer lexer(sheet);
    const QString &text = lexer.text();
    QList<Declaration> declarations;
    int i = 0;
    while (i < text.size()) {
        const int skipped = lexer.afterCommentOrString(i);
        if (skipped >= 0) {
            i = skipped;
            continue;
        }
        if (!CStyleSheetLexer::isNameCharacter(text.at(i))) {
            ++i;
            continue;
        }
        const int end = nameEnd(text, i);
        const QString name = unescapedName(text, i, end);
        // Qt takes the prefix in any case.
        const bool leftOutName = name.startsWith(kPropertyPrefix, Qt::CaseInsensitive)
                && isLeftOut(name.mid(kPropertyPrefix.size()));
        const int colon = leftOutName ? afterBlanks(lexer, end) : -1;
        const int declarationEnd
                = colon >= 0 && colon < text.size() && text.at(colon) == QLatin1Char(':')
                ? valueEnd(lexer, colon + 1)
                : -1;
        if (declarationEnd < 0) {
            i = end;
            continue;
        }
        const int start = lexer.sheetBegin(i);
        declarations.append(Declaration{start, lexer.sheetEnd(declarationEnd - 1) - start,
                                        name.mid(kPropertyPrefix.size())});
        i = declarationEnd;
    }
    return declarations;
}

QString CStyleSheetProperties::withoutLeftOut(const QString &sheet)
{
    if (!CStyleSheetLexer::mayHold(sheet, kPropertyPrefix))
        return sheet;
    return CStyleSheetLexer::without(sheet, leftOut(sheet));
}
