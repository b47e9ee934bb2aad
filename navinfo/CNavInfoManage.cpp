#include "CNavInfoManage.h"

#include "CFileUtil.h"

#include <QDir>
#include <QStringList>

CNavInfoManage::CNavInfoManage(QObject *parent) : QObject(parent)
{
    QDir dir(QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir()));
    // Each move that fails leaves the directory where it stands; the readers then find nothing.
    dir.cdUp();
    dir.cdUp();
    dir.cd(QStringLiteral("data"));
    dir.cd(QStringLiteral("model"));
    m_btnJsonPath = dir.filePath(QStringLiteral("ButtonGroupWidget.json"));
    m_navJsonPath = dir.filePath(QStringLiteral("NavigationWidget.json"));

    // The navigation reader takes its group names from the group table.
    readBtnJson(m_btnJsonPath);
    readNavJson(m_navJsonPath);
}

CNavInfoManage::~CNavInfoManage() = default;

void CNavInfoManage::readBtnJson(const QString &filePath)
{
    Q_UNUSED(filePath)
}

void CNavInfoManage::readNavJson(const QString &filePath)
{
    Q_UNUSED(filePath)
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
    const QStringList parentNames = path.mid(0, path.size() - 1);
    const NavLevelKey key{path.size(), parentNames.join(QLatin1Char('/'))};
    siblings.append(m_navLevelMap.value(key));
}
