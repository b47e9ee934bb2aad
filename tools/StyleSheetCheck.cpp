// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "StyleSheetCheck.h"

#include "CFileStyle.h"
#include "CNavInfoManage.h"
#include "CStyleSheetText.h"
#include "CStyleSheetUrls.h"
#include "FindingText.h"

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

    Position at(int offset)
    {
        for (; m_offset < offset; ++m_offset) {
            if (m_text.at(m_offset) == QLatin1Char('\n')) {
                ++m_position.line;
                m_position.column = 1;
            } else {
                ++m_position.column;
            }
        }
        return m_position;
    }

private:
    const QString &m_text;
    int m_offset = 0;
    Position m_position;
};

void addAt(CheckReport &report, const QString &file, Position position, const QString &message)
{
    report.findings.append(
            {Severity::Warning, file, position.line, position.column, QString(), message});
}

// Qt's resources are compiled into the host, which the checker cannot look into.
bool isResourceName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char(':')) || fileName.startsWith(QLatin1String("qrc:"));
}

} // namespace

StyleSheetCheck::StyleSheetCheck(const QDir &rootDir)
    : m_rootDir(rootDir)
{ }

void StyleSheetCheck::run(CheckReport &report) const
{
    const QString path = QString::fromStdString(
            ovk_public::CFileStyle::getPathOfStyleFile("breadcrumbNav.qss", "product", "light"));
    // A sheet that does not read leaves the bar unstyled, which is no fault.
    const std::optional<QByteArray> bytes = CNavInfoManage::readInstallationFile(path);
    if (!bytes)
        return;
    const QString sheet = CStyleSheetText::fromBytes(*bytes);
    const QString file = FindingText::fileName(m_rootDir, path);
    const int first = report.findings.size();
    checkUrls(sheet, file, report);
    checkRenames(sheet, file, report);
    // In the order of the sheet's text.
    std::stable_sort(report.findings.begin() + first, report.findings.end(),
                     [](const CheckReport::Finding &a, const CheckReport::Finding &b) {
                         return std::make_pair(a.line, a.column) < std::make_pair(b.line, b.column);
                     });
}

void StyleSheetCheck::checkUrls(const QString &sheet, const QString &file,
                                CheckReport &report) const
{
    PositionCounter positions(sheet);
    const QList<CStyleSheetUrls::Reference> urls = CStyleSheetUrls::unresolved(sheet);
    for (const CStyleSheetUrls::Reference &url : urls) {
        if (isResourceName(url.fileName) && !url.ambiguous)
            continue;
        const QString why = url.ambiguous
                ? QStringLiteral("its name holds a comment or a backslash that Qt may read "
                                 "otherwise")
                : QStringLiteral("\"%1\" is no regular file (seen from the working directory "
                                 "%2 for a relative name)")
                          .arg(url.fileName, QDir::currentPath());
        addAt(report, file, positions.at(url.start),
              QStringLiteral("%1: %2; the bar leaves this url out of the style sheet")
                      .arg(sheet.mid(url.start, url.length), why));
    }
}

void StyleSheetCheck::checkRenames(const QString &sheet, const QString &file,
                                   CheckReport &report) const
{
    // Qt takes the "qproperty-" prefix in any case and the property's name as written.
    static const QRegularExpression rename(QStringLiteral("(?i:qproperty-)objectName\\s*:"));
    PositionCounter positions(sheet);
    QRegularExpressionMatchIterator matches = rename.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        addAt(report, file, positions.at(static_cast<int>(match.capturedStart())),
              QStringLiteral("qproperty-objectName renames the bar's levels or separators, "
                             "which the bar finds by their names (button_0 to button_3, "
                             "pixmap_0 to pixmap_3): it leaves a renamed one as it is"));
    }
}
