// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "InstallationCheck.h"

#include "ButtonGroupCheck.h"
#include "CNavInfoManage.h"
#include "CObservedReading.h"
#include "GraphFileCheck.h"
#include "LocationCheck.h"
#include "ModuleFolderCheck.h"
#include "NavigationTreeCheck.h"
#include "PictureLinkCheck.h"
#include "ReadEvents.h"
#include "RepeatedKeyCheck.h"
#include "StyleSheetCheck.h"

namespace {

// The groups whose names head paths, by their keys.
QSet<QString> countedGroups(const ReadEvents &events)
{
    QSet<QString> keys;
    for (const ReadEvents::Group &group : events.groups) {
        if (group.counts)
            keys.insert(group.key);
    }
    return keys;
}

// The items whose names the bar shows, by their JSON paths.
QSet<QString> listedItems(const ReadEvents &events)
{
    QSet<QString> paths;
    for (const NavReadObserver::Registration &registration : events.registrations)
        paths.insert(NavReadObserver::positionText(registration.position));
    return paths;
}

} // namespace

InstallationCheck::InstallationCheck(const QString &root)
    : m_rootDir(QDir::cleanPath(QDir(root).absolutePath()))
{
    m_report.root = m_rootDir.path();
}

CheckReport InstallationCheck::run()
{
    LocationCheck location(m_rootDir);
    const bool reachesFiles = location.run(m_report);
    ModuleFolderCheck(m_rootDir, location.moduleDir(), ModuleFolderCheck::thisBuild())
            .run(m_report);
    if (!reachesFiles)
        return m_report;

    // The model built as a bar builds its own, from the module directory, and the same files
    // read once more by the model's rules for the reasons behind what it holds.
    const CNavInfoManage model(nullptr);
    ReadEvents events;
    CObservedReading::read(events);

    const GraphFileCheck graphs(m_rootDir, location.picDir(), events, model);
    checkFileText(events.buttonGroupFile, location.modelDir(),
                  QStringLiteral("ButtonGroupWidget.json"), countedGroups(events),
                  NameCheck::Where::Key);
    ButtonGroupCheck(events, m_report).run();
    checkFileText(events.navigationFile, location.modelDir(),
                  QStringLiteral("NavigationWidget.json"), listedItems(events),
                  NameCheck::Where::Item);
    NavigationTreeCheck(events, model, graphs, m_report).run();
    graphs.checkGraphFiles(m_report);
    PictureLinkCheck(m_rootDir, location.picDir()).run(m_report);
    StyleSheetCheck(m_rootDir).run(m_report);
    return m_report;
}

// Only in a file that parsed: the parse error is all there is to say about one that did not.
void InstallationCheck::checkFileText(const ReadEvents::FileEvents &file, const QString &modelDir,
                                      const QString &fileName, const QSet<QString> &shownObjects,
                                      NameCheck::Where where)
{
    if (file.parseError)
        return;
    const std::optional<QByteArray> bytes
            = CNavInfoManage::readInstallationFile(QDir(modelDir).filePath(fileName));
    if (!bytes)
        return;
    const QString relativePath = QStringLiteral("data/model/") + fileName;
    RepeatedKeyCheck(relativePath, *bytes).run(m_report);
    NameCheck(relativePath, *bytes, where).run(shownObjects, m_report);
}
