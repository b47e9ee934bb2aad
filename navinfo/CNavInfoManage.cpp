#include "CNavInfoManage.h"

#include "CInstallationFiles.h"
#include "HostLogger.h"
#include "NavReadObserver.h"

#include <log4cplus/loggingmacros.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringBuilder>
#include <QStringList>

#include <array>

namespace {

// A file that does not open, is no regular file or is over the read limit reads as empty input,
// which then fails to parse and is logged.
QByteArray readWholeFile(const QString &filePath)
{
    return CNavInfoManage::readInstallationFile(filePath).value_or(QByteArray());
}

// The caller passes its own source location, so that the host's log names the reader.
void logParseError(const QJsonParseError &error, const char *file, int line, const char *function)
{
    bool ok = false;
    log4cplus::Logger &logger = ovk_public::getLogger(ok);
    if (!ok || !logger.isEnabledFor(log4cplus::ERROR_LOG_LEVEL))
        return;
    log4cplus::helpers::snprintf_buf &buffer = log4cplus::detail::get_macro_body_snprintf_buf();
    const log4cplus::tchar *message = buffer.print(
            LOG4CPLUS_TEXT("CJsonReader error: %d, string: %s"), static_cast<int>(error.error),
            error.errorString().toStdString().c_str());
    log4cplus::detail::macro_forced_log(logger, log4cplus::ERROR_LOG_LEVEL, message, file, line,
                                        function);
}

#define LOG_PARSE_ERROR(error) logParseError(error, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION())

using Observer = NavReadObserver;

// Where the reader stands in the navigation file: cheap to carry through the walk, and turned
// into an observer's ItemPosition only when there is an observer.
struct ItemIndex
{
    std::array<int, 3> indices{};
    int depth = 0;

    ItemIndex below(int index) const
    {
        ItemIndex child = *this;
        child.indices[static_cast<size_t>(depth)] = index;
        ++child.depth;
        return child;
    }

    Observer::ItemPosition position() const
    {
        return Observer::ItemPosition(indices.cbegin(), indices.cbegin() + depth);
    }
};

// Tells the observer, when there is one, of a member that the reading turns into its default
// because of the member's JSON type. Members of a button group are named by its key, members
// of an item by its index, and those of the navigation file's top-level object by neither.
struct MemberCheck
{
    Observer *observer = nullptr;
    const QString *groupKey = nullptr;
    const ItemIndex *item = nullptr;

    void mistyped(QLatin1String key, const QJsonValue &value, Observer::MemberType readAs) const
    {
        const Observer::Member member{QString(key), value, readAs};
        if (groupKey)
            observer->groupMemberMistyped(*groupKey, member);
        else
            observer->itemMemberMistyped(item ? item->position() : Observer::ItemPosition(),
                                         member);
    }
};

int intMember(const QJsonObject &object, QLatin1String key, const MemberCheck &check = {})
{
    const QJsonValue value = object.value(key);
    // The default stands in for every value that is not a whole number within range.
    if (check.observer && !value.isUndefined() && value.toInt(0) != value.toInt(1))
        check.mistyped(key, value, Observer::MemberType::WholeNumber);
    return value.toInt(0);
}

QString textMember(const QJsonObject &object, QLatin1String key, const MemberCheck &check = {})
{
    const QJsonValue value = object.value(key);
    if (check.observer && !value.isUndefined() && !value.isString())
        check.mistyped(key, value, Observer::MemberType::Text);
    return value.toString();
}

QJsonArray childItems(const QJsonObject &item, const MemberCheck &check = {})
{
    const QJsonValue value = item.value(QLatin1String("items"));
    if (check.observer && !value.isUndefined() && !value.isArray())
        check.mistyped(QLatin1String("items"), value, Observer::MemberType::Array);
    return value.toArray();
}

// The element at `position`, left in `items` as null. Once nothing else holds the array, the
// element's part of the parsed document is freed as soon as the caller lets go of it.
QJsonValue takeElement(QJsonArray &items, int position)
{
    const QJsonValue element = items.at(position);
    items.replace(position, QJsonValue());
    return element;
}

// `path` followed by `name`, in a list of exactly that length: the path table keeps one per node.
QList<QString> extendedPath(const QList<QString> &path, const QString &name)
{
    QList<QString> extended;
    extended.reserve(path.size() + 1);
    extended.append(path);
    extended.append(name);
    return extended;
}

bool isUsed(const QJsonObject &item)
{
    return intMember(item, QLatin1String("used")) == 1;
}

NavNode nodeOf(const QJsonObject &item, const MemberCheck &check = {})
{
    NavNode node;
    node.name = textMember(item, QLatin1String("name"), check);
    node.data = textMember(item, QLatin1String("data"), check);
    node.opt = intMember(item, QLatin1String("opt"), check);
    node.url = textMember(item, QLatin1String("url"), check);
    return node;
}

// A backslash before every backslash and every `separator`, so that texts joined with
// `separator` can be told apart again.
QString escaped(const QString &text, QChar separator)
{
    const QChar escape = QLatin1Char('\\');
    if (!text.contains(escape) && !text.contains(separator))
        return text;
    QString result;
    result.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == escape || c == separator)
            result += escape;
        result += c;
    }
    return result;
}

