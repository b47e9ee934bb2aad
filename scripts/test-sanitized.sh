#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitized preset,
# in build-asan/) and runs the test suite there.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
echo "== Qt 5 with ASan and UBSan: the sanitized preset in $(build_dir sanitized)"
configure_and_build sanitized -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
run_tests sanitized
