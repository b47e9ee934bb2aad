#include "MemorySample.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr double KilobytesPerMegabyte = 1024.0;

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / KilobytesPerMegabyte;
    }
    return 0;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / KilobytesPerMegabyte;
}

double heapInUseMegabytes()
{
    return mallinfo2().uordblks / (KilobytesPerMegabyte * KilobytesPerMegabyte);
}

} // namespace

MemorySample MemorySample::now()
{
    MemorySample sample;
    sample.residentMB = residentMegabytes();
    sample.peakResidentMB = peakResidentMegabytes();
    sample.heapInUseMB = heapInUseMegabytes();
    return sample;
}
