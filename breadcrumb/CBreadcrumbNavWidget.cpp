// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"

#include "CBarLookFollower.h"
#include "CCurrentLevel.h"
#include "CFileStyle.h"
#include "CLevelAccessible.h"
#include "CLevelEntryFinder.h"
#include "CLevelFitter.h"
#include "CLevelKeyNavigator.h"
#include "CLevelMenu.h"
#include "CLevelMenuElider.h"
#include "CLevelMenuFocus.h"
#include "CLevelMenuLayout.h"
#include "CLevelName.h"
#include "CMenuChoiceGuard.h"
#include "CNameText.h"
#include "CNavInfoManage.h"
#include "CSeparatorMirror.h"
#include "CStyleSheetProperties.h"
#include "CStyleSheetText.h"
#include "CStyleSheetUrls.h"
#include "CToolButton.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>

namespace {

constexpr int LevelCount = 4;

QString levelButtonName(int level)
{
    return QStringLiteral("button_%1").arg(level);
}

QString separatorName(int level)
{
    return QStringLiteral("pixmap_%1").arg(level);
}

// Every "button_%1" child is made by initUi as a CToolButton.
CToolButton *levelButton(const QWidget *bar, int level)
{
    return static_cast<CToolButton *>(
            bar->findChild<QToolButton *>(levelButtonName(level), Qt::FindChildrenRecursively));
}

QPushButton *separator(const QWidget *bar, int level)
{
    return bar->findChild<QPushButton *>(separatorName(level), Qt::FindChildrenRecursively);
}

// The graph's path relative to the picture directory with every link in both resolved; empty
// when either does not exist.
QString canonicalGraphKey(const QDir &picDir, const QString &graph)
{
    const QString canonicalGraph = QFileInfo(graph).canonicalFilePath();
    const QString canonicalPicDir = picDir.canonicalPath();
    if (canonicalGraph.isEmpty() || canonicalPicDir.isEmpty())
        return QString();
    return QDir(canonicalPicDir).relativeFilePath(canonicalGraph);
}

// The style sheet's bytes: a sheet in Qt's resources (one compiled into the host) as QFile reads
// it, since it lies in memory and reading it can neither block nor flood; any other path by the
// installation's safe reading.
std::optional<QByteArray> styleSheetBytes(const QString &path)
{
    if (!CStyleSheetUrls::isResourcePath(path))
        return CNavInfoManage::readInstallationFile(path);
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll();
}

} // namespace

