// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PeakMemoryProbe.h"

#include "MemorySample.h"

#include <QFile>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the work in a forked child and passes one double, the growth or -1, back through a pipe.
// The child trims the heap and resets the mark before it takes its baseline, since either step
// done later would distort the difference.
bool resetHighWaterMark()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

[[noreturn]] void measureInChild(const std::function<void()> &work, int resultPipe)
{
    malloc_trim(0);
    double growth = -1;
    if (resetHighWaterMark()) {
        const double before = MemorySample::now().residentMB;
        work();
        growth = MemorySample::now().highWaterSinceResetMB - before;
    }
    const bool written = ::write(resultPipe, &growth, sizeof growth) == sizeof growth;
    // Skips the exit handlers and stdio buffers inherited from the parent.
    _exit(written ? 0 : 1);
}

} // namespace

double PeakMemoryProbe::peakGrowthMB(const std::function<void()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        measureInChild(work, fds[1]);
    }
    ::close(fds[1]);
    double growth = -1;
    // If the child dies early, the read meets end of file instead of blocking, because the parent
    // has closed its write end.
    if (child < 0 || ::read(fds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(fds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return growth;
}
