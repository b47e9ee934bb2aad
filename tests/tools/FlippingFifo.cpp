// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "FlippingFifo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FlippingFifo::FlippingFifo(const QString &path, const QByteArray &content)
    : m_path(QFile::encodeName(path))
    , m_fifo(m_path + ".fifo")
    , m_file(m_path + ".file")
    , m_next(m_path + ".next")
{
    QFile file(QFile::decodeName(m_file));
    m_valid = ::mkfifo(m_fifo.constData(), 0600) == 0 && file.open(QIODevice::WriteOnly)
            && file.write(content) == content.size();
    file.close();
    if (m_valid)
        m_flipper = std::thread([this]() { flip(); });
}

FlippingFifo::~FlippingFifo()
{
    stopFlipping();
    for (const QByteArray &name : {m_path, m_fifo, m_file, m_next})
        ::unlink(name.constData());
}

void FlippingFifo::flip()
{
    while (!m_stop.load()) {
        for (const QByteArray &next : {m_file, m_fifo}) {
            // A link left behind by an earlier round still flips the path, so a failed link
            // changes nothing.
            [[maybe_unused]] const int linked = ::link(next.constData(), m_next.constData());
            ::rename(m_next.constData(), m_path.constData());
        }
    }
}

void FlippingFifo::stopFlipping()
{
    m_stop.store(true);
    if (m_flipper.joinable())
        m_flipper.join();
}

bool FlippingFifo::neverWaits(const std::function<void()> &read, std::chrono::milliseconds duration,
                              int *calls)
{
    std::atomic<bool> stopReading{false};
    std::atomic<bool> readerDone{false};
    std::atomic<int> returned{0};
    std::thread reader([&]() {
        while (!stopReading.load()) {
            read();
            ++returned;
        }
        readerDone.store(true);
    });
    std::this_thread::sleep_for(duration);
    stopReading.store(true);
    stopFlipping();

    // A call that returns takes microseconds; one that is still busy after this waits for a
    // writer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!readerDone.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool waited = !readerDone.load();
    releaseWaitingReader(readerDone);
    reader.join();
    if (calls)
        *calls = returned.load();
    return !waited;
}

// A reader waiting in open() counts as one, so a writer's open that does not wait succeeds and
// lets it go on; it then reads the end of the FIFO at once.
void FlippingFifo::releaseWaitingReader(const std::atomic<bool> &readerDone) const
{
    while (!readerDone.load()) {
        const int writer = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
