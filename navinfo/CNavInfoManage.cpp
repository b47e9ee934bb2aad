#include "CNavInfoManage.h"

#include "CFileUtil.h"
#include "HostLogger.h"

#include <log4cplus/loggingmacros.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringBuilder>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegularFile(const QByteArray &nativePath)
{
    struct stat status;
    return ::stat(nativePath.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isRegularFile(int descriptor)
{
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// A file that does not open, or is no regular file, reads as empty input, which then fails to
// parse and is logged.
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

int intMember(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toInt(0);
}

QString textMember(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString();
}

bool isUsed(const QJsonObject &item)
{
    return intMember(item, QLatin1String("used")) == 1;
}

QJsonArray childItems(const QJsonObject &item)
{
    return item.value(QLatin1String("items")).toArray();
}

// The item at `position`, left in `items` as null. Once nothing else holds the array, the
// item's part of the parsed document is freed as soon as the caller lets go of it.
QJsonObject takeItem(QJsonArray &items, int position)
{
    const QJsonObject item = items.at(position).toObject();
    items.replace(position, QJsonValue());
    return item;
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

NavNode nodeOf(const QJsonObject &item)
{
    NavNode node;
    node.name = textMember(item, QLatin1String("name"));
    node.data = textMember(item, QLatin1String("data"));
    node.opt = intMember(item, QLatin1String("opt"));
    node.url = textMember(item, QLatin1String("url"));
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

} // namespace

CNavInfoManage::CNavInfoManage(QObject *parent)
    : QObject(parent)
{
    const QDir dir = installationDir(QStringLiteral("model"));
    m_btnJsonPath = dir.filePath(QStringLiteral("ButtonGroupWidget.json"));
    m_navJsonPath = dir.filePath(QStringLiteral("NavigationWidget.json"));

    Reading reading{{readWholeFile(m_btnJsonPath), readWholeFile(m_navJsonPath)}};
    if (const CNavTableSet *live = CNavTableSet::find(reading.source)) {
        takeTables(*live);
        return;
    }
    readConfiguration(reading);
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
    QDir dir(QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir()));
    dir.cdUp();
    dir.cdUp();
    dir.cd(QStringLiteral("data"));
    dir.cd(subdirectory);
    return dir;
}

std::optional<QByteArray> CNavInfoManage::readInstallationFile(const QString &filePath)
{
    const QByteArray nativePath = QFile::encodeName(filePath);
    // Looking before opening keeps devices from being opened at all.
    if (nativePath.isEmpty() || !isRegularFile(nativePath))
        return std::nullopt;

    // The file may be replaced between the look and the opening: O_NONBLOCK keeps a FIFO put in
    // its place from blocking the open, and what was opened is looked at once more. On a regular
    // file O_NONBLOCK changes nothing.
    const int descriptor = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    if (!isRegularFile(descriptor)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile adopts the descriptor only when it opens.
        ::close(descriptor);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}

// Built in one piece of exactly its length: the path table keeps one per node.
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
        return;
    }

    // QJsonObject iterates its keys in sorted order, so a later key's claim replaces an earlier
    // one.
    const QJsonObject groups = document.object();
    for (auto member = groups.constBegin(); member != groups.constEnd(); ++member) {
        if (member.key() == QLatin1String("separator"))
            continue;
        const QJsonObject group = member.value().toObject();
        if (!isUsed(group))
            continue;
        if (intMember(group, QLatin1String("opt")) != 2)
            continue;
        const QString name = textMember(group, QLatin1String("name"));
        const QStringList claims = textMember(group, QLatin1String("data"))
                                           .split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (int position = 0; position < claims.size(); ++position) {
            if (claims.at(position) != QLatin1String("0"))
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
        return;
    }

    if (!document.object().contains(QLatin1String("items")))
        return;
    QJsonArray topItems = childItems(document.object());
    // The items are all that is needed of the document, and each is let go of once it has been
    // read: the parsed tree then shrinks while the tables grow.
    document = QJsonDocument();
    for (int position = 0; position < topItems.size(); ++position) {
        const QJsonObject item = takeItem(topItems, position);
        if (!isUsed(item))
            continue; // unused items still take up their position
        readTopItem(item, m_btnGroupMap.value(position));
    }
}

// Folders (items without data of their own) adopt the graph of their first used descendant that
// has one, and are listed among their siblings from then on: still before their later siblings.
void CNavInfoManage::readTopItem(const QJsonObject &item1, const QString &group)
{
    NavNode node1 = nodeOf(item1);
    const QList<QString> path1{group, node1.name};
    if (!node1.data.isEmpty())
        registerNode(node1, path1);

    // The child lists are walked as const arrays: a QJsonArray that is not const copies its
    // elements, when it shares them, before it hands out an iterator.
    const QJsonArray items2 = childItems(item1);
    for (const QJsonValue &value2 : items2) {
        const QJsonObject item2 = value2.toObject();
        if (!isUsed(item2))
            continue;
        NavNode node2 = nodeOf(item2);
        const QList<QString> path2 = extendedPath(path1, node2.name);
        if (!node2.data.isEmpty()) {
            registerNode(node2, path2);
            if (node1.data.isEmpty())
                adoptData(node1, path1, node2, path2);
        }

        const QJsonArray items3 = childItems(item2);
        for (const QJsonValue &value3 : items3) {
            const QJsonObject item3 = value3.toObject();
            const NavNode node3 = nodeOf(item3);
            if (!isUsed(item3) || node3.data.isEmpty())
                continue;
            const QList<QString> path3 = extendedPath(path2, node3.name);
            registerNode(node3, path3);
            if (node2.data.isEmpty()) {
                adoptData(node2, path2, node3, path3);
                if (node1.data.isEmpty())
                    adoptData(node1, path1, node3, path3);
            }
        }
    }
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