CBreadcrumbNavWidget::CBreadcrumbNavWidget(bool createFlag, QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
    , m_createFlag(createFlag)
{
    initUi();
    loadStyleSheet();
}

CBreadcrumbNavWidget::~CBreadcrumbNavWidget()
{
    CMenuChoiceGuard::releaseDeliveringMenus(this);
    delete m_navInfoManage;
    m_navInfoManage = nullptr;
}

void CBreadcrumbNavWidget::setCurrentGraph(const QString &data, const QString &name)
{
    // The picture directory is worked out anew on every call, as the module directory may change.
    const QDir picDir = CNavInfoManage::installationDir(QStringLiteral("pic"));
    QString graphKey = picDir.relativeFilePath(data);
    QList<QString> path = findPath(graphKey, name);
    // The module directory comes resolved, but a host may build its graph paths from a link to
    // the installation: then only the canonical forms of both lead from one to the other.
    if (path.isEmpty()) {
        const QString canonicalKey = canonicalGraphKey(picDir, data);
        if (!canonicalKey.isEmpty() && canonicalKey != graphKey) {
            path = findPath(canonicalKey, name);
            graphKey = canonicalKey;
        }
    }

    showLevels(path);
    rebuildMenus(path, graphKey);
}

void CBreadcrumbNavWidget::slotButtonClicked()
{
    // CToolButton has no meta-object of its own, so only a run-time type cast can tell it from a
    // plain QToolButton.
    const auto *button = dynamic_cast<const CToolButton *>(sender());
    if (!button)
        return;
    const QString data = button->nodeData();
    if (data.isEmpty())
        return;
    emit sigNodeClicked(CLevelName::name(button), data, button->nodeOpt(), button->nodeUrl());
}

// The node's own path under its name first, as two nodes may share a graph; then the graph's.
QList<QString> CBreadcrumbNavWidget::findPath(const QString &graphKey, const QString &name) const
{
    QList<QString> path;
    if (!name.isEmpty())
        m_navInfoManage->getNavPath(CNavInfoManage::nameKey(name, graphKey), path);
    if (path.isEmpty())
        m_navInfoManage->getNavPath(CNavInfoManage::dataKey(graphKey), path);
    return path;
}

// One level per name of the path; the separator after the deepest shown level is hidden. A style
// sheet may rename children (qproperty-objectName): what the search by name no longer finds is
// left alone.
void CBreadcrumbNavWidget::showLevels(const QList<QString> &path)
{
    const int shownCount = qMin(path.size(), LevelCount);
    for (int level = 0; level < LevelCount; ++level) {
        const bool shown = level < path.size();
        if (CToolButton *button = levelButton(this, level)) {
            if (shown)
                CLevelName::show(button, path.at(level));
            button->setVisible(shown);
            CCurrentLevel::mark(button, level == shownCount - 1);
            // Screen readers announce a level by its name and then by its place in the path.
            CLevelAccessible::describe(button,
                                       shown ? tr("level %1 of %2").arg(level + 1).arg(shownCount)
                                             : QString());
        }
        if (QPushButton *levelSeparator = separator(this, level))
            levelSeparator->setVisible(shown);
    }
    if (QPushButton *last = separator(this, path.size() - 1))
        last->hide();
}

// From the deepest level up: each level's menu lists the siblings of its node, and the button
// takes the fields of the last sibling that bears its name.
void CBreadcrumbNavWidget::rebuildMenus(QList<QString> path, const QString &graphKey)
{
    for (int pass = path.size(); pass > 0; --pass) {
        QList<CNavInfoManage::SiblingEntry> siblings;
        m_navInfoManage->getSiblingNodes(path, siblings);
        CToolButton *button = levelButton(this, path.size() - 1);
        if (!button)
            continue;
        fillLevel(button, siblings, graphKey);
        if (path.size() > 1)
            path.takeLast();
    }
}

// Of two entries that bear the level's name, the one of the graph shown is marked; failing
// that, the one whose fields the level takes.
void CBreadcrumbNavWidget::fillLevel(CToolButton *button,
                                     const QList<CNavInfoManage::SiblingEntry> &siblings,
                                     const QString &graphKey)
{
    QMenu *menu = button->menu();
    // A receiver of sigNodeClicked may land here while one of these entries is being delivered.
    // Deleting it then is sound: the signal keeps the function object, and with it the copy
    // handed to the receivers, alive until the emission returns, and neither QAction nor the
    // menu's popup loop touches the entry once its triggered() handlers are done.
    menu->clear();
    button->setNodeData(QString());
    const QString levelName = CLevelName::name(button);
    QAction *currentEntry = nullptr;
    bool currentShowsGraph = false;
    for (const CNavInfoManage::SiblingEntry &sibling : siblings) {
        const bool isLevelNode = sibling.second.name == levelName;
        if (isLevelNode) {
            button->setNodeData(sibling.first);
            button->setNodeOpt(sibling.second.opt);
            button->setNodeUrl(sibling.second.url);
        }
        // The entry is made as Qt 5's QMenu::addAction(text, receiver, functor, shortcut) makes
        // one, a form that Qt 6.4 deprecates. The menu connects its own handling of triggered()
        // as the entry is added, so the receivers of sigNodeClicked run after the menu's part.
        QAction *entry = menu->addAction(CNameText::withoutMnemonics(sibling.second.name));
        entry->setShortcut(QKeySequence());
        connect(entry, &QAction::triggered, this, [this, menu, sibling] {
            // The receivers may delete the bar; the menu still has to finish its event.
            const CMenuChoiceGuard guard(menu);
            emit sigNodeClicked(sibling.second.name, sibling.first, sibling.second.opt,
                                sibling.second.url);
        });
        if (isLevelNode && !currentShowsGraph) {
            currentEntry = entry;
            currentShowsGraph = sibling.first == graphKey;
        }
    }
    CLevelMenu::markCurrentEntry(currentEntry);
}

void CBreadcrumbNavWidget::initUi()
{
    // The model reads both configuration files before any child widget exists.
    m_navInfoManage = new CNavInfoManage(nullptr);

    auto *row = new QHBoxLayout(this);
    for (int level = 0; level < LevelCount; ++level) {
        auto *button = new CToolButton(this);
        button->setObjectName(levelButtonName(level));
        row->addWidget(button, 0, Qt::Alignment());
        button->setMenu(new QMenu(this));
        CLevelFitter::watchLevel(button);
        CLevelKeyNavigator::watchLevel(button);
        // After the navigator, which makes the entry on display the active one as the menu opens.
        CLevelMenuLayout::watchLevel(button);
        CLevelMenuElider::watchLevel(button);
        CLevelEntryFinder::watchLevel(button);
        CLevelAccessible::watchLevel(button);
        CLevelMenuFocus::watchLevel(button);
        CBarLookFollower::watchLevel(button);
        CCurrentLevel::watchLevel(button);

        auto *separator = new QPushButton(this);
        separator->setObjectName(separatorName(level));
        separator->setEnabled(false);
        // Disabled for the bar's whole life, a separator never takes the focus; a screen reader
        // that hears it is focusable would look for a way to reach it.
        separator->setFocusPolicy(Qt::NoFocus);
        CSeparatorMirror::watchSeparator(separator);
        row->addWidget(separator, 0, Qt::Alignment());
    }
    row->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setLayout(row);
    CLevelFitter::watchBar(this);
}

void CBreadcrumbNavWidget::loadStyleSheet()
{
    const QString path = QString::fromStdString(
            ovk_public::CFileStyle::getPathOfStyleFile("breadcrumbNav.qss", "product", "light"));
    // A style sheet that does not open, or is no regular file, leaves the bar unstyled. The
    // declarations that would take the host down or replace the bar's own texts go first; Qt
    // opens the files that the remaining url()s name while it applies the sheet, so only those
    // that are regular files or Qt resources, and pictures that Qt can load safely, stay.
    if (const std::optional<QByteArray> bytes = styleSheetBytes(path)) {
        const QString sheet
                = CStyleSheetProperties::withoutLeftOut(CStyleSheetText::fromBytes(*bytes));
        setStyleSheet(CStyleSheetUrls::withoutUnresolved(sheet));
    }
}
