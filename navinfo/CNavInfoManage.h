// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavLevelKey.h"
#include "NavNode.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

// The navigation model of one bar: reads the button-group and navigation files of the
// installation once, at construction, and answers the bar's path and sibling queries. A model
// whose files hold the same bytes as a living model's takes that model's tables instead of
// parsing its files again (see CNavTableSharing).
class CNavInfoManage : public QObject
{
    Q_OBJECT

public:
    using SiblingEntry = QPair<QString, NavNode>;

    explicit CNavInfoManage(QObject *parent = nullptr);
    ~CNavInfoManage() override;

    // The installation's directory data/<subdirectory>, and the safe reading of the
    // installation's files, the bar's style sheet among them; see CInstallationFiles.
    static QDir installationDir(const QString &subdirectory);
    static std::optional<QByteArray> readInstallationFile(const QString &filePath);

    // The two keys of the path table for a node with `name` and `data`; the bar forms them from
    // the graph it is given. Names and data are free texts ("Pumps 1/2", "a:b"), so a backslash
    // goes before every backslash and ":" in them: two nodes then share a key only when their
    // texts are equal, and a name key, with its one bare ":", never equals a data key, which has
    // none. Texts without either character stand as they are: "North:power/north", "power/north".
    static QString nameKey(const QString &name, const QString &data);
    static QString dataKey(const QString &data);

    // Fill the group table from the button-group file at `filePath`, and the path and sibling
    // tables from the navigation file at `filePath`; the constructor calls both, in this order.
    // Each reads its file, and takes a living model's tables read from the same bytes in place of
    // parsing it.
    void readBtnJson(const QString &filePath);
    void readNavJson(const QString &filePath);

    // Replaces `path` with the path list stored under `key` (a name key or a data key), or with
    // an empty list.
    void getNavPath(const QString &key, QList<QString> &path) const;
    // Appends the siblings of the last node of `path` (that node among them), in file order.
    void getSiblingNodes(const QList<QString> &path, QList<SiblingEntry> &siblings) const;

private:
    QString m_btnJsonPath;
    QString m_navJsonPath;
    QMap<int, QString> m_btnGroupMap;
    QMap<QString, QList<QString>> m_navPathMap;
    QMap<NavLevelKey, QList<SiblingEntry>> m_navLevelMap;
};
