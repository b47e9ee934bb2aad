// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NavigationTreeCheck.h"

#include "CNavInfoManage.h"
#include "FindingText.h"
#include "GraphFileCheck.h"
#include "ParseFailure.h"

#include <QHash>
#include <QJsonArray>
#include <QPair>
#include <QSet>

#include <algorithm>

namespace {

using Severity = CheckReport::Severity;
using ItemSkip = NavReadObserver::ItemSkip;

// Turns the reader's events for the navigation file into findings, fills the report's shown paths,
// level counts and group names, and tests the model's tree against the events. run() fixes the
// order: names are gathered first, findings about items collect by position in a shared map, and
// reportItemFindings() then moves them to the report with their labels. Findings about the whole
// file go to the report directly. Last, the model is walked through its sibling queries and each
// listed node is paired with a reported one, so that a difference surfaces as an internal error.
QString navigationFile()
{
    return QStringLiteral("data/model/NavigationWidget.json");
}

// The key the bar asks the model with first when the host displays a node's graph under the
// node's name.
QString barNameKey(const NavNode &node)
{
    return CNavInfoManage::nameKey(node.name, node.data);
}

// Every item in the file below `item`, however deep.
int countItemsBelow(const QJsonObject &item)
{
    int count = 0;
    // Read through a const array: a non-const one would be copied out of the document it shares
    // at every level of the recursion.
    const QJsonArray children = item.value(QLatin1String("items")).toArray();
    for (const QJsonValue &child : children)
        count += 1 + countItemsBelow(child.toObject());
    return count;
}

} // namespace

NavigationTreeCheck::NavigationTreeCheck(const ReadEvents &events, const CNavInfoManage &model,
                                         const GraphFileCheck &graphs, CheckReport &report)
    : m_events(events)
    , m_model(model)
    , m_graphs(graphs)
    , m_report(report)
{ }

void NavigationTreeCheck::run()
{
    // After a parse error the other checks would only repeat its consequences, such as the empty
    // tree.
    if (!checkFile())
        return;
    collectNames();
    checkMistypedMembers();
    checkSkippedItems();
    checkRegistrations();
    // Must follow the three checks above, which call addItemFinding(): a finding collected after
    // this step would not reach the report.
    reportItemFindings();
    checkListedNodes();
    checkTreeNotEmpty();
}

bool NavigationTreeCheck::checkFile()
{
    const ReadEvents::FileEvents &file = m_events.navigationFile;
    if (file.parseError) {
        m_report.findings.append(
                ParseFailure(file.filePath, *file.parseError)
                        .finding(navigationFile(),
                                 QStringLiteral("the bar shows no path for any graph")));
        return false;
    }
    if (file.notAnObject)
        m_report.add(Severity::Warning, navigationFile(), QString(),
                     QStringLiteral("the top-level value is not an object: the bar reads no "
                                    "items"));
    else if (m_events.noItems)
        m_report.add(Severity::Warning, navigationFile(), QString(),
                     QStringLiteral("has no \"items\": the bar reads no items"));
    // Both cases above are warnings and let the run go on, so checkTreeNotEmpty() still adds its
    // error when no node was registered.
    return true;
}

void NavigationTreeCheck::collectNames()
{
    for (const NavReadObserver::SkippedItem &item : m_events.skippedItems)
        m_names.insert(item.position, item.name);
    // Comes second so that the registered name wins where a position is in both lists, as insert()
    // replaces the earlier value.
    for (const Registration &registration : m_events.registrations)
        m_names.insert(registration.position, registration.node.name);
}

void NavigationTreeCheck::checkMistypedMembers()
{
    for (const ReadEvents::MistypedItemMember &mistyped : m_events.mistypedItemMembers) {
        // The top-level object has an empty position and thus no item label; its member's key
        // takes that place in the finding.
        if (!mistyped.position.isEmpty()) {
            addItemFinding(mistyped.position, Severity::Warning,
                           FindingText::mistyped(mistyped.member));
            continue;
        }
        // The "items" of the top-level object.
        m_report.add(Severity::Warning, navigationFile(), mistyped.member.key,
                     QStringLiteral("is %1, not an array: the bar reads no items")
                             .arg(FindingText::value(mistyped.member.value)));
    }
}

void NavigationTreeCheck::checkSkippedItems()
{
    for (const NavReadObserver::SkippedItem &item : m_events.skippedItems)
        checkSkippedItem(item);
}

