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
    checkRepeatedKeys(events.buttonGroupFile, location.modelDir(),
                      QStringLiteral("ButtonGroupWidget.json"));
    ButtonGroupCheck(events, m_report).run();
    checkRepeatedKeys(events.navigationFile, location.modelDir(),
                      QStringLiteral("NavigationWidget.json"));
    NavigationTreeCheck(events, model, graphs, m_report).run();
    graphs.checkGraphFiles(m_report);
    PictureLinkCheck(m_rootDir, location.picDir()).run(m_report);
    StyleSheetCheck(m_rootDir).run(m_report);
    return m_report;
}

// Only in a file that parsed: the parse error is all there is to say about one that did not.
void InstallationCheck::checkRepeatedKeys(const ReadEvents::FileEvents &file,
                                          const QString &modelDir, const QString &fileName)
{
    if (file.parseError)
        return;
    const std::optional<QByteArray> bytes
            = CNavInfoManage::readInstallationFile(QDir(modelDir).filePath(fileName));
    if (bytes)
        RepeatedKeyCheck(QStringLiteral("data/model/") + fileName, *bytes).run(m_report);
}
