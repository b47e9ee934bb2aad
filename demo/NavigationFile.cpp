#include "NavigationFile.h"

#include <QFile>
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
        const QString data = item.value(QLatin1String("data")).toString();
        if (!data.isEmpty())
            return data;
        if (level == DeepestLevel)
            continue;
        const QString below = firstGraphIn(item.value(QLatin1String("items")).toArray(), level + 1);
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

} // namespace

NavigationFile::NavigationFile(const QString &filePath)
    : m_filePath(filePath)
{ }

QString NavigationFile::firstGraph() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return firstGraphIn(document.object().value(QLatin1String("items")).toArray(), 1);
}
