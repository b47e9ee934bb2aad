#include "ButtonGroupCheck.h"

#include "FindingText.h"
#include "ParseFailure.h"

#include <QStringList>

namespace {

using Severity = CheckReport::Severity;
using GroupSkip = NavReadObserver::GroupSkip;

QString buttonGroupFile()
{
    return QStringLiteral("data/model/ButtonGroupWidget.json");
}

QString positionsText(const QList<int> &positions)
{
    QStringList numbers;
    for (const int position : positions)
        numbers.append(QString::number(position));
    return (positions.size() == 1 ? QStringLiteral("position ") : QStringLiteral("positions "))
            + numbers.join(QStringLiteral(", "));
}

QString lastPositionText(int topLevelItems)
{
    return topLevelItems == 0 ? QStringLiteral("the tree has none")
                              : QStringLiteral("position %1").arg(topLevelItems - 1);
}

} // namespace

ButtonGroupCheck::ButtonGroupCheck(const ReadEvents &events, CheckReport &report)
    : m_events(events)
    , m_report(report)
{ }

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
    if (file.notAnObject)
        add(QString(),
            QStringLiteral("the top-level value is not an object: no button group "
                           "counts"));
    return true;
}

void ButtonGroupCheck::checkGroup(const ReadEvents::Group &group)
{
    if (group.skip) {
        checkSkippedGroup(group);
        return;
    }
    for (const NavReadObserver::Member &member : group.mistyped)
        add(group.key, FindingText::mistyped(member));
    if (group.claims.isEmpty()) {
        add(group.key,
            QStringLiteral("claims no position: the bar takes no element of \"data\" "
                           "(\"%1\") as a claim")
                    .arg(group.claimList));
        return;
    }
    checkClaimsBeyondTree(group);
}

void ButtonGroupCheck::checkSkippedGroup(const ReadEvents::Group &group)
{
    switch (*group.skip) {
    case GroupSkip::Separator:
        break; // never a group, whatever it holds
    case GroupSkip::NotAnObject:
        add(group.key,
            QStringLiteral("is %1, not an object: counts for nothing")
                    .arg(FindingText::value(group.skipValue)));
        break;
    case GroupSkip::NotUsed:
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
        if (claim.position >= topLevelItems)
            beyond.append(claim.position);
    }
    if (!beyond.isEmpty())
        add(group.key,
            QStringLiteral("claims %1 beyond the last top-level item (%2)")
                    .arg(positionsText(beyond), lastPositionText(topLevelItems)));
}

void ButtonGroupCheck::add(const QString &key, const QString &message)
{
    m_report.add(Severity::Warning, buttonGroupFile(), key, message);
}
