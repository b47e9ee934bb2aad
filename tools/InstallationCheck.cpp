#include "InstallationCheck.h"

#include "ButtonGroupCheck.h"
#include "CNavInfoManage.h"
#include "GraphFileCheck.h"
#include "LocationCheck.h"
#include "NavigationTreeCheck.h"
#include "ReadEvents.h"
#include "StyleSheetCheck.h"

InstallationCheck::InstallationCheck(const QString &root)
    : m_rootDir(QDir::cleanPath(QDir(root).absolutePath()))
{
    m_report.root = m_rootDir.path();
}

CheckReport InstallationCheck::run()
{
    LocationCheck location(m_rootDir);
    if (!location.run(m_report))
        return m_report;

    // Built as a bar builds its own: from the module directory, reading both files itself.
    ReadEvents events;
    const CNavInfoManage model(nullptr, &events);

    const GraphFileCheck graphs(m_rootDir, location.picDir(), events, model);
    ButtonGroupCheck(events, m_report).run();
    NavigationTreeCheck(events, model, graphs, m_report).run();
    graphs.checkGraphFiles(m_report);
    StyleSheetCheck(m_rootDir).run(m_report);
    return m_report;
}
