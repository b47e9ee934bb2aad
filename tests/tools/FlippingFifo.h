// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// A path that names a regular file holding `content` and a FIFO with no writer by turns, each put
// in the other's place by a rename on a thread of its own as fast as the file system allows: a
// regular file that a look at the path finds may be a FIFO when the path is opened a moment
// later. The file and the FIFO lie beside the path, named as `path` with ".file", ".fifo" and
// ".next" appended.
class FlippingFifo final
{
public:
    FlippingFifo(const QString &path, const QByteArray &content);
    ~FlippingFifo();

    FlippingFifo(const FlippingFifo &) = delete;
    FlippingFifo &operator=(const FlippingFifo &) = delete;

    bool isValid() const { return m_valid; }

    // Calls `read` over and over on a thread of its own for `duration` while the path flips.
    // False when a call was still waiting afterwards, which is then freed by a writer that opens
    // the FIFO; `calls` says how many calls returned.
    bool neverWaits(const std::function<void()> &read, std::chrono::milliseconds duration,
                    int *calls = nullptr);

private:
    void flip();
    void stopFlipping();
    void releaseWaitingReader(const std::atomic<bool> &readerDone) const;

    QByteArray m_path;
    QByteArray m_fifo;
    QByteArray m_file;
    QByteArray m_next;
    bool m_valid = false;
    std::atomic<bool> m_stop{false};
    std::thread m_flipper;
};
