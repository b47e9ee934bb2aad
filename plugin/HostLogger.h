// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <log4cplus/logger.h>

namespace ovk_public {

// The host's shared logger. `ok` is set to true when the logger may be used; callers set it to
// false before the call and log nothing unless it is true afterwards.
log4cplus::Logger &getLogger(bool &ok);

} // namespace ovk_public
