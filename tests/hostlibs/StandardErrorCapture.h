// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

// Sends what the process writes to standard error into a file for as long as it lives, so that
// a test can read what a console appender printed.
class StandardErrorCapture
{
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    bool isActive() const { return m_savedDescriptor >= 0; }
    // What has been written so far.
    QByteArray text();

private:
    void flushStandardError();

    QTemporaryFile m_file;
    int m_savedDescriptor = -1;
};
