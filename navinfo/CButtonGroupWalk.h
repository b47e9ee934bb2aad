// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QMap>
#include <QString>

class NavReadObserver;

// The reading rules of the button-group file: which of its members count as button groups and
// which top-level positions each one claims, filled into a group table. An observer, when there
// is one, is told of every decision; without one the walk does nothing for it.
class CButtonGroupWalk final
{
public:
    explicit CButtonGroupWalk(QMap<int, QString> &groups, NavReadObserver *observer = nullptr);

    // Reads the members of the document's top-level object (none when it is an array).
    void walk(const QJsonDocument &document);

private:
    void readMember(const QString &key, const QJsonValue &value);
    void claim(const QString &key, int position, const QString &name);

    QMap<int, QString> &m_groups;
    NavReadObserver *const m_observer;
    // The key of the group whose claim on each position stands so far; kept for the observer.
    QMap<int, QString> m_claimingKeys;
};
