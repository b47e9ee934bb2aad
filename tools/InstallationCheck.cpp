#include "InstallationCheck.h"

#include "CFileUtil.h"
#include "CNavInfoManage.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

namespace {

using Severity = CheckReport::Severity;

// The tree has three item levels; the bar reads no "items" below the third.
constexpr int DeepestLevel = CheckReport::Levels;

QString buttonGroupFile()
{
    return QStringLiteral("data/model/ButtonGroupWidget.json");
}

QString navigationFile()
{
    return QStringLiteral("data/model/NavigationWidget.json");
}

struct TextPosition
{
    int line = 1;
    int column = 1;
};

// QJsonParseError::offset counts the bytes of the UTF-8 input; the position is that of the
// character at the offset, its column counted in characters.
TextPosition positionOf(const QByteArray &bytes, int offset)
{
    TextPosition position;
    const int end = qBound(0, offset, bytes.size());
    for (int i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++position.column; // not a continuation byte: a character of its own
        }
    }
    return position;
}

QString openFailure(const QFile &file)
{
    return QFileInfo(file).isDir() ? QStringLiteral("it is a folder") : file.errorString();
}

QString describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    case QJsonValue::String:
        return QStringLiteral("the string \"%1\"").arg(value.toString());
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

QString textMember(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

QJsonArray childItems(const QJsonObject &item)
{
    return item.value(QLatin1String("items")).toArray();
}

// The bar reads numbers with QJsonValue::toInt, which gives 0 for anything but a whole number.
bool isWholeNumber(const QJsonValue &value)
{
    return value.isDouble() && value.toInt(0) == value.toDouble();
}

// Why the member `key` does not hold the number `expected`; empty when it does.
QString numberMismatch(const QJsonObject &object, const QString &key, int expected)
{
    const QJsonValue value = object.value(key);
    if (value.toInt(0) == expected)
        return QString();
    if (value.isUndefined())
        return QStringLiteral("has no \"%1\"").arg(key);
    const QString number = QString::number(expected);
    if (value.isDouble())
        return QStringLiteral("\"%1\" is %2, not %3").arg(key, describe(value), number);
    return QStringLiteral("\"%1\" is %2, not the number %3").arg(key, describe(value), number);
}

QString itemCount(int count)
{
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

// The items the bar would have read below `item` had it been used, down to the third level.
int countItemsBelow(const QJsonObject &item, int level)
{
    if (level >= DeepestLevel)
        return 0;
    int count = 0;
    for (const QJsonValue &child : childItems(item))
        count += 1 + countItemsBelow(child.toObject(), level + 1);
    return count;
}

// A folder that the bar lists opens the graph of one of the items below it.
void collectGraphsBelow(const QJsonObject &item, int level, QSet<QString> &graphs)
{
    if (level >= DeepestLevel)
        return;
    for (const QJsonValue &child : childItems(item)) {
        const QString data = textMember(child.toObject(), QStringLiteral("data"));
        if (!data.isEmpty())
            graphs.insert(data);
        collectGraphsBelow(child.toObject(), level + 1, graphs);
    }
}

// Every name that a button group may give; the model's group table holds some of them.
QStringList groupNamesIn(const QJsonDocument &buttonGroups)
{
    QStringList names;
    for (const QJsonValue group : buttonGroups.object())
        names.append(textMember(group.toObject(), QStringLiteral("name")));
    return names;
}

// -1 when there are no top-level items to count claims against.
int topItemCount(const QJsonDocument &navigation)
{
    const QJsonValue items = navigation.object().value(QLatin1String("items"));
    return items.isArray() ? items.toArray().size() : -1;
}

QString lastPositionText(int topItemCount)
{
    return topItemCount == 0 ? QStringLiteral("the tree has none")
                             : QStringLiteral("position %1").arg(topItemCount - 1);
}

} // namespace

InstallationCheck::InstallationCheck(const QString &root)
    : m_rootDir(QDir::cleanPath(QDir(root).absolutePath()))
{
    m_report.root = m_rootDir.path();
}

InstallationCheck::~InstallationCheck() = default;

CheckReport InstallationCheck::run()
{
    if (!checkLocation())
        return m_report;
    const std::optional<QJsonDocument> buttonGroups = readJson(
            buttonGroupFile(), QStringLiteral("the bar shows every path with an empty group name"));
    const std::optional<QJsonDocument> navigation
            = readJson(navigationFile(), QStringLiteral("the bar shows no path for any graph"));

    // Built as a bar builds its own: from the module directory, reading both files itself.
    m_model = std::make_unique<CNavInfoManage>();
    collectListedNodes(buttonGroups ? groupNamesIn(*buttonGroups) : QStringList());

    if (buttonGroups)
        checkButtonGroups(*buttonGroups, navigation ? topItemCount(*navigation) : -1);
    if (navigation)
        checkNavigation(*navigation);
    checkGraphFiles();
    return m_report;
}

InstallationCheck::Item InstallationCheck::makeItem(const Item *parent, int index,
                                                    const QJsonObject &object)
{
    Item item;
    item.object = object;
    item.jsonPath = QStringLiteral("items[%1]").arg(index);
    item.position = index;
    if (parent) {
        item.jsonPath = parent->jsonPath + QLatin1Char('.') + item.jsonPath;
        item.level = parent->level + 1;
        item.position = parent->position;
        item.names = parent->names;
    }
    const QString name = textMember(object, QStringLiteral("name"));
    item.names.append(name);
    item.label
            = name.isEmpty() ? item.jsonPath : QStringLiteral("%1 \"%2\"").arg(item.jsonPath, name);
    return item;
}

// The bar climbs two levels from its module directory and goes down into data/, testing no
// step: a folder missing on the way leaves it reading somewhere else.
bool InstallationCheck::checkLocation()
{
    const QString moduleDir = QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir());
    const QString modelDir = QDir::cleanPath(
            CNavInfoManage::installationDir(QStringLiteral("model")).absolutePath());
    m_picDir = QDir::cleanPath(
            CNavInfoManage::installationDir(QStringLiteral("pic")).absolutePath());

    if (modelDir != m_rootDir.filePath(QStringLiteral("data/model"))) {
        addFinding(Severity::Error, QStringLiteral("data/model"), QString(),
                   QStringLiteral("not found two levels above the module directory %1: the bar "
                                  "would look for its files in %2")
                           .arg(moduleDir, modelDir));
        return false;
    }
    if (m_picDir != m_rootDir.filePath(QStringLiteral("data/pic")))
        addFinding(Severity::Error, QStringLiteral("data/pic"), QString(),
                   QStringLiteral("not found two levels above the module directory %1: the bar "
                                  "would take graph keys relative to %2")
                           .arg(moduleDir, m_picDir));
    return true;
}

