// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QByteArray>
#include <QString>

// Finds the keys that repeat in one object of a configuration file. The bar's JSON parser
// (QJsonDocument, in Qt 5 and Qt 6 alike) keeps the last of them and drops the others without a
// word, so a member written twice silently changes what the bar reads.
class RepeatedKeyCheck final
{
public:
    // `relativePath` names the file in the report; `bytes` is its content, which parsed.
    RepeatedKeyCheck(const QString &relativePath, const QByteArray &bytes);

    // One warning per key that repeats, at its last place, in the order of the file.
    void run(CheckReport &report) const;

private:
    QString m_relativePath;
    QByteArray m_bytes;
};
