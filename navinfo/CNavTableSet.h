// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavLevelKey.h"
#include "NavNode.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedData>
#include <QString>

// The three tables of the navigation model as read from one button-group file and one navigation
// file, kept with the bytes of both files. Models read from the same bytes share one set, and its
// tables through Qt's implicit sharing, for as long as any of them lives (CNavTableSharing keeps
// which set each model holds): a set never changes, and goes with the last model that holds it.
class CNavTableSet : public QSharedData
{
public:
    using GroupTable = QMap<int, QString>;
    using PathTable = QMap<QString, QList<QString>>;
    using SiblingTable = QMap<NavLevelKey, QList<QPair<QString, NavNode>>>;

    // The bytes of the two configuration files.
    struct Source
    {
        QByteArray buttonGroups;
        QByteArray navigation;
    };

    // From its construction until its destruction, find() finds the set.
    CNavTableSet(const Source &source, const GroupTable &groups, const PathTable &paths,
                 const SiblingTable &siblings);
    ~CNavTableSet();
    CNavTableSet(const CNavTableSet &) = delete;
    CNavTableSet &operator=(const CNavTableSet &) = delete;

    // The live set read from exactly these bytes, or none; the latest made when several were.
    // The bytes are compared one by one, so that no two sources can pass for each other.
    static const CNavTableSet *find(const Source &source);
    // The latest live set read from exactly these bytes of a button-group file, or none.
    static const CNavTableSet *findButtonGroups(const QByteArray &buttonGroups);
    // The latest live set, or none.
    static const CNavTableSet *latest();

    const Source &source() const { return m_source; }
    const GroupTable &groups() const { return m_groups; }
    const PathTable &paths() const { return m_paths; }
    const SiblingTable &siblings() const { return m_siblings; }

private:
    const Source m_source;
    const GroupTable m_groups;
    const PathTable m_paths;
    const SiblingTable m_siblings;
    // The live sets form a list through these two. Models are made and destroyed on the GUI
    // thread only, so the list takes no lock.
    CNavTableSet *m_previous = nullptr;
    CNavTableSet *m_next = nullptr;
};
