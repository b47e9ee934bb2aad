// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "StandardErrorCapture.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

// Points the standard error descriptor at a temporary file after saving a duplicate of the old
// one, and puts the duplicate back on destruction. The C++ and C streams are flushed before each
// switch and each read, so buffered text ends up on the side it was written for.
StandardErrorCapture::StandardErrorCapture()
{
    if (!m_file.open())
        return;
    flushStandardError();
    m_savedDescriptor = ::dup(STDERR_FILENO);
    if (m_savedDescriptor >= 0 && ::dup2(m_file.handle(), STDERR_FILENO) < 0) {
        ::close(m_savedDescriptor);
        // With -1, isActive() reports the failure and the destructor has nothing to restore.
        m_savedDescriptor = -1;
    }
}

StandardErrorCapture::~StandardErrorCapture()
{
    if (!isActive())
        return;
    flushStandardError();
    ::dup2(m_savedDescriptor, STDERR_FILENO);
    ::close(m_savedDescriptor);
}

QByteArray StandardErrorCapture::text()
{
    flushStandardError();
    // A separate handle has its own position, so reading does not move the place where standard
    // error writes next.
    QFile reader(m_file.fileName());
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
}

void StandardErrorCapture::flushStandardError()
{
    std::cerr.flush();
    std::fflush(stderr);
}
