// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavTableSet.h"
#include "NavLevelKey.h"
#include "NavNode.h"

#include <QByteArray>
#include <QDir>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

class NavReadObserver;

// The navigation model of one bar: reads the button-group and navigation files of the
// installation once, at construction, and answers the bar's path and sibling queries. While
// another model read from the same bytes of both files lives, it takes that model's tables
// instead of parsing the files again (see CNavTableSet).
class CNavInfoManage : public QObject
{
    Q_OBJECT

public:
    using SiblingEntry = QPair<QString, NavNode>;

    // With an observer, the readers tell it of every decision they take while the constructor
    // runs; the model does not keep it afterwards.
    explicit CNavInfoManage(QObject *parent = nullptr, NavReadObserver *observer = nullptr);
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

    // Fill the group table, and then the path and sibling tables; the constructor calls both,
    // and they then parse the bytes it has read. Called on a finished model, each reads the file
    // at `filePath` and adds to this model's tables alone.
    void readBtnJson(const QString &filePath);
    void readNavJson(const QString &filePath);

    // Replaces `path` with the path list stored under `key` (a name key or a data key), or with
    // an empty list.
    void getNavPath(const QString &key, QList<QString> &path) const;
    // Appends the siblings of the last node of `path` (that node among them), in file order.
    void getSiblingNodes(const QList<QString> &path, QList<SiblingEntry> &siblings) const;

private:
    // The constructor's reading: the bytes of both files, read once, and whether both parsed.
    struct Reading
    {
        CNavTableSet::Source source;
        bool parsed = true;
    };

    const CNavTableSet *liveSetOfFiles() const;
    void takeTables(const CNavTableSet &tableSet);
    void readConfiguration(Reading &reading);
    void noteParseError();

    QString m_btnJsonPath;
    QString m_navJsonPath;
    QMap<int, QString> m_btnGroupMap;
    QMap<QString, QList<QString>> m_navPathMap;
    QMap<NavLevelKey, QList<SiblingEntry>> m_navLevelMap;
    // The set the three tables above were taken from or handed to at construction; none when
    // either file did not parse.
    QExplicitlySharedDataPointer<const CNavTableSet> m_tableSet;
    // Set only while the constructor runs.
    NavReadObserver *m_observer = nullptr;
    // Set only while the constructor's readers run: they then parse its bytes.
    Reading *m_reading = nullptr;
};
