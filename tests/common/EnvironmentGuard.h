// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>

// Remembers an environment variable's value, or its absence, and restores it when the guard goes,
// so that a test can change the variable without leaving the change to the next test.
class EnvironmentGuard
{
public:
    // Remembers the variable and leaves it as it is.
    explicit EnvironmentGuard(const char *name);
    // Remembers the variable and then sets it to `value`.
    EnvironmentGuard(const char *name, const QByteArray &value);
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

    void set(const QByteArray &value) const;
    void unset() const;

private:
    const char *m_name;
    const QByteArray m_previous;
    const bool m_wasSet;
};
