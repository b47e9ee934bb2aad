// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QDir>
#include <QString>

// Checks the installation's style sheet for what the bar leaves out of it or cannot work with:
// a url() that names no regular file (the bar drops it before applying the sheet, so that Qt
// never opens a FIFO or a device), and a qproperty-objectName, which renames the children that
// the bar finds by name.
class StyleSheetCheck final
{
public:
    explicit StyleSheetCheck(const QDir &rootDir);

    void run(CheckReport &report) const;

private:
    void checkUrls(const QString &sheet, const QString &file, CheckReport &report) const;
    void checkRenames(const QString &sheet, const QString &file, CheckReport &report) const;

    QDir m_rootDir;
};
