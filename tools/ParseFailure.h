// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QJsonParseError>
#include <QString>

// A configuration file that the model's reader did not read: whether it opens at all, and where
// in it the parser stopped, as line and column.
class ParseFailure final
{
public:
    ParseFailure(const QString &filePath, const QJsonParseError &error);

    // `relativePath` names the file in the report; `consequence` says what the bar does without it.
    CheckReport::Finding finding(const QString &relativePath, const QString &consequence) const;

private:
    QString m_filePath;
    QJsonParseError m_error;
};
