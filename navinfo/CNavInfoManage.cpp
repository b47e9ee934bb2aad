// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"

#include "CButtonGroupWalk.h"
#include "CInstallationFiles.h"
#include "CNavTableBuilder.h"
#include "CNavTableSharing.h"
#include "CNavTreeWalk.h"
#include "HostLogger.h"

#include <log4cplus/loggingmacros.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// A file that does not open, is no regular file or is over the read limit reads as empty input,
// which then fails to parse and is logged. A file that holds the `likely` bytes of a living model
// is read without a copy of its own.
QByteArray readWholeFile(const QString &filePath, const QByteArray &likely)
{
    return CInstallationFiles::read(filePath, likely).value_or(QByteArray());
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

} // namespace

CNavInfoManage::CNavInfoManage(QObject *parent)
    : QObject(parent)
{
    const QDir dir = installationDir(QStringLiteral("model"));
    m_btnJsonPath = dir.filePath(QStringLiteral("ButtonGroupWidget.json"));
    m_navJsonPath = dir.filePath(QStringLiteral("NavigationWidget.json"));
    // The navigation reader takes its group names from the group table.
    readBtnJson(m_btnJsonPath);
    readNavJson(m_navJsonPath);
}

CNavInfoManage::~CNavInfoManage()
{
    CNavTableSharing::release(*this);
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
    const QByteArray bytes
            = readWholeFile(filePath, CNavTableSharing::likelyGroupBytes(m_btnGroupMap));
    if (CNavTableSharing::takeGroups(*this, bytes, m_btnGroupMap))
        return;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        LOG_PARSE_ERROR(parseError);
        CNavTableSharing::groupsNotParsed(*this);
        return;
    }
    CButtonGroupWalk(m_btnGroupMap).walk(document);
}

void CNavInfoManage::readNavJson(const QString &filePath)
{
    const QByteArray bytes = readWholeFile(
            filePath, CNavTableSharing::likelyNavigationBytes(*this, m_navPathMap, m_navLevelMap));
    if (CNavTableSharing::takeTables(*this, bytes, m_navPathMap, m_navLevelMap))
        return;
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        LOG_PARSE_ERROR(parseError);
        return;
    }
    CNavTableBuilder tables(m_navPathMap, m_navLevelMap);
    CNavTreeWalk(m_btnGroupMap, tables).walk(document);
    CNavTableSharing::shareTables(*this, bytes, m_btnGroupMap, m_navPathMap, m_navLevelMap);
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
