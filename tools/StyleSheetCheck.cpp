// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "StyleSheetCheck.h"

#include "CFileStyle.h"
#include "CNavInfoManage.h"
#include "CStyleSheetProperties.h"
#include "CStyleSheetText.h"
#include "CStyleSheetUrls.h"
#include "FindingText.h"
#include "TextCursor.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

using Severity = CheckReport::Severity;

struct Position
{
    int line = 1;
    int column = 1;
};

// Line and column, from 1, of the character at `offset`; counted in one pass over the sheet for
// all offsets, which come in ascending order.
class PositionCounter
{
public:
    explicit PositionCounter(const QString &text)
        : m_text(text)
    { }

    // The cursor keeps its place between calls, so an offset must not be smaller than the one
    // before. A check that starts again at the top of the sheet needs a counter of its own.
    Position at(int offset)
    {
        m_cursor.moveTo(m_text, offset);
        return {m_cursor.line(), m_cursor.column()};
    }

private:
    // A reference, so the text must outlive the counter; a temporary string must not be passed in.
    const QString &m_text;
    TextCursor m_cursor;
};

// Every finding of this check is a warning about a place in the text, so the item or group stays
// empty.
void addAt(CheckReport &report, const QString &file, Position position, const QString &message)
{
    report.findings.append(
            {Severity::Warning, file, position.line, position.column, QString(), message});
}

// Why the bar leaves out a url() whose name resolves.
QString pictureFault(const CStyleSheetUrls::Reference &url)
{
    // Called only for a verdict other than Loadable, so whatever is not NamesOtherFiles is
    // reported as over the bound.
    if (url.picture == CStyleSheetPictures::Verdict::NamesOtherFiles)
        return QStringLiteral("the picture \"%1\" names other files, which Qt would load with it")
                .arg(url.fileName);
    return QStringLiteral("the picture \"%1\" decodes or inflates to more than %2 MiB")
            .arg(url.fileName)
            .arg(CStyleSheetPictures::kBoundMebibytes);
}

// The order matters: an ambiguous name is reported as such before anything is said of the file it
// seems to name. A reference that is neither ambiguous nor holds a refused picture is left with
// the last reason, that no regular file was found. The directory shown there is the checker's own
// working directory.
QString urlFault(const CStyleSheetUrls::Reference &url)
{
    if (url.ambiguous)
        return QStringLiteral("its name holds a comment or a backslash that Qt may read otherwise");
    if (url.picture != CStyleSheetPictures::Verdict::Loadable)
        return pictureFault(url);
    return QStringLiteral("\"%1\" is no regular file (seen from the working directory %2 for a "
                          "relative name)")
            .arg(url.fileName, QDir::currentPath());
}

// Compares the names exactly, case included; any property not listed here gets the last text.
QString propertyFault(const QString &property)
{
    if (property == QLatin1String("styleSheet"))
        return QStringLiteral("a style sheet inside the style sheet, which Qt applies anew each "
                              "time it polishes a widget");
    if (property == QLatin1String("toolTip") || property == QLatin1String("whatsThis"))
        return QStringLiteral("a help text that Qt shows as rich text, loading its pictures from "
                              "any file");
    return QStringLiteral("one of the texts that the bar sets itself");
}

// The range is half-open: a declaration with start 10 and length 5 covers the offsets 10 to 14,
// and 15 lies outside. Offsets and declarations must come from the same sheet text.
bool lies(int offset, const QList<CStyleSheetProperties::Declaration> &declarations)
{
    for (const CStyleSheetProperties::Declaration &declaration : declarations)
        if (offset >= declaration.start && offset < declaration.start + declaration.length)
            return true;
    return false;
}

} // namespace

StyleSheetCheck::StyleSheetCheck(const QDir &rootDir)
    : m_rootDir(rootDir)
{ }

