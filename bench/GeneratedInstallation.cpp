// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "GeneratedInstallation.h"

#include "CNavInfoManage.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Generates an installation tree in a temporary directory and can tell, without reading it back,
// which node sits at any position in it. The constructor renders the two JSON model files and
// writes them; the naming helpers below serve both that output and nodeAt(), so the keys handed to
// callers match the file. navigation(), nodeCount() and node() all rest on the same two branching
// counts, and a change to the order or thinning in one has to be made in the others. cached()
// shares finished trees between callers, and activate() selects one for the process.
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

// Opening with WriteOnly truncates an existing file, and a short or failed write (-1) compares
// unequal to the size and yields false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Leaves the JSON object open, without its closing brace, so that the caller can append an "items"
// array or close a leaf directly. The texts go in unescaped, which holds because the generated
// names and paths contain no quotes or backslashes.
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
    const QByteArray navigationJson = navigation();
    m_navigationFileBytes = navigationJson.size();
    // The chain stops at the first failure and leaves m_valid false. The directories come first
    // because QFile does not create missing parents.
    m_valid = m_dir.isValid() && root.mkpath(QStringLiteral("bin/linux-x86_64"))
            && root.mkpath(QStringLiteral("data/model")) && root.mkpath(QStringLiteral("data/pic"))
            && write(root.filePath(QStringLiteral("data/model/ButtonGroupWidget.json")),
                     buttonGroups())
            && write(root.filePath(QStringLiteral("data/model/NavigationWidget.json")),
                     navigationJson);
}

const GeneratedInstallation &GeneratedInstallation::cached(const Shape &shape,
                                                           const QByteArray &styleSheet)
{
    using Key = std::tuple<int, int, int, int, int, QByteArray>;
    static std::map<Key, std::unique_ptr<GeneratedInstallation>> installations;
    // Every field of Shape is part of the key; a field added there must be added here too, or
    // different shapes would share one tree.
    auto &slot = installations[Key{shape.groups, shape.topPerGroup, shape.children,
                                   shape.grandchildren, shape.branching, styleSheet}];
    if (!slot) {
        // A tree that could not be written is kept as well and not retried, so callers have to
        // check isValid().
        slot = std::make_unique<GeneratedInstallation>(shape);
        if (!styleSheet.isEmpty())
            slot->writeStyleSheet(styleSheet);
    }
    return *slot;
}

GeneratedInstallation::Shape GeneratedInstallation::typicalShape(int nodes)
{
    // One item, its 3 children and their 9 leaves make 13 nodes. For 1000 nodes that gives 76
    // top-level items, rounded down to 7 groups of 10, or 910 nodes; for 100 nodes, one group of
    // 7, or 91 nodes.
    const int perTopItem = 1 + 3 * (1 + 3);
    const int topItems = std::max(1, nodes / perTopItem);
    return Shape{std::max(1, topItems / 10), std::min(10, topItems), 3, 3};
}

int GeneratedInstallation::topItems() const
{
    return m_shape.groups * m_shape.topPerGroup;
}

int GeneratedInstallation::branchingTopItems() const
{
    // The minimum covers a `branching` larger than the number of items there are.
    return m_shape.branching > 0 ? std::min(m_shape.branching, topItems()) : topItems();
}

int GeneratedInstallation::branchingChildren() const
{
    return m_shape.branching > 0 ? std::min(m_shape.branching, m_shape.children) : m_shape.children;
}

// The nodes of one branching top-level item, the item itself included.
int GeneratedInstallation::nodesPerTopItem() const
{
    // With 10 children, 10 grandchildren and `branching` 2: 1 + 2 * 11 + 10 - 2 = 31.
    return 1 + branchingChildren() * (1 + m_shape.grandchildren) + m_shape.children
            - branchingChildren();
}

int GeneratedInstallation::nodeCount() const
{
    // Top-level items that do not branch count as one node each; with 10 of them in the example
    // above, 2 * 31 + 10 - 2 = 70.
    return branchingTopItems() * nodesPerTopItem() + topItems() - branchingTopItems();
}

void GeneratedInstallation::activate() const
{
    // The variable is process-wide, so the installation activated last is the one in effect.
    qputenv("OVK_MODULE_DIR", (m_dir.path() + QStringLiteral("/bin/linux-x86_64")).toUtf8());
}