std::optional<QJsonDocument> InstallationCheck::readJson(const QString &relativePath,
                                                         const QString &consequence)
{
    QFile file(m_rootDir.filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        addFinding(Severity::Error, relativePath, QString(),
                   QStringLiteral("does not open (%1); %2").arg(openFailure(file), consequence));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return document;

    const TextPosition position = positionOf(bytes, error.offset);
    m_report.findings.append(
            {Severity::Error, relativePath, position.line, position.column, QString(),
             QStringLiteral("does not parse: %1; %2").arg(error.errorString(), consequence)});
    return std::nullopt;
}

// The model answers sibling queries only, so the tree it holds is found from the top down: from
// every name a group could have, and the empty name of the positions that no group claims.
void InstallationCheck::collectListedNodes(QStringList groupNames)
{
    groupNames.append(QString());
    groupNames.removeDuplicates();
    for (const QString &group : groupNames)
        collectListedChildren({group});
}

void InstallationCheck::collectListedChildren(const QStringList &parentNames)
{
    if (parentNames.size() > DeepestLevel)
        return;
    // The model files nodes under the names before their own; the query's last name stands for
    // the node itself and is not looked at.
    QList<CNavInfoManage::SiblingEntry> siblings;
    m_model->getSiblingNodes(parentNames + QStringList{QString()}, siblings);

    QStringList childNames;
    for (const CNavInfoManage::SiblingEntry &sibling : siblings) {
        m_listed.append({parentNames + QStringList{sibling.second.name}, sibling.first});
        childNames.append(sibling.second.name);
    }
    // Siblings of the same name share one list of children.
    childNames.removeDuplicates();
    for (const QString &name : childNames)
        collectListedChildren(parentNames + QStringList{name});
}

void InstallationCheck::checkButtonGroups(const QJsonDocument &document, int topItemCount)
{
    if (!document.isObject()) {
        addFinding(Severity::Warning, buttonGroupFile(), QString(),
                   QStringLiteral("the top-level value is not an object: no button group counts"));
        return;
    }
    // QJsonObject iterates its keys in sorted order, which is the order the bar reads them in.
    const QJsonObject groups = document.object();
    for (auto member = groups.constBegin(); member != groups.constEnd(); ++member) {
        if (member.key() == QLatin1String("separator"))
            continue; // skipped by the bar whatever it holds
        checkButtonGroup(member.key(), member.value(), topItemCount);
    }
}

void InstallationCheck::checkButtonGroup(const QString &key, const QJsonValue &value,
                                         int topItemCount)
{
    if (!value.isObject()) {
        addFinding(Severity::Warning, buttonGroupFile(), key,
                   QStringLiteral("is %1, not an object: counts for nothing").arg(describe(value)));
        return;
    }
    const QJsonObject group = value.toObject();
    checkTextMember(buttonGroupFile(), key, group, QStringLiteral("name"));
    checkTextMember(buttonGroupFile(), key, group, QStringLiteral("data"));

    QStringList reasons{numberMismatch(group, QStringLiteral("used"), 1),
                        numberMismatch(group, QStringLiteral("opt"), 2)};
    reasons.removeAll(QString());
    if (!reasons.isEmpty()) {
        addFinding(
                Severity::Warning, buttonGroupFile(), key,
                QStringLiteral("counts for nothing: %1").arg(reasons.join(QStringLiteral("; "))));
        return;
    }
    checkClaims(key, textMember(group, QStringLiteral("data")), topItemCount);
}

// Element i of the claim list claims top-level position i unless it is exactly "0".
void InstallationCheck::checkClaims(const QString &key, const QString &claimList, int topItemCount)
{
    const QStringList elements = claimList.split(QLatin1Char(','), Qt::KeepEmptyParts);
    bool claimsAny = false;
    QStringList beyond;
    for (int position = 0; position < elements.size(); ++position) {
        if (elements.at(position) == QLatin1String("0"))
            continue;
        claimsAny = true;
        if (topItemCount >= 0 && position >= topItemCount)
            beyond.append(QString::number(position));
    }

    if (!claimsAny)
        addFinding(Severity::Warning, buttonGroupFile(), key,
                   QStringLiteral("claims no position: every element of \"data\" is 0"));
    else if (!beyond.isEmpty())
        addFinding(Severity::Warning, buttonGroupFile(), key,
                   QStringLiteral("claims %1 %2 beyond the last top-level item (%3)")
                           .arg(beyond.size() == 1 ? QStringLiteral("position")
                                                   : QStringLiteral("positions"),
                                beyond.join(QStringLiteral(", ")), lastPositionText(topItemCount)));
}

void InstallationCheck::checkNavigation(const QJsonDocument &document)
{
    const QJsonValue items = document.object().value(QLatin1String("items"));
    if (!document.isObject())
        addFinding(Severity::Warning, navigationFile(), QString(),
                   QStringLiteral("the top-level value is not an object: the bar reads no items"));
    else if (items.isUndefined())
        addFinding(Severity::Warning, navigationFile(), QString(),
                   QStringLiteral("has no \"items\": the bar reads no items"));
    else if (!items.isArray())
        addFinding(
                Severity::Warning, navigationFile(), QStringLiteral("items"),
                QStringLiteral("is %1, not an array: the bar reads no items").arg(describe(items)));

    checkItems(items.toArray(), nullptr);

    const auto &counts = m_report.nodesAtLevel;
    if (std::all_of(counts.cbegin(), counts.cend(), [](int count) { return count == 0; }))
        addFinding(Severity::Error, navigationFile(), QString(),
                   QStringLiteral("the bar lists no node: it shows no path for any graph"));
}

void InstallationCheck::checkItems(const QJsonArray &items, const Item *parent)
{
    for (int index = 0; index < items.size(); ++index) {
        const QJsonValue value = items.at(index);
        const Item item = makeItem(parent, index, value.toObject());
        if (!value.isObject()) {
            addFinding(Severity::Warning, navigationFile(), item.label,
                       QStringLiteral("is %1, not an object: ignored").arg(describe(value)));
            continue;
        }
        checkItem(item);
    }
}

void InstallationCheck::checkItem(const Item &item)
{
    const QString unused = numberMismatch(item.object, QStringLiteral("used"), 1);
    if (!unused.isEmpty()) {
        const int below = countItemsBelow(item.object, item.level);
        addFinding(Severity::Warning, navigationFile(), item.label,
                   below == 0 ? QStringLiteral("%1: ignored").arg(unused)
                              : QStringLiteral("%1: ignored with the %2 below it")
                                        .arg(unused, itemCount(below)));
        return;
    }
    checkItemMembers(item);

    const QString data = textMember(item.object, QStringLiteral("data"));
    if (item.level == DeepestLevel && data.isEmpty()) {
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("has no \"data\": ignored, as an item of the third level "
                                  "cannot be a folder"));
        return;
    }

    if (const ListedNode *node = takeListedNode(item, data))
        checkListedItem(item, *node, data);
    else if (data.isEmpty())
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("has no \"data\" and no used item below it has one: left out"));
    else
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("the bar does not list this item"));

    if (item.level < DeepestLevel)
        checkItems(childItems(item.object), &item);
}

