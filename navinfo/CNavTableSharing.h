// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavTableSet.h"

#include <QByteArray>

class CNavInfoManage;

// Which living tables each model shares, kept beside the models rather than in them. The readers
// of a model report here what they have read: a button-group reading whose bytes parse into an
// empty group table leaves that table exactly what those bytes give, and a navigation reading
// into empty path and sibling tables on top of it then gives exactly the tables of those two
// files' bytes. Such a model takes the tables of a living set read from the same bytes, or hands
// its own tables to a new set, and holds that set until it is destroyed. Models are made and
// destroyed on the GUI thread only, so nothing here takes a lock.
class CNavTableSharing final
{
public:
    // The bytes that a button-group reading into `groups`, or a navigation reading into `model`'s
    // tables, can take from a living set when its file holds them: a file holding them is read
    // without a copy of its own (CInstallationFiles::read). Empty when no set could be taken.
    static QByteArray likelyGroupBytes(const CNavTableSet::GroupTable &groups);
    static QByteArray likelyNavigationBytes(const CNavInfoManage &model,
                                            const CNavTableSet::PathTable &paths,
                                            const CNavTableSet::SiblingTable &siblings);

    // Called as a button-group reading of `bytes` starts on `model`'s group table `groups`. When
    // `groups` is empty and a living set was read from these bytes, fills `groups` from that set
    // and answers true: the reading is done. Otherwise answers false, and the reading goes on.
    static bool takeGroups(const CNavInfoManage &model, const QByteArray &bytes,
                           CNavTableSet::GroupTable &groups);
    // The bytes of the button-group reading did not parse: the group table stays as it was.
    static void groupsNotParsed(const CNavInfoManage &model);

    // Called as a navigation reading of `bytes` starts on `model`'s tables: when they are empty,
    // its group table holds what one button-group file gave, and a living set was read from that
    // file's bytes and these, fills them from the set and answers true: the reading is done.
    static bool takeTables(const CNavInfoManage &model, const QByteArray &bytes,
                           CNavTableSet::PathTable &paths, CNavTableSet::SiblingTable &siblings);
    // Called once a navigation reading of `bytes` has parsed and filled `model`'s tables: when it
    // started on empty tables over a group table that one button-group file gave, the tables go
    // into a new set that later models of the same bytes find.
    static void shareTables(const CNavInfoManage &model, const QByteArray &bytes,
                            const CNavTableSet::GroupTable &groups,
                            const CNavTableSet::PathTable &paths,
                            const CNavTableSet::SiblingTable &siblings);

    // `model` is going: the set it holds goes with the last model that holds it.
    static void release(const CNavInfoManage &model);
};
