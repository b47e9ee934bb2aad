// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NavigationFile.h"

#include "CNavInfoManage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The tree has three item levels; an "items" member below the third is not part of it.
constexpr int DeepestLevel = 3;

QString firstGraphIn(const QJsonArray &items, int level)
{
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (item.value(QLatin1String("used")).toInt() != 1)
            continue;
        QString data = item.value(QLatin1String("data")).toString();
        if (!data.isEmpty())
            return data;
        if (level == DeepestLevel)
            continue;
        QString below = firstGraphIn(item.value(QLatin1String("items")).toArray(), level + 1);
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

} // namespace

NavigationFile::NavigationFile(const QString &filePath)
    : m_filePath(filePath)
{ }

bool NavigationFile::isReadable() const
{
    return CNavInfoManage::readInstallationFile(m_filePath).has_value();
}

QString NavigationFile::firstGraph() const
{
    // The bar's own reading: a FIFO or a device in the file's place is not opened, and a file
    // that never ends is not read without bound.
    const std::optional<QByteArray> bytes = CNavInfoManage::readInstallationFile(m_filePath);
    if (!bytes)
        return QString();
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    return firstGraphIn(document.object().value(QLatin1String("items")).toArray(), 1);
}
