// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CObservedReading.h"

#include "CButtonGroupWalk.h"
#include "CInstallationFiles.h"
#include "CNavTableBuilder.h"
#include "CNavTreeWalk.h"
#include "NavReadObserver.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace {

// The document of the file at `filePath`, read as a model reads it; none, and the observer told,
// when it does not parse.
std::optional<QJsonDocument> parsedFile(NavReadObserver::File file, const QString &filePath,
                                        NavReadObserver &observer)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(
            CInstallationFiles::read(filePath).value_or(QByteArray()), &parseError);
    if (parseError.error == QJsonParseError::NoError)
        return document;
    observer.fileNotParsed(file, filePath, parseError);
    return std::nullopt;
}

} // namespace

void CObservedReading::read(NavReadObserver &observer)
{
    const QDir dir = CInstallationFiles::directory(QStringLiteral("model"));
    QMap<int, QString> groups;
    if (const std::optional<QJsonDocument> document
        = parsedFile(NavReadObserver::File::ButtonGroups,
                     dir.filePath(QStringLiteral("ButtonGroupWidget.json")), observer))
        CButtonGroupWalk(groups, &observer).walk(*document);
    // The walk registers each node in tables, which a model keeps and this reading does not.
    if (std::optional<QJsonDocument> document
        = parsedFile(NavReadObserver::File::Navigation,
                     dir.filePath(QStringLiteral("NavigationWidget.json")), observer)) {
        CNavTableBuilder::PathTable paths;
        CNavTableBuilder::SiblingTable siblings;
        CNavTableBuilder tables(paths, siblings);
        CNavTreeWalk(groups, tables, &observer).walk(*document);
    }
}