// Nodes share a sibling list when their paths have the same length and the same earlier names.
NavLevelKey siblingKey(const QList<QString> &path)
{
    const QChar separator = QLatin1Char('/');
    QStringList parentNames;
    for (int i = 0; i + 1 < path.size(); ++i)
        parentNames.append(escaped(path.at(i), separator));
    return NavLevelKey{static_cast<int>(path.size()), parentNames.join(separator)};
}

void notifyNoItems(Observer *observer, const QJsonDocument &document)
{
    if (!observer)
        return;
    if (document.isObject())
        observer->itemsMissing();
    else
        observer->rootNotAnObject(Observer::File::Navigation);
}

// An element that is no object reads as an empty object, whose "used" is 0.
void notifyGroupUnused(Observer *observer, const QString &key, const QJsonValue &element)
{
    if (!observer)
        return;
    if (element.isObject())
        observer->groupSkipped(key, Observer::GroupSkip::NotUsed,
                               element.toObject().value(QLatin1String("used")));
    else
        observer->groupSkipped(key, Observer::GroupSkip::NotAnObject, element);
}

void notifyClaim(Observer *observer, const QString &key, int position,
                 QMap<int, QString> &claimingKeys)
{
    if (!observer)
        return;
    QString &claimingKey = claimingKeys[position];
    const QString replacedKey = claimingKey;
    claimingKey = key;
    observer->positionClaimed(key, position, replacedKey);
}

void notifySkipped(Observer *observer, const ItemIndex &index, const QString &name,
                   Observer::ItemSkip reason, const QJsonValue &value, const QJsonObject &item)
{
    if (observer)
        observer->itemSkipped({index.position(), name, reason, value, item});
}

void notifyUnused(Observer *observer, const ItemIndex &index, const QJsonValue &element)
{
    if (!observer)
        return;
    const QJsonObject item = element.toObject();
    if (element.isObject())
        notifySkipped(observer, index, textMember(item, QLatin1String("name")),
                      Observer::ItemSkip::NotUsed, item.value(QLatin1String("used")), item);
    else
        notifySkipped(observer, index, QString(), Observer::ItemSkip::NotAnObject, element, item);
}

void notifyFolderWithoutGraph(Observer *observer, const ItemIndex &index, const NavNode &folder,
                              const QJsonObject &item)
{
    if (observer && folder.data.isEmpty())
        notifySkipped(observer, index, folder.name, Observer::ItemSkip::FolderWithoutGraph,
                      QJsonValue::Undefined, item);
}

// The reader never looks below the third level.
void notifyDeeperItems(Observer *observer, const ItemIndex &index, const NavNode &node,
                       const QJsonObject &item)
{
    if (!observer)
        return;
    const QJsonValue deeper = item.value(QLatin1String("items"));
    if (!deeper.toArray().isEmpty())
        notifySkipped(observer, index, node.name, Observer::ItemSkip::DeeperItems, deeper, item);
}

void notifyRegistered(Observer *observer, const ItemIndex &index, const QList<QString> &path,
                      const NavNode &node, const ItemIndex *adoptedFrom = nullptr)
{
    if (observer)
        observer->nodeRegistered(
                {index.position(), path, node,
                 adoptedFrom ? adoptedFrom->position() : Observer::ItemPosition()});
}

} // namespace

CNavInfoManage::CNavInfoManage(QObject *parent, NavReadObserver *observer)
    : QObject(parent)
    , m_observer(observer)
{
    const QDir dir = installationDir(QStringLiteral("model"));
    m_btnJsonPath = dir.filePath(QStringLiteral("ButtonGroupWidget.json"));
    m_navJsonPath = dir.filePath(QStringLiteral("NavigationWidget.json"));

    Reading reading{{readWholeFile(m_btnJsonPath), readWholeFile(m_navJsonPath)}};
    // An observer is told of every decision of the readers, so its model reads for itself.
    if (const CNavTableSet *live = observer ? nullptr : CNavTableSet::find(reading.source)) {
        takeTables(*live);
        return;
    }
    readConfiguration(reading);
    m_observer = nullptr;
}