void StyleSheetCheck::run(CheckReport &report) const
{
    // Only the "light" sheet of "product" is looked at.
    const QString path = QString::fromStdString(
            ovk_public::CFileStyle::getPathOfStyleFile("breadcrumbNav.qss", "product", "light"));
    // A sheet that does not read leaves the bar unstyled, which is no fault.
    const std::optional<QByteArray> bytes = CNavInfoManage::readInstallationFile(path);
    if (!bytes)
        return;
    // Every offset below counts in this decoded text, not in the file's bytes, so all three checks
    // must be given this same string.
    const QString sheet = CStyleSheetText::fromBytes(*bytes);
    const QString file = FindingText::fileName(m_rootDir, path);
    // The report may already hold findings of other checks. Sorting starts at this index, so those
    // keep their places.
    const int first = report.findings.size();
    // Worked out once for two uses: checkProperties() reports these declarations, and checkUrls()
    // skips the urls inside them.
    const QList<CStyleSheetProperties::Declaration> leftOut = CStyleSheetProperties::leftOut(sheet);
    checkProperties(sheet, leftOut, file, report);
    checkUrls(sheet, leftOut, file, report);
    checkRenames(sheet, file, report);
    // In the order of the sheet's text.
    std::stable_sort(report.findings.begin() + first, report.findings.end(),
                     [](const CheckReport::Finding &a, const CheckReport::Finding &b) {
                         // Pairs compare the line first, so 2:9 comes before 3:1. The checks ran
                         // one after the other, and the stable sort keeps their order for findings
                         // at the same place.
                         return std::make_pair(a.line, a.column) < std::make_pair(b.line, b.column);
                     });
}

void StyleSheetCheck::checkProperties(const QString &sheet,
                                      const QList<CStyleSheetProperties::Declaration> &leftOut,
                                      const QString &file, CheckReport &report) const
{
    PositionCounter positions(sheet);
    for (const CStyleSheetProperties::Declaration &declaration : leftOut)
        addAt(report, file, positions.at(declaration.start),
              QStringLiteral("qproperty-%1: %2; the bar leaves this declaration out of the style "
                             "sheet")
                      .arg(declaration.property, propertyFault(declaration.property)));
}

void StyleSheetCheck::checkUrls(const QString &sheet,
                                const QList<CStyleSheetProperties::Declaration> &leftOut,
                                const QString &file, CheckReport &report) const
{
    // A fresh counter, as the urls begin again at the top of the sheet.
    PositionCounter positions(sheet);
    // Qt's resources are compiled into the host, which the checker cannot look into.
    const QList<CStyleSheetUrls::Reference> urls
            = CStyleSheetUrls::unresolved(sheet, CStyleSheetUrls::Resources::Assumed);
    for (const CStyleSheetUrls::Reference &url : urls) {
        // A url inside a left-out declaration goes with it.
        if (lies(url.start, leftOut))
            continue;
        // The message quotes the url as the sheet writes it, whereas the reason uses the file name
        // taken from it.
        addAt(report, file, positions.at(url.start),
              QStringLiteral("%1: %2; the bar leaves this url out of the style sheet")
                      .arg(sheet.mid(url.start, url.length), urlFault(url)));
    }
}

void StyleSheetCheck::checkRenames(const QString &sheet, const QString &file,
                                   CheckReport &report) const
{
    // Qt takes the "qproperty-" prefix in any case and the property's name as written.
    static const QRegularExpression rename(QStringLiteral("(?i:qproperty-)objectName\\s*:"));
    // The pattern ignores case only in the prefix: "QProperty-objectName :" matches,
    // "qproperty-objectname:" does not. Matches come from left to right, as the counter needs.
    PositionCounter positions(sheet);
    QRegularExpressionMatchIterator matches = rename.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The cast is for Qt 6, where capturedStart() returns a qsizetype, wider than int on
        // 64-bit systems.
        addAt(report, file, positions.at(static_cast<int>(match.capturedStart())),
              QStringLiteral("qproperty-objectName renames the bar's levels or separators, "
                             "which the bar finds by their names (button_0 to button_3, "
                             "pixmap_0 to pixmap_3): it leaves a renamed one as it is"));
    }
}
