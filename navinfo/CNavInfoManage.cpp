// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"

#include "CInstallationFiles.h"
#include "CNavTableBuilder.h"
#include "CNavTreeWalk.h"
#include "HostLogger.h"
#include "NavJsonMembers.h"
#include "NavReadObserver.h"

#include <log4cplus/loggingmacros.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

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

using namespace NavJsonMembers;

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

} // namespace

CNavInfoManage::CNavInfoManage(QObject *parent, NavReadObserver *observer)
    : QObject(parent)
    , m_observer(observer)
{
    const QDir dir = installationDir(QStringLiteral("model"));
    m_btnJsonPath = dir.filePath(QStringLiteral("ButtonGroupWidget.json"));
    m_navJsonPath = dir.filePath(QStringLiteral("NavigationWidget.json"));

    // An observer is told of every decision of the readers, so its model reads for itself.
    if (const CNavTableSet *live = observer ? nullptr : liveSetOfFiles()) {
        takeTables(*live);
        return;
    }
    Reading reading{{readWholeFile(m_btnJsonPath), readWholeFile(m_navJsonPath)}};
    readConfiguration(reading);
    m_observer = nullptr;
}

CNavInfoManage::~CNavInfoManage() = default;

// Both files are compared with a live set's bytes as they are read, so that recognising them
// makes no copy of them.
const CNavTableSet *CNavInfoManage::liveSetOfFiles() const
{
    return CNavTableSet::find([this](const CNavTableSet::Source &source) {
        return CInstallationFiles::holds(m_btnJsonPath, source.buttonGroups)
                && CInstallationFiles::holds(m_navJsonPath, source.navigation);
    });
}

// Tables built from the same bytes are equal, so taking them leaves nothing to tell this model
// from one that read the files itself.
void CNavInfoManage::takeTables(const CNavTableSet &tableSet)
{
    m_tableSet = &tableSet;
    m_btnGroupMap = tableSet.groups();
    m_navPathMap = tableSet.paths();
    m_navLevelMap = tableSet.siblings();
}

// The readers parse the bytes that the new set keeps rather than read the files again, so that a
// set is only ever found by the bytes its tables were read from.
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
    return CNavTableBuilder::nameKey(name, data);
}

QString CNavInfoManage::dataKey(const QString &data)
{
    return CNavTableBuilder::dataKey(data);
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
    CNavTableBuilder tables(m_navPathMap, m_navLevelMap);
    CNavTreeWalk(m_btnGroupMap, tables, m_observer).walk(topItems);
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
    siblings.append(m_navLevelMap.value(CNavTableBuilder::siblingKey(path)));
}