void InstallationCheck::checkItemMembers(const Item &item)
{
    for (const char *key : {"name", "data", "url"})
        checkTextMember(navigationFile(), item.label, item.object, QLatin1String(key));
    checkNumberMember(navigationFile(), item.label, item.object, QStringLiteral("opt"));

    const QJsonValue children = item.object.value(QLatin1String("items"));
    if (item.level < DeepestLevel && !children.isUndefined() && !children.isArray())
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("\"items\" is %1, not an array: the bar reads no items below "
                                  "this one")
                           .arg(describe(children)));
    if (item.level == DeepestLevel && !children.toArray().isEmpty())
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("has %1 below the third level: the bar reads no fourth level")
                           .arg(itemCount(children.toArray().size())));
}

// Items may carry the same names; each takes the first node left that fits it.
InstallationCheck::ListedNode *InstallationCheck::takeListedNode(const Item &item,
                                                                 const QString &data)
{
    QSet<QString> graphs;
    if (data.isEmpty())
        collectGraphsBelow(item.object, item.level, graphs);
    else
        graphs.insert(data);

    for (ListedNode &node : m_listed) {
        if (node.matched || node.path.mid(1) != item.names || !graphs.contains(node.data))
            continue;
        node.matched = true;
        return &node;
    }
    return nullptr;
}

