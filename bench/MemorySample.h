// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The process's memory at one moment, in megabytes: the resident size (VmRSS of
// /proc/self/status), its high-water mark so far (getrusage) and since the last reset
// (VmHWM, see PeakMemoryProbe), and the bytes in use on glibc's heap (mallinfo2).
struct MemorySample
{
    double residentMB = 0;
    double peakResidentMB = 0;
    double highWaterSinceResetMB = 0;
    double heapInUseMB = 0;

    static MemorySample now();
};
