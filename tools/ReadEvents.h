// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavReadObserver.h"

#include <QHash>
#include <QJsonParseError>
#include <QList>
#include <QString>

#include <optional>

// What the model's reading rules reported while they read one installation, kept for the checks
// that explain it afterwards.
class ReadEvents final : public NavReadObserver
{
public:
    struct FileEvents
    {
        QString filePath;
        std::optional<QJsonParseError> parseError; // the file was not read
        bool notAnObject = false; // its top-level value
    };

    struct Claim
    {
        int position = 0;
        QString replacedKey; // the group whose earlier claim this one replaced, if any
    };

    // A member of the button-group file, in the order the reader visited them.
    struct Group
    {
        QString key;
        std::optional<GroupSkip> skip;
        QJsonValue skipValue;
        QList<Member> mistyped;
        bool counts = false;
        QString name;
        QString claimList;
        QList<Claim> claims;
    };

    struct MistypedItemMember
    {
        ItemPosition position;
        Member member;
    };

    FileEvents buttonGroupFile;
    QList<Group> groups;

    FileEvents navigationFile;
    bool noItems = false;
    std::optional<int> topLevelItems;
    QList<MistypedItemMember> mistypedItemMembers;
    QList<SkippedItem> skippedItems;
    QList<Registration> registrations;

    // The group of that key, or null.
    const Group *group(const QString &key) const;

private:
    Group &groupForEvent(const QString &key);
    FileEvents &fileEvents(File file);

    void fileNotParsed(File file, const QString &filePath, const QJsonParseError &error) override;
    void rootNotAnObject(File file) override;
    void groupSkipped(const QString &key, GroupSkip reason, const QJsonValue &value) override;
    void groupMemberMistyped(const QString &key, const Member &member) override;
    void groupCounted(const QString &key, const QString &name, const QString &claimList) override;
    void positionClaimed(const QString &key, int position, const QString &replacedKey) override;
    void itemsMissing() override;
    void topLevelItemCount(int count) override;
    void itemMemberMistyped(const ItemPosition &position, const Member &member) override;
    void itemSkipped(const SkippedItem &item) override;
    void nodeRegistered(const Registration &registration) override;

    QHash<QString, int> m_groupIndex; // where each key's group stands in `groups`
};
