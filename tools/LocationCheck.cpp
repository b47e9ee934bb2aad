// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LocationCheck.h"

#include "CFileUtil.h"
#include "CNavInfoManage.h"
#include "FindingText.h"

#include <QFileInfo>

namespace {

using Severity = CheckReport::Severity;

QString installationDir(const QString &subdirectory)
{
    return QDir::cleanPath(CNavInfoManage::installationDir(subdirectory).absolutePath());
}

} // namespace

LocationCheck::LocationCheck(const QDir &rootDir)
    : m_rootDir(rootDir)
{ }

bool LocationCheck::run(CheckReport &report)
{
    m_moduleDir = QDir::cleanPath(QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir()));
    m_modelDir = installationDir(QStringLiteral("model"));
    m_picDir = installationDir(QStringLiteral("pic"));
    if (!checkModelDir(report))
        return false;
    checkPicDir(report);
    return true;
}

// The bar climbs two levels from its module directory and goes down into data/, testing no
// step: a folder missing on the way leaves it reading somewhere else. Where even the folder
// above the module directory is missing, the module directory is too, and the bar does not
// climb at all.
bool LocationCheck::checkModelDir(CheckReport &report) const
{
    if (m_modelDir == m_rootDir.filePath(QStringLiteral("data/model")))
        return true;
    const QFileInfo module(m_moduleDir);
    if (!QFileInfo(module.absolutePath()).isDir())
        report.add(Severity::Error, FindingText::fileName(m_rootDir, m_moduleDir), QString(),
                   QStringLiteral("the module directory is missing: the bar climbs two levels "
                                  "up from it to find data/model"));
    else
        report.add(Severity::Error, QStringLiteral("data/model"), QString(),
                   QStringLiteral("not found two levels above the module directory %1: the bar "
                                  "would look for its files in %2")
                           .arg(m_moduleDir, m_modelDir));
    return false;
}

void LocationCheck::checkPicDir(CheckReport &report) const
{
    if (m_picDir == m_rootDir.filePath(QStringLiteral("data/pic")))
        return;
    report.add(Severity::Error, QStringLiteral("data/pic"), QString(),
               QStringLiteral("not found two levels above the module directory %1: the bar would "
                              "take graph keys relative to %2")
                       .arg(m_moduleDir, m_picDir));
}
