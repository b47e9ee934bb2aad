// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetUrls.h"

#include <QFileInfo>
#include <QStringView>
#include <QVector>

namespace {

// Qt's style-sheet parser decodes hexadecimal escapes ("\75" for "u") over the whole text before
// it reads any token. The decoded text keeps, for each of its characters, where the character
// began in the sheet and where it ended.
struct DecodedSheet
{
    QString text;
    QVector<int> begins;
    QVector<int> ends;

    void append(QChar c, int begin, int end)
    {
        text.append(c);
        begins.append(begin);
        ends.append(end);
    }
};

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// As Qt's parser: up to six hexadecimal digits after a backslash (a seventh is counted but kept
// as text) become the character of that code when it fits 16 bits; a backslash before anything
// else stays, and the character after it is read afresh.
DecodedSheet decodeEscapes(const QString &sheet)
{
    DecodedSheet decoded;
    decoded.text.reserve(sheet.size());
    int i = 0;
    while (i < sheet.size()) {
        if (sheet.at(i) != QLatin1Char('\\')) {
            decoded.append(sheet.at(i), i, i + 1);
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
        const ushort code = hexCount > 0 ? sheet.mid(hexStart, hexCount).toUShort(&ok, 16) : 0;
        if (ok) {
            decoded.append(QChar(code), i, hexStart + hexCount);
            i = hexStart + hexCount;
        } else {
            decoded.append(sheet.at(i), i, hexStart);
            i = hexStart;
        }
    }
    return decoded;
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')
            || c.unicode() >= 0x80 || c == QLatin1Char('\\') || c == QLatin1Char('@')
            || c == QLatin1Char('#');
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

bool startsAt(const QString &text, int at, QLatin1String word)
{
    return QStringView(text).mid(at).startsWith(word);
}

// Reads the decoded text as far as url() references are concerned: comments, quoted strings
// and the arguments of a url. Every character is looked at a bounded number of times.
class UrlScanner
{
public:
    explicit UrlScanner(const QString &text)
        : m_text(text)
    { }

    // The end of the comment that starts at `at`, or -1 when it is not closed (Qt then reads no
    // comment there, so the text goes on counting). Once no "*/" follows, none follows later.
    int commentEnd(int at)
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

    // The end of the quoted string that starts at `at`: after its closing quote, or at the line
    // break or end of text that cuts it short. A backslash keeps the next character in it.
    int stringEnd(int at) const
    {
        const QChar quote = m_text.at(at);
        int i = at + 1;
        while (i < m_text.size()) {
            const QChar c = m_text.at(i);
            if (c == quote)
                return i + 1;
            if (c == QLatin1Char('\n'))
                return i;
            i += c == QLatin1Char('\\') ? 2 : 1;
        }
        return m_text.size();
    }

    // What Qt's parser reads between "url(" and the parenthesis that closes it. Parentheses,
    // brackets and braces nest as in Qt's parser: the url ends at the parenthesis that closes
    // it with every bracket and brace closed; a closing one without its opening one ends it
    // without result, as does the end of the text.
    struct Arguments
    {
        int end = 0; // after the closing parenthesis, or where the reading gave up
        bool closed = false;
        bool ambiguous = false; // a comment or a backslash inside, which Qt may read otherwise
    };

    Arguments readArguments(int open)
    {
        Arguments arguments;
        int parens = 1;
        int brackets = 0;
        int braces = 0;
        int i = open + 1;
        while (i < m_text.size()) {
            const QChar c = m_text.at(i);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                i = stringEnd(i);
                continue;
            }
            if (startsAt(m_text, i, QLatin1String("/*"))) {
                arguments.ambiguous = true;
                const int end = commentEnd(i);
                i = end < 0 ? i + 1 : end;
                continue;
            }
            if (c == QLatin1Char('\\'))
                arguments.ambiguous = true;
            parens += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            brackets += c == QLatin1Char('[') ? 1 : c == QLatin1Char(']') ? -1 : 0;
            braces += c == QLatin1Char('{') ? 1 : c == QLatin1Char('}') ? -1 : 0;
            if (parens < 0 || brackets < 0 || braces < 0) {
                arguments.end = i;
                return arguments;
            }
            ++i;
            if (parens == 0 && brackets == 0 && braces == 0) {
                arguments.end = i;
                arguments.closed = true;
                return arguments;
            }
        }
        arguments.end = m_text.size();
        return arguments;
    }

private:
    const QString &m_text;
    int m_unclosedCommentFrom = -1;
};

// Qt's parser skips the blanks after "url(", keeps everything else up to the closing
// parenthesis and then drops a first and a last character when the first is a quote.
QString fileNameOf(const QString &text, int open, int close)
{
    int start = open + 1;
    while (start < close && isSpace(text.at(start)))
        ++start;
    QString name = text.mid(start, close - start);
    if (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('\''))) {
        name.remove(0, 1);
        name.chop(1);
    }
    return name;
}

bool isRegularFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile();
}

bool isResourceName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char(':'));
}

} // namespace

bool CStyleSheetUrls::resolves(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    // Qt's resources are no files of the file system: reading one can neither block nor flood.
    if (isResourceName(fileName))
        return isRegularFile(fileName);
    // A "qrc:" name is read as a resource where Qt takes that form, and as a path relative to
    // the working directory where it does not: both readings must be safe.
    if (fileName.startsWith(QLatin1String("qrc:"))) {
        const QString resource = fileName.mid(3);
        const QFileInfo asPath(fileName);
        return isRegularFile(resource) && (!asPath.exists() || asPath.isFile());
    }
    return isRegularFile(fileName);
}

QList<CStyleSheetUrls::Reference> CStyleSheetUrls::unresolved(const QString &sheet)
{
    const DecodedSheet decoded = decodeEscapes(sheet);
    const QString &text = decoded.text;
    UrlScanner scanner(text);
    QList<Reference> references;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = scanner.stringEnd(i);
            continue;
        }
        if (startsAt(text, i, QLatin1String("/*"))) {
            const int end = scanner.commentEnd(i);
            i = end < 0 ? i + 1 : end;
            continue;
        }
        if (!startsAt(text, i, QLatin1String("url("))
            || (i > 0 && isNameCharacter(text.at(i - 1)))) {
            ++i;
            continue;
        }
        const int open = i + 3;
        const UrlScanner::Arguments arguments = scanner.readArguments(open);
        // Qt's parser skips what it read of a url that does not close and loads nothing of it.
        if (arguments.closed) {
            const QString fileName = fileNameOf(text, open, arguments.end - 1);
            if (arguments.ambiguous || !resolves(fileName)) {
                const int start = decoded.begins.at(i);
                references.append(Reference{start, decoded.ends.at(arguments.end - 1) - start,
                                            fileName, arguments.ambiguous});
            }
        }
        i = arguments.end;
    }
    return references;
}

QString CStyleSheetUrls::withoutUnresolved(const QString &sheet)
{
    const QList<Reference> references = unresolved(sheet);
    if (references.isEmpty())
        return sheet;
    QString kept;
    kept.reserve(sheet.size());
    int from = 0;
    for (const Reference &reference : references) {
        kept.append(sheet.mid(from, reference.start - from));
        from = reference.start + reference.length;
    }
    kept.append(sheet.mid(from));
    return kept;
}
