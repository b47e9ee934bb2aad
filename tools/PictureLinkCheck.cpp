// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PictureLinkCheck.h"

#include "FindingText.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

bool isSameOrBelow(const QString &path, const QString &dir)
{
    return !dir.isEmpty()
            && (path == dir
                || path.startsWith(dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/')));
}

} // namespace

PictureLinkCheck::PictureLinkCheck(const QDir &rootDir, const QString &picDir)
    : m_rootDir(rootDir)
    , m_picDir(picDir)
    , m_canonicalRoot(QFileInfo(rootDir.path()).canonicalFilePath())
    , m_canonicalPicDir(QFileInfo(picDir).canonicalFilePath())
{ }

// The walk does not follow links, so each link is tested once, by where it finally leads; a
// link that leads nowhere (dangling, or a loop) brings in no file. The walk's order is the file
// system's, so the links are reported sorted by path.
void PictureLinkCheck::run(CheckReport &report) const
{
    QList<CheckReport::Finding> findings;
    QDirIterator entries(m_picDir.path(),
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (!entry.isSymLink())
            continue;
        const QString target = entry.canonicalFilePath();
        if (target.isEmpty() || isInside(target))
            continue;
        findings.append(
                {CheckReport::Severity::Warning, FindingText::fileName(m_rootDir, entry.filePath()),
                 0, 0, QString(),
                 QStringLiteral("links outside the installation, to the %1 %2: the "
                                "graphs there are not the installation's own files")
                         .arg(entry.isDir() ? QStringLiteral("folder") : QStringLiteral("file"),
                              target)});
    }
    std::sort(findings.begin(), findings.end(),
              [](const CheckReport::Finding &a, const CheckReport::Finding &b) {
                  return a.file < b.file;
              });
    report.findings += findings;
}

// Inside the installation, or inside the picture directory where that is itself a link to a
// folder elsewhere.
bool PictureLinkCheck::isInside(const QString &canonicalPath) const
{
    return isSameOrBelow(canonicalPath, m_canonicalRoot)
            || isSameOrBelow(canonicalPath, m_canonicalPicDir);
}
