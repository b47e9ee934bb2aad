// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ReadingFloor.h"

#include "CNavInfoManage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Reads and parses both model files, then walks the resulting objects and adds text lengths and
// number values into a single total. Each visitor returns its partial sum to its caller, so every
// value read contributes to the result and no state is kept between calls.
QJsonDocument parsedFile(const QString &fileName)
{
    const QDir dir = CNavInfoManage::installationDir(QStringLiteral("model"));
    // A file that yields no value becomes empty bytes, which parse to a null document; its object
    // is empty and the visit adds 0.
    return QJsonDocument::fromJson(
            CNavInfoManage::readInstallationFile(dir.filePath(fileName)).value_or(QByteArray()));
}

// Counts UTF-16 units, not bytes; a missing key or a value that is not a string gives 0.
qint64 textSize(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString().size();
}

qint64 visitButtonGroups(const QJsonObject &groups)
{
    qint64 seen = 0;
    for (auto member = groups.constBegin(); member != groups.constEnd(); ++member) {
        const QJsonObject group = member.value().toObject();
        seen += group.value(QLatin1String("used")).toInt()
                + group.value(QLatin1String("opt")).toInt() + textSize(group, QLatin1String("name"))
                + textSize(group, QLatin1String("data"));
    }
    return seen;
}

// Items of levels 1 to 3; a fourth level is not read, as the model does not read it.
qint64 visitItems(const QJsonArray &items, int level)
{
    qint64 seen = 0;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        seen += textSize(item, QLatin1String("name")) + textSize(item, QLatin1String("data"))
                + item.value(QLatin1String("used")).toInt()
                + item.value(QLatin1String("opt")).toInt() + textSize(item, QLatin1String("url"));
        // Children of level 3 items are not even looked up, so the recursion ends there however
        // deep the file nests.
        if (level < 3)
            seen += visitItems(item.value(QLatin1String("items")).toArray(), level + 1);
    }
    return seen;
}

} // namespace

qint64 ReadingFloor::visitInstallation()
{
    const qint64 groups
            = visitButtonGroups(parsedFile(QStringLiteral("ButtonGroupWidget.json")).object());
    const QJsonArray topItems = parsedFile(QStringLiteral("NavigationWidget.json"))
                                        .object()
                                        .value(QLatin1String("items"))
                                        .toArray();
    return groups + visitItems(topItems, 1);
}
