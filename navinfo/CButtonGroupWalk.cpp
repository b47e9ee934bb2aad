// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CButtonGroupWalk.h"

#include "NavJsonMembers.h"
#include "NavReadObserver.h"

#include <QStringList>

#include <optional>
#include <utility>

using namespace NavJsonMembers;
using GroupSkip = NavReadObserver::GroupSkip;

namespace {

struct Skip
{
    GroupSkip reason;
    QJsonValue value; // what the decision rests on
};

// Why a member counts for nothing, or none when it is a button group: its key is not
// "separator", its "used" is 1 and its "opt" is 2. A value that is no object reads as an empty
// object, whose "used" is 0.
std::optional<Skip> skipOf(const QString &key, const QJsonValue &value, const QJsonObject &group)
{
    if (key == QLatin1String("separator"))
        return Skip{GroupSkip::Separator, value};
    if (!isUsed(group)) {
        if (!value.isObject())
            return Skip{GroupSkip::NotAnObject, value};
        return Skip{GroupSkip::NotUsed, group.value(QLatin1String("used"))};
    }
    if (intMember(group, QLatin1String("opt")) != 2)
        return Skip{GroupSkip::OptNotTwo, group.value(QLatin1String("opt"))};
    return std::nullopt;
}

} // namespace

CButtonGroupWalk::CButtonGroupWalk(QMap<int, QString> &groups, NavReadObserver *observer)
    : m_groups(groups)
    , m_observer(observer)
{ }

// QJsonObject iterates its keys in sorted order, so a later key's claim replaces an earlier one.
void CButtonGroupWalk::walk(const QJsonDocument &document)
{
    if (m_observer && !document.isObject())
        m_observer->rootNotAnObject(NavReadObserver::File::ButtonGroups);
    const QJsonObject members = document.object();
    for (auto member = members.constBegin(); member != members.constEnd(); ++member)
        readMember(member.key(), member.value());
}

void CButtonGroupWalk::readMember(const QString &key, const QJsonValue &value)
{
    const QJsonObject group = value.toObject();
    if (const std::optional<Skip> skip = skipOf(key, value, group)) {
        if (m_observer)
            m_observer->groupSkipped(key, skip->reason, skip->value);
        return;
    }
    const MemberCheck check{m_observer, &key};
    const QString name = textMember(group, QLatin1String("name"), check);
    const QString claimList = textMember(group, QLatin1String("data"), check);
    if (m_observer)
        m_observer->groupCounted(key, name, claimList);
    const QStringList claims = claimList.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int position = 0; position < claims.size(); ++position) {
        if (claims.at(position) != QLatin1String("0"))
            claim(key, position, name);
    }
}

void CButtonGroupWalk::claim(const QString &key, int position, const QString &name)
{
    if (m_observer)
        m_observer->positionClaimed(key, position, std::exchange(m_claimingKeys[position], key));
    m_groups[position] = name;
}
