// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ButtonGroupCheck.h"

#include "FindingText.h"
#include "ParseFailure.h"

#include <QMap>
#include <QStringList>

namespace {

using Severity = CheckReport::Severity;
using GroupSkip = NavReadObserver::GroupSkip;

QString buttonGroupFile()
{
    return QStringLiteral("data/model/ButtonGroupWidget.json");
}

// One position reads "position 3", several read "positions 0, 2". An empty list would leave the
// plural with no number after it, so both callers pass only lists that hold at least one position.
QString positionsText(const QList<int> &positions)
{
    QStringList numbers;
    for (const int position : positions)
        numbers.append(QString::number(position));
    return (positions.size() == 1 ? QStringLiteral("position ") : QStringLiteral("positions "))
            + numbers.join(QStringLiteral(", "));
}

// Positions count from 0, so a tree of 5 top-level items ends at "position 4". An empty tree is
// worded apart, as the subtraction would give "position -1".
QString lastPositionText(int topLevelItems)
{
    return topLevelItems == 0 ? QStringLiteral("the tree has none")
                              : QStringLiteral("position %1").arg(topLevelItems - 1);
}

// "a" (Plant); a group without a name is named by its key alone.
QString groupText(const QString &key, const QString &name)
{
    // The two-argument arg() fills both places in one pass, so a key that itself contains "%2" is
    // quoted as it is and not filled in with the name.
    return name.isEmpty() ? QStringLiteral("\"%1\"").arg(key)
                          : QStringLiteral("\"%1\" (%2)").arg(key, FindingText::name(name));
}

} // namespace

// Both arguments are held by reference, so the events and the report must outlive the check.
ButtonGroupCheck::ButtonGroupCheck(const ReadEvents &events, CheckReport &report)
    : m_events(events)
    , m_report(report)
{ }

// Reports on the file as a whole first and then on the groups in the order the events hold them. A
// file that did not parse ends the run before any group is looked at.
void ButtonGroupCheck::run()
{
    if (!checkFile())
        return;
    for (const ReadEvents::Group &group : m_events.groups)
        checkGroup(group);
}

bool ButtonGroupCheck::checkFile()
{
    const ReadEvents::FileEvents &file = m_events.buttonGroupFile;
    if (file.parseError) {
        m_report.findings.append(ParseFailure(file.filePath, *file.parseError)
                                         .finding(buttonGroupFile(),
                                                  QStringLiteral("the bar shows every path with "
                                                                 "an empty group name")));
        return false;
    }
    // This does not end the run: the function still returns true, and run() goes on to the groups
    // the events hold. The key is empty because the finding concerns the whole file.
    if (file.notAnObject)
        add(QString(),
            QStringLiteral("the top-level value is not an object: no button group "
                           "counts"));
    return true;
}

void ButtonGroupCheck::checkGroup(const ReadEvents::Group &group)
{
    // A skipped group gets at most the reason for the skip. Its members and claims are not
    // examined, since nothing in it counts.
    if (group.skip) {
        checkSkippedGroup(group);
        return;
    }
    for (const NavReadObserver::Member &member : group.mistyped)
        add(group.key, FindingText::mistyped(member));
    // Findings on mistyped members come before this one, so a group can get both. Without claims,
    // the two checks below would have nothing to compare.
    if (group.claims.isEmpty()) {
        add(group.key,
            QStringLiteral("claims no position: the bar takes no element of \"data\" "
                           "(\"%1\") as a claim")
                    .arg(group.claimList));
        return;
    }
    checkClaimsBeyondTree(group);
    checkContestedClaims(group);
}

void ButtonGroupCheck::checkSkippedGroup(const ReadEvents::Group &group)
{
    // The caller must have seen that `skip` is set, as it is dereferenced here without a test.
    switch (*group.skip) {
    case GroupSkip::Separator:
        break; // never a group, whatever it holds
    case GroupSkip::NotAnObject:
        add(group.key,
            QStringLiteral("is %1, not an object: counts for nothing")
                    .arg(FindingText::value(group.skipValue)));
        break;
    case GroupSkip::NotUsed:
        // Here `skipValue` is what the group holds as "used": a 0 gives "counts for nothing:
        // "used" is 0, not 1", and an absent member gives "counts for nothing: has no "used"".
        add(group.key,
            QStringLiteral("counts for nothing: ")
                    + FindingText::notTheNumber(QStringLiteral("used"), group.skipValue, 1));
        break;
    case GroupSkip::OptNotTwo:
        add(group.key,
            QStringLiteral("counts for nothing: ")
                    + FindingText::notTheNumber(QStringLiteral("opt"), group.skipValue, 2));
        break;
    }
}

// Without a navigation tree that was read there is nothing to count the claims against.
void ButtonGroupCheck::checkClaimsBeyondTree(const ReadEvents::Group &group)
{
    if (!m_events.topLevelItems)
        return;
    const int topLevelItems = *m_events.topLevelItems;
    QList<int> beyond;
    for (const ReadEvents::Claim &claim : group.claims) {
        // With 5 top-level items, claims on 4, 5 and 7 leave 5 and 7 in the list, and one finding
        // names both beside "position 4" as the last item.
        if (claim.position >= topLevelItems)
            beyond.append(claim.position);
    }
    if (!beyond.isEmpty())
        add(group.key,
            QStringLiteral("claims %1 beyond the last top-level item (%2)")
                    .arg(positionsText(beyond), lastPositionText(topLevelItems)));
}

// The reader visits the groups in the sorted order of their keys (QJsonObject's order), and
// each claim replaces the one before it, so the group whose key sorts last wins a position.
void ButtonGroupCheck::checkContestedClaims(const ReadEvents::Group &group)
{
    // Collecting by key gives one finding for each replaced group, not one for each position, and
    // the map yields them in key order. Claims that replaced "a" at 1 and 2 and "b" at 3 make two
    // findings.
    QMap<QString, QList<int>> replaced; // the key whose claims this group replaced
    for (const ReadEvents::Claim &claim : group.claims) {
        if (!claim.replacedKey.isEmpty())
            replaced[claim.replacedKey].append(claim.position);
    }
    for (auto earlier = replaced.cbegin(); earlier != replaced.cend(); ++earlier) {
        // The lookup serves only to add the group's name. Where it gives null, the finding names
        // that group by its key alone.
        const ReadEvents::Group *loser = m_events.group(earlier.key());
        add(group.key,
            QStringLiteral("claims %1 that %2 claims too: %3 wins, as the bar reads the groups "
                           "in the sorted order of their keys and a later claim replaces an "
                           "earlier one")
                    .arg(positionsText(earlier.value()),
                         groupText(earlier.key(), loser ? loser->name : QString()),
                         groupText(group.key, group.name)));
    }
}

void ButtonGroupCheck::add(const QString &key, const QString &message)
{
    m_report.add(Severity::Warning, buttonGroupFile(), key, message);
}
