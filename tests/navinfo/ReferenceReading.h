// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavTableSet.h"

#include <QByteArray>

// The model's reading as it was first written, three nested loops over the levels, kept to
// compare the model's tables with: what it builds from two files' bytes.
struct ReferenceReading
{
    bool parsed = false; // both files parsed: the model then shares its tables
    CNavTableSet::GroupTable groups;
    CNavTableSet::PathTable paths;
    CNavTableSet::SiblingTable siblings;

    static ReferenceReading read(const QByteArray &buttonGroups, const QByteArray &navigation);
    // The key of the sibling list that holds the last node of `path`.
    static NavLevelKey siblingKey(const QList<QString> &path);
};
