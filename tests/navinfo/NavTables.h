// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavInfoManage.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// Reads the model's tables back through its two queries, as lines that QCOMPARE can show.

// Key of the path table -> the path expected under it; an empty path: the key must be absent.
using PathTable = QMap<QString, QStringList>;
// Query path -> the sibling entries expected for it, each written by siblingEntry().
using SiblingTable = QList<QPair<QStringList, QStringList>>;

// "Power (power/overview, opt 1, url u)"; an entry whose first is not its data says so.
QString siblingEntry(const QString &name, const QString &data, int opt = 0,
                     const QString &url = QString());
QString describe(const CNavInfoManage::SiblingEntry &entry);

QStringList navPath(const CNavInfoManage &model, const QString &key);
QStringList siblingsOf(const CNavInfoManage &model, const QStringList &path);

// A navigation file with one used item "N<i>" of graph "n<i>" at each of the first `positions`
// top-level positions, so that each item's path shows the group of its position.
QByteArray positionProbe(int positions);
// The group that the path of each probe item begins with; "(no path)" for an item without one.
QStringList groupsByPosition(const CNavInfoManage &model, int positions);
// A node that the model lists in its sibling table, found from the top down.
struct ListedNode
{
    QStringList path; // the group name, then the names down to the node's own
    CNavInfoManage::SiblingEntry entry;
};
// Every node listed below the group names `groups`, each level's lists before the next level's.
QList<ListedNode> listedNodes(const CNavInfoManage &model, const QStringList &groups);

// Compares every key of `paths` and every query of `siblings` against the model.
void verifyTables(const CNavInfoManage &model, const PathTable &paths,
                  const SiblingTable &siblings);
