// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// Texts of the installation (names, keys, paths) as the checker and the demo print them. They
// may hold any character: a control character printed as it stands would end or garble the
// line, and a NUL would cut the output for whoever reads it as a C string.
class CPrintableText
{
public:
    // `text` with every control character written as \n, \r, \t or \uXXXX.
    static QString escaped(const QString &text);
};