QString GeneratedInstallation::pictureDir() const
{
    return m_dir.path() + QStringLiteral("/data/pic");
}

bool GeneratedInstallation::writeStyleSheet(const QByteArray &qss) const
{
    const QDir root(m_dir.path());
    return root.mkpath(QStringLiteral("resource/product/light"))
            && writeFile(root.filePath(QStringLiteral("resource/product/light/breadcrumbNav.qss")),
                         qss);
}

QString GeneratedInstallation::groupName(int top) const
{
    return QStringLiteral("Group %1").arg(top / m_shape.topPerGroup);
}

// The branching top-level items come first in the file, and within each the branching children.
GeneratedInstallation::Node GeneratedInstallation::node(int index) const
{
    // Inverts the order navigation() writes. With 31 nodes per branching item and 2 such items,
    // index 35 is top 1 with inTop 3, thus child 0, leaf 2; index 62 is the first item without
    // children, top 2.
    const int branchingNodes = branchingTopItems() * nodesPerTopItem();
    if (index >= branchingNodes)
        return nodeAt(branchingTopItems() + index - branchingNodes);
    const int top = index / nodesPerTopItem();
    // -1 stands for the top-level item itself, which precedes its children; inChild below works
    // the same way.
    const int inTop = index % nodesPerTopItem() - 1;
    if (inTop < 0)
        return nodeAt(top);
    const int perChild = 1 + m_shape.grandchildren;
    const int branchingChildNodes = branchingChildren() * perChild;
    if (inTop >= branchingChildNodes)
        return nodeAt(top, branchingChildren() + inTop - branchingChildNodes);
    const int inChild = inTop % perChild - 1;
    return inChild < 0 ? nodeAt(top, inTop / perChild) : nodeAt(top, inTop / perChild, inChild);
}

// Indices are not checked against the shape, and `leaf` is ignored when `child` is negative.
GeneratedInstallation::Node GeneratedInstallation::nodeAt(int top, int child, int leaf) const
{
    Node node;
    node.path = {groupName(top), topName(top)};
    if (child < 0) {
        node.dataKey = topData(top);
    } else if (leaf < 0) {
        node.path.append(childName(top, child));
        node.dataKey = childData(top, child);
    } else {
        node.path.append({childName(top, child), leafName(top, child, leaf)});
        node.dataKey = leafData(top, child, leaf);
    }
    node.nameKey = CNavInfoManage::nameKey(node.path.last(), node.dataKey);
    return node;
}

// Group g claims the positions g * topPerGroup .. (g + 1) * topPerGroup - 1.
QByteArray GeneratedInstallation::buttonGroups() const
{
    QByteArray json = "{\n";
    for (int group = 0; group < m_shape.groups; ++group) {
        QByteArray claims;
        // For group 1 with 3 items per group the claims read "0,0,0,1,1,1"; positions after the
        // group's own are left off.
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
    for (int top = 0; top < topItems(); ++top) {
        appendItem(json, topName(top), topData(top));
        json += ", \"items\": [";
        // Items past the branching count still get an "items" array, but an empty one.
        const int children = top < branchingTopItems() ? m_shape.children : 0;
        for (int child = 0; child < children; ++child) {
            appendItem(json, childName(top, child), childData(top, child));
            json += ", \"items\": [";
            const int leaves = child < branchingChildren() ? m_shape.grandchildren : 0;
            for (int leaf = 0; leaf < leaves; ++leaf) {
                appendItem(json, leafName(top, child, leaf), leafData(top, child, leaf));
                json += leaf + 1 < leaves ? "}, " : "}";
            }
            json += child + 1 < children ? "]}, " : "]}";
        }
        json += top + 1 < topItems() ? "]},\n" : "]}\n";
    }
    return json + "]}\n";
}

bool GeneratedInstallation::write(const QString &path, const QByteArray &bytes)
{
    if (!writeFile(path, bytes))
        return false;
    // Only files written in full are counted; writeStyleSheet() calls writeFile() directly and so
    // bypasses this total.
    m_fileBytes += bytes.size();
    return true;
}
