// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CFileStyle.h"

#include "CFileUtil.h"

#include <QDir>
#include <QString>

namespace ovk_public {

// The path is composed as text and returned whether or not such a file exists, so callers must
// handle a missing file.
std::string CFileStyle::getPathOfStyleFile(const std::string &file, const std::string &product,
                                           const std::string &theme)
{
    const QString moduleDir = QString::fromStdString(CFileUtil::getCurModuleDir());
    const QString path = moduleDir + QLatin1String("/../../resource/")
            + QString::fromStdString(product) + QLatin1Char('/') + QString::fromStdString(theme)
            + QLatin1Char('/') + QString::fromStdString(file);
    // Folds each ".." textually, without following symbolic links: "/a/b/c/../../resource/p/t/f"
    // becomes "/a/resource/p/t/f".
    return QDir::cleanPath(path).toStdString();
}

} // namespace ovk_public
