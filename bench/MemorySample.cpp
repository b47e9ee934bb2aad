// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "MemorySample.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr double KilobytesPerMegabyte = 1024.0;

// A line of /proc/self/status such as "VmRSS:   1234 kB".
double statusMegabytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble()
                    / KilobytesPerMegabyte;
    }
    return 0;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / KilobytesPerMegabyte;
}

// Large blocks (a file's bytes) are mapped apart from the heap's arenas; they count as well.
double heapInUseMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / (KilobytesPerMegabyte * KilobytesPerMegabyte);
}

} // namespace

MemorySample MemorySample::now()
{
    MemorySample sample;
    sample.residentMB = statusMegabytes("VmRSS:");
    sample.peakResidentMB = peakResidentMegabytes();
    sample.highWaterSinceResetMB = statusMegabytes("VmHWM:");
    sample.heapInUseMB = heapInUseMegabytes();
    return sample;
}