void NavigationTreeCheck::checkSkippedItem(const NavReadObserver::SkippedItem &item)
{
    QString message;
    // What item.value holds depends on the reason: the item itself for NotAnObject, the value of
    // "used" for NotUsed and the "items" array for DeeperItems.
    switch (item.reason) {
    case ItemSkip::NotAnObject:
        message = QStringLiteral("is %1, not an object: ignored")
                          .arg(FindingText::value(item.value));
        break;
    case ItemSkip::NotUsed: {
        // Counts the whole subtree, since an unused item takes everything below it out of the bar.
        // An unused folder with two leaves ends in "ignored with the 2 items below it".
        const int below = countItemsBelow(item.item);
        message = FindingText::notTheNumber(QStringLiteral("used"), item.value, 1)
                + (below == 0 ? QStringLiteral(": ignored")
                              : QStringLiteral(": ignored with the %1 below it")
                                        .arg(FindingText::items(below)));
        break;
    }
    case ItemSkip::LeafWithoutGraph:
        message = QStringLiteral("has no \"data\": ignored, as an item of the third level cannot "
                                 "be a folder");
        break;
    case ItemSkip::FolderWithoutGraph:
        message = QStringLiteral("has no \"data\" and no used item below it has one: left out");
        break;
    // Counts only the direct children, unlike the case for unused items.
    case ItemSkip::DeeperItems:
        message = QStringLiteral("has %1 below the third level: the bar reads no fourth level")
                          .arg(FindingText::items(item.value.toArray().size()));
        break;
    }
    addItemFinding(item.position, Severity::Warning, message);
}

void NavigationTreeCheck::checkRegistrations()
{
    const QList<Registration> registrations = registrationsInFileOrder();
    for (const Registration &registration : registrations)
        checkRegistration(registration);
}

void NavigationTreeCheck::checkRegistration(const Registration &registration)
{
    // A position has one entry per level, so its size is the level: one with three entries is
    // counted in nodesAtLevel[2]. The range test keeps the array index valid.
    const int level = registration.position.size();
    if (level >= 1 && level <= CheckReport::Levels)
        ++m_report.nodesAtLevel[static_cast<size_t>(level - 1)];

    // value(0) gives an empty name for an empty path, where first() would need an entry to exist.
    const QString group = registration.path.value(0);
    if (level == 1 && group.isEmpty())
        addItemFinding(registration.position, Severity::Warning,
                       QStringLiteral("no button group names position %1: its paths begin with "
                                      "an empty name")
                               .arg(registration.position.first()));
    // Several top-level nodes can share a group name; the set lets only the first of them add it,
    // which keeps the list in file order.
    if (level == 1 && !group.isEmpty() && !m_groupsHeadingNodes.contains(group)) {
        m_groupsHeadingNodes.insert(group);
        m_report.groups.append(group);
    }

    // What the bar shows once the host displays the node's graph under the node's name.
    QList<QString> shown;
    m_model.getNavPath(barNameKey(registration.node), shown);
    // Each registration adds one entry, folders included, whatever path the model gives back. This
    // must stay ahead of the return below.
    m_report.paths.append({label(registration.position), shown});

    // A folder opens a descendant's graph, which that descendant's own check covers.
    if (!registration.adoptedFrom.isEmpty())
        return;
    if (const auto problem = m_graphs.nodeGraphProblem(registration.node.data))
        addItemFinding(registration.position, problem->severity, problem->message);
}

// Each node that the model lists must be one that its reader reported, and the other way round:
// a node the one has and the other lacks means that the check no longer follows the model.
void NavigationTreeCheck::checkListedNodes()
{
    ReportedNodes reported;
    const QList<Registration> registrations = registrationsInFileOrder();
    for (const Registration &registration : registrations)
        reported[{registration.path, registration.node.data}].append(registration.position);

    QList<ListedNode> listed;
    const QList<QString> groups = groupNames();
    for (const QString &group : groups)
        collectListedNodes({group}, listed);

    for (const ListedNode &node : qAsConst(listed)) {
        const auto positions = reported.find({node.path, node.data});
        if (positions != reported.end() && !positions->isEmpty()) {
            positions->removeFirst();
            continue;
        }
        m_report.add(Severity::Error, navigationFile(), QString(),
                     FindingText::internalError(
                             QStringLiteral("the model lists %1 (graph \"%2\"), but its reader "
                                            "reported no such node")
                                     .arg(FindingText::path(node.path), node.data)));
    }
    reportUnlistedNodes(reported);
}

