// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CStyleSheetProperties.h"
#include "CheckReport.h"

#include <QDir>
#include <QString>

// Checks the installation's style sheet for what the bar leaves out of it or cannot work with:
// a url() that names no regular file, or a picture that names other files or is over the bound
// (the bar drops it before applying the sheet, so that Qt never opens a FIFO or a device and
// never loads such a picture), a declaration that the bar leaves out (a sheet inside the sheet,
// rich-text help texts, the bar's own texts), and a qproperty-objectName, which renames the
// children that the bar finds by name.
class StyleSheetCheck final
{
public:
    explicit StyleSheetCheck(const QDir &rootDir);

    void run(CheckReport &report) const;

private:
    void checkProperties(const QString &sheet,
                         const QList<CStyleSheetProperties::Declaration> &leftOut,
                         const QString &file, CheckReport &report) const;
    void checkUrls(const QString &sheet, const QList<CStyleSheetProperties::Declaration> &leftOut,
                   const QString &file, CheckReport &report) const;
    void checkRenames(const QString &sheet, const QString &file, CheckReport &report) const;

    QDir m_rootDir;
};