CNavInfoManage::~CNavInfoManage() = default;

// Tables built from the same bytes are equal, so taking them leaves nothing to tell this model
// from one that read the files itself.
void CNavInfoManage::takeTables(const CNavTableSet &tableSet)
{
    m_tableSet = &tableSet;
    m_btnGroupMap = tableSet.groups();
    m_navPathMap = tableSet.paths();
    m_navLevelMap = tableSet.siblings();
}

// The readers parse the bytes that were compared with the live sets rather than read the files
// again, so that a set is only ever found by the bytes its tables were read from.
void CNavInfoManage::readConfiguration(Reading &reading)
{
    m_reading = &reading;
    // The navigation reader takes its group names from the group table.
    readBtnJson(m_btnJsonPath);
    readNavJson(m_navJsonPath);
    m_reading = nullptr;

    // A file that does not parse is parsed, and logged, again by every model.
    if (reading.parsed)
        m_tableSet = new CNavTableSet(reading.source, m_btnGroupMap, m_navPathMap, m_navLevelMap);
}

void CNavInfoManage::noteParseError()
{
    if (m_reading)
        m_reading->parsed = false;
}

QDir CNavInfoManage::installationDir(const QString &subdirectory)
{
    return CInstallationFiles::directory(subdirectory);
}

std::optional<QByteArray> CNavInfoManage::readInstallationFile(const QString &filePath)
{
    return CInstallationFiles::read(filePath);
}

QString CNavInfoManage::nameKey(const QString &name, const QString &data)
{
    return escaped(name, QLatin1Char(':')) % QLatin1Char(':') % dataKey(data);
}

QString CNavInfoManage::dataKey(const QString &data)
{
    return escaped(data, QLatin1Char(':'));
}

void CNavInfoManage::readBtnJson(const QString &filePath)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(
            m_reading ? m_reading->source.buttonGroups : readWholeFile(filePath), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        LOG_PARSE_ERROR(parseError);
        noteParseError();
        if (m_observer)
            m_observer->fileNotParsed(Observer::File::ButtonGroups, filePath, parseError);
        return;
    }
    if (m_observer && !document.isObject())
        m_observer->rootNotAnObject(Observer::File::ButtonGroups);

    // QJsonObject iterates its keys in sorted order, so a later key's claim replaces an earlier
    // one.
    QMap<int, QString> claimingKeys; // kept for the observer only
    const QJsonObject groups = document.object();
    for (auto member = groups.constBegin(); member != groups.constEnd(); ++member) {
        const QString key = member.key();
        if (key == QLatin1String("separator")) {
            if (m_observer)
                m_observer->groupSkipped(key, Observer::GroupSkip::Separator, member.value());
            continue;
        }
        const QJsonObject group = member.value().toObject();
        if (!isUsed(group)) {
            notifyGroupUnused(m_observer, key, member.value());
            continue;
        }
        if (intMember(group, QLatin1String("opt")) != 2) {
            if (m_observer)
                m_observer->groupSkipped(key, Observer::GroupSkip::OptNotTwo,
                                         group.value(QLatin1String("opt")));
            continue;
        }
        const MemberCheck check{m_observer, &key};
        const QString name = textMember(group, QLatin1String("name"), check);
        const QString claimList = textMember(group, QLatin1String("data"), check);
        if (m_observer)
            m_observer->groupCounted(key, name, claimList);
        const QStringList claims = claimList.split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (int position = 0; position < claims.size(); ++position) {
            if (claims.at(position) == QLatin1String("0"))
                continue;
            notifyClaim(m_observer, key, position, claimingKeys);
            m_btnGroupMap[position] = name;
        }
    }
}

void CNavInfoManage::readNavJson(const QString &filePath)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(
            m_reading ? m_reading->source.navigation : readWholeFile(filePath), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        LOG_PARSE_ERROR(parseError);
        noteParseError();
        if (m_observer)
            m_observer->fileNotParsed(Observer::File::Navigation, filePath, parseError);
        return;
    }

    if (!document.object().contains(QLatin1String("items"))) {
        notifyNoItems(m_observer, document);
        return;
    }
    // Only the document and this array share the top-level items (no object of the document is
    // kept), so that each item's part of the parsed tree goes as soon as it has been read.
    QJsonArray topItems = childItems(document.object(), MemberCheck{m_observer});
    if (m_observer)
        m_observer->topLevelItemCount(topItems.size());
    // The items are all that is needed of the document, and each is let go of once it has been
    // read: the parsed tree then shrinks while the tables grow.
    document = QJsonDocument();
    for (int position = 0; position < topItems.size(); ++position) {
        const QJsonValue element = takeElement(topItems, position);
        const QJsonObject item = element.toObject();
        if (!isUsed(item)) {
            notifyUnused(m_observer, ItemIndex().below(position), element);
            continue; // unused items still take up their position
        }
        readTopItem(item, m_btnGroupMap.value(position), position);
    }
}

