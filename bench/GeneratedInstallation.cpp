#include "GeneratedInstallation.h"

#include <QDir>
#include <QFile>

namespace {

QString topName(int top)
{
    return QStringLiteral("Area %1").arg(top);
}

QString childName(int top, int child)
{
    return QStringLiteral("Area %1 Part %2").arg(top).arg(child);
}

QString leafName(int top, int child, int leaf)
{
    return QStringLiteral("Area %1 Part %2 View %3").arg(top).arg(child).arg(leaf);
}

QString topData(int top)
{
    return QStringLiteral("area%1/overview.svg").arg(top);
}

QString childData(int top, int child)
{
    return QStringLiteral("area%1/part%2/overview.svg").arg(top).arg(child);
}

QString leafData(int top, int child, int leaf)
{
    return QStringLiteral("area%1/part%2/view%3.svg").arg(top).arg(child).arg(leaf);
}

void appendItem(QByteArray &json, const QString &name, const QString &data)
{
    json += "{\"name\": \"" + name.toUtf8() + "\", \"data\": \"" + data.toUtf8()
            + "\", \"used\": 1, \"opt\": 1, \"url\": \"\"";
}

} // namespace

GeneratedInstallation::GeneratedInstallation(const Shape &shape)
    : m_shape(shape)
{
    const QDir root(m_dir.path());
    m_valid = m_dir.isValid() && root.mkpath(QStringLiteral("bin/linux-x86_64"))
            && root.mkpath(QStringLiteral("data/model"))
            && write(root.filePath(QStringLiteral("data/model/ButtonGroupWidget.json")),
                     buttonGroups())
            && write(root.filePath(QStringLiteral("data/model/NavigationWidget.json")),
                     navigation());
}

int GeneratedInstallation::nodesPerTopItem() const
{
    return 1 + m_shape.children * (1 + m_shape.grandchildren);
}

int GeneratedInstallation::nodeCount() const
{
    return m_shape.groups * m_shape.topPerGroup * nodesPerTopItem();
}

void GeneratedInstallation::activate() const
{
    qputenv("OVK_MODULE_DIR", (m_dir.path() + QStringLiteral("/bin/linux-x86_64")).toUtf8());
}

QString GeneratedInstallation::groupName(int top) const
{
    return QStringLiteral("Group %1").arg(top / m_shape.topPerGroup);
}

GeneratedInstallation::Node GeneratedInstallation::node(int index) const
{
    const int top = index / nodesPerTopItem();
    const int inTop = index % nodesPerTopItem();
    Node node;
    node.path = {groupName(top), topName(top)};
    if (inTop == 0) {
        node.dataKey = topData(top);
    } else {
        const int child = (inTop - 1) / (1 + m_shape.grandchildren);
        const int inChild = (inTop - 1) % (1 + m_shape.grandchildren);
        node.path.append(childName(top, child));
        if (inChild == 0) {
            node.dataKey = childData(top, child);
        } else {
            node.path.append(leafName(top, child, inChild - 1));
            node.dataKey = leafData(top, child, inChild - 1);
        }
    }
    node.nameKey = node.path.last() + QLatin1Char(':') + node.dataKey;
    return node;
}

// Group g claims the positions g * topPerGroup .. (g + 1) * topPerGroup - 1.
QByteArray GeneratedInstallation::buttonGroups() const
{
    QByteArray json = "{\n";
    for (int group = 0; group < m_shape.groups; ++group) {
        QByteArray claims;
        for (int position = 0; position < (group + 1) * m_shape.topPerGroup; ++position) {
            claims += position < group * m_shape.topPerGroup ? "0," : "1,";
        }
        claims.chop(1);
        json += "\"btn" + QByteArray::number(group) + "\": {\"used\": 1, \"opt\": 2, \"name\": \""
                + groupName(group * m_shape.topPerGroup).toUtf8() + "\", \"data\": \"" + claims
                + "\"}";
        json += group + 1 < m_shape.groups ? ",\n" : "\n";
    }
    return json + "}\n";
}

QByteArray GeneratedInstallation::navigation() const
{
    QByteArray json = "{\"items\": [\n";
    const int topItems = m_shape.groups * m_shape.topPerGroup;
    for (int top = 0; top < topItems; ++top) {
        appendItem(json, topName(top), topData(top));
        json += ", \"items\": [";
        for (int child = 0; child < m_shape.children; ++child) {
            appendItem(json, childName(top, child), childData(top, child));
            json += ", \"items\": [";
            for (int leaf = 0; leaf < m_shape.grandchildren; ++leaf) {
                appendItem(json, leafName(top, child, leaf), leafData(top, child, leaf));
                json += leaf + 1 < m_shape.grandchildren ? "}, " : "}";
            }
            json += child + 1 < m_shape.children ? "]}, " : "]}";
        }
        json += top + 1 < topItems ? "]},\n" : "]}\n";
    }
    return json + "]}\n";
}

bool GeneratedInstallation::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    m_fileBytes += bytes.size();
    return true;
}
