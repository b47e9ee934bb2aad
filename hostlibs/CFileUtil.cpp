// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CFileUtil.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace ovk_public {

namespace {

QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Read from the kernel rather than from QCoreApplication, so that this also works before the
// host has created its application object.
QString executableDir()
{
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    return executable.exists() ? QFileInfo(executable.symLinkTarget()).absolutePath() : QString();
}

} // namespace

std::string CFileUtil::getCurModuleDir()
{
    const QString configured = qEnvironmentVariable("OVK_MODULE_DIR");
    const QString dir = configured.isEmpty() ? executableDir() : configured;
    return withoutTrailingSeparators(dir).toStdString();
}

} // namespace ovk_public
