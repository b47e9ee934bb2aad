// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own: a dbus-daemon started with Debian's session
// configuration, listening in a temporary folder, and stopped with the object. The services it
// starts on demand (the accessibility bus launcher, for one) run with that folder as their
// runtime, cache and configuration folders and without the X display, so that they leave
// nothing in the user's home folder or on the display.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Empty when the bus did not start; errorString() then says why.
    QString address() const { return m_address; }
    QString errorString() const { return m_error; }

private:
    QProcessEnvironment servicesEnvironment() const;
    void fail(const QString &why);

    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};
