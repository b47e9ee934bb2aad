// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PrivateSessionBus.h"

#include <QDir>

namespace {

// Limits each single wait, not the whole start or stop.
constexpr int StartTimeoutMs = 10000;

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    // Without the folder no daemon is started and the address stays empty.
    if (!m_folder.isValid()) {
        fail(QStringLiteral("no temporary folder: %1").arg(m_folder.errorString()));
        return;
    }
    // Must come before start(), as a running process keeps the environment it was started with.
    m_daemon.setProcessEnvironment(servicesEnvironment());
    // The daemon and its services log every start of a service; a failure shows otherwise.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    // The daemon prints the address it listens on once it accepts connections.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1"),
                    QStringLiteral("--address=unix:dir=%1").arg(m_folder.path())});
    if (!m_daemon.waitForStarted(StartTimeoutMs)) {
        fail(QStringLiteral("dbus-daemon did not start: %1").arg(m_daemon.errorString()));
        return;
    }
    // Output may arrive in pieces, so this waits until a whole line is there. The wait also fails
    // when the daemon exits early.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(StartTimeoutMs)) {
            fail(QStringLiteral("dbus-daemon printed no address"));
            return;
        }
    }
    // The line still ends in its line break, which trimmed() removes.
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // Its services leave when the bus goes.
    m_daemon.terminate();
    // Asks the daemon to end first and forces it only after the timeout; the last wait collects a
    // killed process.
    if (!m_daemon.waitForFinished(StartTimeoutMs))
        m_daemon.kill();
    m_daemon.waitForFinished(StartTimeoutMs);
}

// Besides building the environment this creates the "runtime" folder on disk; calling it again is
// harmless, as mkpath() accepts an existing folder.
QProcessEnvironment PrivateSessionBus::servicesEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir folder(m_folder.path());
    folder.mkpath(QStringLiteral("runtime"));
    // The XDG rules want the runtime directory accessible to its owner alone.
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    // With the home and XDG folders inside the temporary one, services that follow these variables
    // leave the user's own settings alone.
    environment.insert(QStringLiteral("HOME"), folder.path());
    // Inherited values would lead services to the display and buses of the surrounding session.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    return environment;
}

void PrivateSessionBus::fail(const QString &why)
{
    m_error = why;
    // A daemon that started but printed no address is still running here; one that never started
    // needs no stopping.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(StartTimeoutMs);
    }
}
