// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <string>

namespace ovk_public {

// File locations of the running installation, provided by the host's utility library.
class CFileUtil
{
public:
    // The directory of the current module, UTF-8, without a trailing separator.
    static std::string getCurModuleDir();
};

} // namespace ovk_public