// What is left of `reported` are nodes that the model does not list; they are reported in file
// order.
void NavigationTreeCheck::reportUnlistedNodes(const ReportedNodes &reported)
{
    QList<QPair<ItemPosition, QList<QString>>> unlisted;
    for (auto node = reported.cbegin(); node != reported.cend(); ++node) {
        for (const ItemPosition &position : node.value())
            unlisted.append({position, node.key().first});
    }
    std::sort(unlisted.begin(), unlisted.end());
    for (const auto &node : qAsConst(unlisted))
        m_report.add(Severity::Error, navigationFile(), label(node.first),
                     FindingText::internalError(
                             QStringLiteral("its reader reported this node as %1, but the "
                                            "model does not list it")
                                     .arg(FindingText::path(node.second))));
}

void NavigationTreeCheck::reportItemFindings()
{
    for (auto item = m_itemFindings.cbegin(); item != m_itemFindings.cend(); ++item) {
        // Iterates by value because each copy receives the label that addItemFinding() left empty.
        for (CheckReport::Finding finding : item.value()) {
            finding.where = label(item.key());
            m_report.findings.append(finding);
        }
    }
}

void NavigationTreeCheck::checkTreeNotEmpty()
{
    if (m_events.registrations.isEmpty())
        m_report.add(Severity::Error, navigationFile(), QString(),
                     QStringLiteral("the bar lists no node: it shows no path for any graph"));
}

// The reader reports a folder once its descendant is registered: after it, not before.
QList<NavigationTreeCheck::Registration> NavigationTreeCheck::registrationsInFileOrder() const
{
    QList<Registration> registrations = m_events.registrations;
    // Positions compare entry by entry and a prefix sorts first, so a folder comes before its
    // items and those before the next folder. The stable sort keeps the reader's order for equal
    // positions.
    std::stable_sort(
            registrations.begin(), registrations.end(),
            [](const Registration &a, const Registration &b) { return a.position < b.position; });
    return registrations;
}

// The names under which the model can file top-level nodes: those of the groups that claim a
// position, and the empty name of the positions that none claims.
QList<QString> NavigationTreeCheck::groupNames() const
{
    // The empty name is in both the list and the set from the start, so it is walked once even if
    // a group or a registration has it as well.
    QList<QString> names{QString()};
    QSet<QString> seen{QString()};
    const auto addName = [&names, &seen](const QString &name) {
        if (seen.contains(name))
            return;
        seen.insert(name);
        names.append(name);
    };
    for (const ReadEvents::Group &group : m_events.groups) {
        if (!group.claims.isEmpty())
            addName(group.name);
    }
    // Adds the names that nodes were really registered under. Without them, a name that no
    // claiming group accounts for would not be walked, and its nodes would be reported as
    // unlisted.
    for (const Registration &registration : m_events.registrations)
        addName(registration.path.value(0));
    return names;
}

// The model answers sibling queries only, so its tree is walked from the top down, as deep as
// it lists nodes. The query's last name stands for the node itself and is not looked at.
void NavigationTreeCheck::collectListedNodes(const QList<QString> &parentNames,
                                             QList<ListedNode> &listed) const
{
    QList<CNavInfoManage::SiblingEntry> siblings;
    // For the parents {"A"} the query is {"A", ""}, which asks for the nodes directly below A. A
    // query that yields no siblings leaves childNames empty and ends the recursion.
    m_model.getSiblingNodes(parentNames + QList<QString>{QString()}, siblings);

    QList<QString> childNames;
    QSet<QString> seen;
    for (const CNavInfoManage::SiblingEntry &sibling : qAsConst(siblings)) {
        // Every sibling is listed, but a repeated name is descended into only once. With two
        // siblings named "Pumps", a second descent would list their shared children twice, and the
        // surplus would look like nodes the reader never reported.
        listed.append({parentNames + QList<QString>{sibling.second.name}, sibling.first});
        if (seen.contains(sibling.second.name))
            continue;
        seen.insert(sibling.second.name);
        childNames.append(sibling.second.name);
    }
    // Siblings of the same name share one list of children.
    for (const QString &name : qAsConst(childNames))
        collectListedNodes(parentNames + QList<QString>{name}, listed);
}

void NavigationTreeCheck::addItemFinding(const ItemPosition &position, Severity severity,
                                         const QString &message)
{
    // Several findings for one item stay together in the order the checks added them. The label is
    // filled in later by reportItemFindings().
    m_itemFindings[position].append({severity, navigationFile(), 0, 0, QString(), message});
}

QString NavigationTreeCheck::label(const ItemPosition &position) const
{
    const QString where = NavReadObserver::positionText(position);
    const QString name = m_names.value(position);
    return name.isEmpty() ? where : QStringLiteral("%1 \"%2\"").arg(where, FindingText::name(name));
}
