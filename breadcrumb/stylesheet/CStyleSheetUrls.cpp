// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetUrls.h"

#include "CStyleSheetLexer.h"

#include <QFileInfo>
#include <QHash>

namespace {

// What Qt's parser reads between "url(" and the parenthesis that closes it. Parentheses,
// brackets and braces nest as in Qt's parser: the url ends at the parenthesis that closes it
// with every bracket and brace closed; a closing one without its opening one ends it without
// result, as does the end of the text.
struct Arguments
{
    int end = 0; // after the closing parenthesis, or where the reading gave up
    bool closed = false;
    bool ambiguous = false; // a comment or a backslash inside, which Qt may read otherwise
};

Arguments readArguments(CStyleSheetLexer &lexer, int open)
{
    const QString &text = lexer.text();
    Arguments arguments;
    int parens = 1;
    int brackets = 0;
    int braces = 0;
    int i = open + 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (lexer.startsAt(i, QLatin1String("/*")))
            arguments.ambiguous = true;
        const int skipped = lexer.afterCommentOrString(i);
        if (skipped >= 0) {
            i = skipped;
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
    arguments.end = text.size();
    return arguments;
}

// Qt's parser skips the blanks after "url(", keeps everything else up to the closing
// parenthesis and then drops a first and a last character when the first is a quote.
QString fileNameOf(const QString &text, int open, int close)
{
    int start = open + 1;
    while (start < close && CStyleSheetLexer::isSpace(text.at(start)))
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

bool isResource(const QString &resourcePath, CStyleSheetUrls::Resources resources)
{
    return resources == CStyleSheetUrls::Resources::Assumed || isRegularFile(resourcePath);
}

} // namespace

bool CStyleSheetUrls::isResourcePath(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

bool CStyleSheetUrls::resolves(const QString &fileName, Resources resources)
{
    if (fileName.isEmpty())
        return false;
    // Qt's resources are no files of the file system: reading one can neither block nor flood.
    if (isResourcePath(fileName))
        return isResource(fileName, resources);
    // A "qrc:" name is read as a resource where Qt takes that form, and as a path relative to
    // the working directory where it does not: both readings must be safe.
    if (fileName.startsWith(QLatin1String("qrc:"))) {
        const QString resource = fileName.mid(3);
        const QFileInfo asPath(fileName);
        return isResource(resource, resources) && (!asPath.exists() || asPath.isFile());
    }
    return isRegularFile(fileName);
}

CStyleSheetPictures::Verdict CStyleSheetUrls::pictureVerdict(const QString &fileName,
                                                             Resources resources)
{
    using Verdict = CStyleSheetPictures::Verdict;
    QStringList read;
    if (isResourcePath(fileName)) {
        if (resources == Resources::Looked)
            read.append(fileName);
    } else if (fileName.startsWith(QLatin1String("qrc:"))) {
        if (resources == Resources::Looked)
            read.append(fileName.mid(3));
        if (QFileInfo(fileName).isFile())
            read.append(fileName);
    } else {
        read.append(fileName);
    }
    for (const QString &file : read) {
        const Verdict verdict = CStyleSheetPictures::verdict(file);
        if (verdict != Verdict::Loadable)
            return verdict;
    }
    return Verdict::Loadable;
}

QList<CStyleSheetUrls::Reference> CStyleSheetUrls::unresolved(const QString &sheet,
                                                              Resources resources)
{
    CStyleSheetLexer lexer(sheet);
    const QString &text = lexer.text();
    QList<Reference> references;
    // A sheet names the same picture for many parts and states: each is judged once.
    QHash<QString, CStyleSheetPictures::Verdict> verdicts;
    int i = 0;
    while (i < text.size()) {
        const int skipped = lexer.afterCommentOrString(i);
        if (skipped >= 0) {
            i = skipped;
            continue;
        }
        if (!lexer.startsAt(i, QLatin1String("url("))
            || (i > 0 && CStyleSheetLexer::isNameCharacter(text.at(i - 1)))) {
            ++i;
            continue;
        }
        const int open = i + 3;
        const Arguments arguments = readArguments(lexer, open);
        // Qt's parser skips what it read of a url that does not close and loads nothing of it.
        if (arguments.closed) {
            const QString fileName = fileNameOf(text, open, arguments.end - 1);
            const bool resolved = !arguments.ambiguous && resolves(fileName, resources);
            if (resolved && !verdicts.contains(fileName))
                verdicts.insert(fileName, pictureVerdict(fileName, resources));
            const CStyleSheetPictures::Verdict picture
                    = verdicts.value(fileName, CStyleSheetPictures::Verdict::Loadable);
            if (!resolved || picture != CStyleSheetPictures::Verdict::Loadable) {
                const int start = lexer.sheetBegin(i);
                references.append(Reference{start, lexer.sheetEnd(arguments.end - 1) - start,
                                            fileName, arguments.ambiguous, picture});
            }
        }
        i = arguments.end;
    }
    return references;
}

QString CStyleSheetUrls::withoutUnresolved(const QString &sheet)
{
    if (!CStyleSheetLexer::mayHold(sheet, QLatin1String("url(")))
        return sheet;
    return CStyleSheetLexer::without(sheet, unresolved(sheet));
}
