// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"
#include "ReadEvents.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

class CNavInfoManage;
class GraphFileCheck;

// Explains what the model's reader made of the navigation file: the items it skipped and why,
// the nodes it lists and the paths they show. A node that the model lists and its reader did not
// report, or the other way round, is an internal error.
class NavigationTreeCheck final
{
public:
    NavigationTreeCheck(const ReadEvents &events, const CNavInfoManage &model,
                        const GraphFileCheck &graphs, CheckReport &report);

    void run();

private:
    using ItemPosition = NavReadObserver::ItemPosition;
    using Registration = NavReadObserver::Registration;
    // The positions of the nodes that the reader reported, by path and graph.
    using ReportedNodes = QHash<QPair<QList<QString>, QString>, QList<ItemPosition>>;

    // A node as the model's sibling table lists it.
    struct ListedNode
    {
        QList<QString> path;
        QString data;
    };

    bool checkFile();
    void collectNames();
    void checkMistypedMembers();
    void checkSkippedItems();
    void checkSkippedItem(const NavReadObserver::SkippedItem &item);
    void checkRegistrations();
    void checkRegistration(const Registration &registration);
    void checkListedNodes();
    void reportUnlistedNodes(const ReportedNodes &reported);
    void reportItemFindings();
    void checkTreeNotEmpty();

    QList<Registration> registrationsInFileOrder() const;
    QList<QString> groupNames() const;
    void collectListedNodes(const QList<QString> &parentNames, QList<ListedNode> &listed) const;

    void addItemFinding(const ItemPosition &position, CheckReport::Severity severity,
                        const QString &message);
    QString label(const ItemPosition &position) const;

    const ReadEvents &m_events;
    const CNavInfoManage &m_model;
    const GraphFileCheck &m_graphs;
    CheckReport &m_report;
    QSet<QString> m_groupsHeadingNodes; // the names already in m_report.groups
    QMap<ItemPosition, QString> m_names; // the name the reader read for each item it reported
    // In file order, as the list of a parent sorts before its children's.
    QMap<ItemPosition, QList<CheckReport::Finding>> m_itemFindings;
};
