// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// Why a file of the installation did not read as the bar reads it. The file is only looked at,
// never opened, so that whatever lies in its place now cannot make the check wait.
class UnreadFile final
{
public:
    // "No such file or directory", "it is a folder", "it is not a regular file", "Permission
    // denied", "it holds more than the bar reads of a file (256 MB)", or, for a file that
    // reads now, "it changed while it was read".
    static QString reason(const QString &filePath);
};