void InstallationCheck::checkListedItem(const Item &item, const ListedNode &node,
                                        const QString &data)
{
    ++m_report.nodesAtLevel[item.level - 1];
    const QString group = node.path.first();
    if (item.level == 1 && group.isEmpty())
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("no button group names position %1: its paths begin with an "
                                  "empty name")
                           .arg(item.position));
    if (item.level == 1 && !group.isEmpty() && !m_report.groups.contains(group))
        m_report.groups.append(group);

    // What the bar shows once the host displays the node's graph under the node's name.
    QList<QString> shown;
    m_model->getNavPath(CNavInfoManage::nameKey(item.names.last(), node.data), shown);
    m_report.paths.append({item.label, shown});

    if (!data.isEmpty())
        checkGraph(item, data);
}

// The bar looks a graph up by its path relative to data/pic as QDir::relativeFilePath gives it,
// which is always clean.
void InstallationCheck::checkGraph(const Item &item, const QString &data)
{
    const QString clean = QDir::cleanPath(data);
    if (QDir::isAbsolutePath(clean) || clean == QLatin1String("..")
        || clean.startsWith(QLatin1String("../"))) {
        addFinding(Severity::Error, navigationFile(), item.label,
                   QStringLiteral("graph \"%1\" lies outside data/pic").arg(data));
        return;
    }
    if (!QFileInfo(QDir(m_picDir).filePath(clean)).isFile()) {
        addFinding(Severity::Error, navigationFile(), item.label,
                   QStringLiteral("graph \"%1\" does not exist under data/pic").arg(data));
        return;
    }
    if (clean != data)
        addFinding(Severity::Warning, navigationFile(), item.label,
                   QStringLiteral("graph \"%1\" is not written as the bar forms graph keys "
                                  "(\"%2\"): the bar never shows this node's path")
                           .arg(data, clean));
}

void InstallationCheck::checkGraphFiles()
{
    const QDir picDir(m_picDir);
    QStringList graphs;
    // Links to folders are not followed, so the walk stays inside the picture directory.
    QDirIterator files(m_picDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        graphs.append(picDir.relativeFilePath(files.next()));
    graphs.sort();

    m_report.graphFiles = graphs.size();
    for (const QString &graph : graphs) {
        // Every node registers its graph key, and a folder only opens the graph of a node.
        QList<QString> path;
        m_model->getNavPath(CNavInfoManage::dataKey(graph), path);
        if (!path.isEmpty())
            continue;
        ++m_report.unreachableGraphs;
        addFinding(Severity::Info, displayName(picDir.filePath(graph)), QString(),
                   QStringLiteral("no node opens this graph: the bar cannot reach it"));
    }
}

void InstallationCheck::addFinding(CheckReport::Severity severity, const QString &file,
                                   const QString &where, const QString &message)
{
    m_report.findings.append({severity, file, 0, 0, where, message});
}

void InstallationCheck::checkTextMember(const QString &file, const QString &where,
                                        const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isString())
        return;
    addFinding(Severity::Warning, file, where,
               QStringLiteral("\"%1\" is %2, not a string: the bar reads an empty text")
                       .arg(key, describe(value)));
}

void InstallationCheck::checkNumberMember(const QString &file, const QString &where,
                                          const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || isWholeNumber(value))
        return;
    addFinding(Severity::Warning, file, where,
               QStringLiteral("\"%1\" is %2, not %3: the bar reads 0")
                       .arg(key, describe(value),
                            value.isDouble() ? QStringLiteral("a whole number")
                                             : QStringLiteral("a number")));
}

QString InstallationCheck::displayName(const QString &filePath) const
{
    const QString relative = m_rootDir.relativeFilePath(filePath);
    return relative.startsWith(QLatin1String("../")) ? filePath : relative;
}
