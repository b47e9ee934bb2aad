// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <functional>

// How far the resident size of the process rises above where it stood while `work` runs, in
// megabytes. The work runs in a child process forked for it, which first hands glibc's free
// pages back to the system (malloc_trim) and resets its high-water mark (writing 5 to
// /proc/self/clear_refs), so that every page the work touches counts, also one that an earlier
// benchmark left free on the heap; the parent's memory stays as it was. Negative when the
// probe cannot run.
class PeakMemoryProbe
{
public:
    static double peakGrowthMB(const std::function<void()> &work);
};
