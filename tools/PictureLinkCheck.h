// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QDir>
#include <QString>

// Checks the links below data/pic: a file or folder there that links outside the installation
// brings files into the picture directory that are not the installation's own.
class PictureLinkCheck final
{
public:
    PictureLinkCheck(const QDir &rootDir, const QString &picDir);

    void run(CheckReport &report) const;

private:
    bool isInside(const QString &canonicalPath) const;

    QDir m_rootDir;
    QDir m_picDir;
    QString m_canonicalRoot;
    QString m_canonicalPicDir;
};
