// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "UnreadFile.h"

#include "CInstallationFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString UnreadFile::reason(const QString &filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    struct stat status;
    if (path.isEmpty())
        return systemError(ENOENT);
    if (::stat(path.constData(), &status) != 0)
        return systemError(errno);
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is not a regular file");
    if (status.st_size > CInstallationFiles::kReadLimit)
        return QStringLiteral("it holds more than the bar reads of a file (%1 MB)")
                .arg(CInstallationFiles::kReadLimit / (qint64(1024) * 1024));
    if (::access(path.constData(), R_OK) != 0)
        return systemError(errno);
    return QStringLiteral("it changed while it was read");
}