// Folders (items without data of their own) adopt the graph of their first used descendant that
// has one, and are listed among their siblings from then on: still before their later siblings.
void CNavInfoManage::readTopItem(const QJsonObject &item1, const QString &group, int position)
{
    const ItemIndex index1 = ItemIndex().below(position);
    NavNode node1 = nodeOf(item1, {m_observer, nullptr, &index1});
    const QList<QString> path1{group, node1.name};
    if (!node1.data.isEmpty()) {
        registerNode(node1, path1);
        notifyRegistered(m_observer, index1, path1, node1);
    }

    const QJsonArray items2 = childItems(item1, {m_observer, nullptr, &index1});
    for (int i2 = 0; i2 < items2.size(); ++i2) {
        const QJsonValue element2 = items2.at(i2);
        const QJsonObject item2 = element2.toObject();
        const ItemIndex index2 = index1.below(i2);
        if (!isUsed(item2)) {
            notifyUnused(m_observer, index2, element2);
            continue;
        }
        NavNode node2 = nodeOf(item2, {m_observer, nullptr, &index2});
        const QList<QString> path2 = extendedPath(path1, node2.name);
        if (!node2.data.isEmpty()) {
            registerNode(node2, path2);
            notifyRegistered(m_observer, index2, path2, node2);
            if (node1.data.isEmpty()) {
                adoptData(node1, path1, node2, path2);
                notifyRegistered(m_observer, index1, path1, node1, &index2);
            }
        }

        const QJsonArray items3 = childItems(item2, {m_observer, nullptr, &index2});
        for (int i3 = 0; i3 < items3.size(); ++i3) {
            const QJsonValue element3 = items3.at(i3);
            const QJsonObject item3 = element3.toObject();
            const ItemIndex index3 = index2.below(i3);
            if (!isUsed(item3)) {
                notifyUnused(m_observer, index3, element3);
                continue;
            }
            const NavNode node3 = nodeOf(item3, {m_observer, nullptr, &index3});
            if (node3.data.isEmpty()) {
                notifySkipped(m_observer, index3, node3.name, Observer::ItemSkip::LeafWithoutGraph,
                              QJsonValue::Undefined, item3);
                continue;
            }
            const QList<QString> path3 = extendedPath(path2, node3.name);
            registerNode(node3, path3);
            notifyRegistered(m_observer, index3, path3, node3);
            notifyDeeperItems(m_observer, index3, node3, item3);
            if (node2.data.isEmpty()) {
                adoptData(node2, path2, node3, path3);
                notifyRegistered(m_observer, index2, path2, node2, &index3);
                if (node1.data.isEmpty()) {
                    adoptData(node1, path1, node3, path3);
                    notifyRegistered(m_observer, index1, path1, node1, &index3);
                }
            }
        }
        notifyFolderWithoutGraph(m_observer, index2, node2, item2);
    }
    notifyFolderWithoutGraph(m_observer, index1, node1, item1);
}

void CNavInfoManage::registerNode(const NavNode &node, const QList<QString> &path)
{
    storeFirstPath(nameKey(node.name, node.data), path);
    storeFirstPath(dataKey(node.data), path);
    m_navLevelMap[siblingKey(path)].append(SiblingEntry(node.data, node));
}

// The folder opens its descendant's graph, so its name key leads to the descendant's path. The
// data key is left alone: the descendant, or an earlier node, holds it already.
void CNavInfoManage::adoptData(NavNode &folder, const QList<QString> &folderPath,
                               const NavNode &descendant, const QList<QString> &descendantPath)
{
    folder.data = descendant.data;
    folder.opt = descendant.opt;
    folder.url = descendant.url;
    storeFirstPath(nameKey(folder.name, folder.data), descendantPath);
    m_navLevelMap[siblingKey(folderPath)].append(SiblingEntry(folder.data, folder));
}

void CNavInfoManage::storeFirstPath(const QString &key, const QList<QString> &path)
{
    QList<QString> &stored = m_navPathMap[key];
    if (stored.isEmpty())
        stored = path;
}

void CNavInfoManage::getNavPath(const QString &key, QList<QString> &path) const
{
    path = m_navPathMap.value(key);
}

void CNavInfoManage::getSiblingNodes(const QList<QString> &path,
                                     QList<SiblingEntry> &siblings) const
{
    if (path.size() < 2)
        return;
    siblings.append(m_navLevelMap.value(siblingKey(path)));
}
