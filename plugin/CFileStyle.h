// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <string>

namespace ovk_public {

// Style sheet locations of the running installation, provided by the host's utility library.
class CFileStyle
{
public:
    // The path of the style file `file` of `product` in `theme`, UTF-8; the file may not exist.
    static std::string getPathOfStyleFile(const std::string &file, const std::string &product,
                                          const std::string &theme);
};

} // namespace ovk_public
