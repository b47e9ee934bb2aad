// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "EnvironmentGuard.h"

#include <QtGlobal>

// Saves a variable's value and its presence at construction and puts both back at destruction;
// presence is kept apart because qgetenv returns an empty array both for an unset variable and for
// an empty one.
EnvironmentGuard::EnvironmentGuard(const char *name)
    : m_name(name)
    , m_previous(qgetenv(name))
    , m_wasSet(qEnvironmentVariableIsSet(name))
{ }

EnvironmentGuard::EnvironmentGuard(const char *name, const QByteArray &value)
    : EnvironmentGuard(name)
{
    set(value);
}

EnvironmentGuard::~EnvironmentGuard()
{
    if (m_wasSet)
        set(m_previous);
    else
        unset();
}

void EnvironmentGuard::set(const QByteArray &value) const
{
    qputenv(m_name, value);
}

void EnvironmentGuard::unset() const
{
    qunsetenv(m_name);
}
