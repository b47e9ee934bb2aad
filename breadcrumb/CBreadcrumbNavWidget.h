// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavInfoManage.h"

#include <QString>
#include <QWidget>

class CToolButton;

// The breadcrumb bar: four level buttons with their menus and separators in one row. It shows
// the navigation path of the graph the host displays and reports the node the user picks.
class CBreadcrumbNavWidget : public QWidget
{
    Q_OBJECT

public:
    CBreadcrumbNavWidget(bool createFlag, QWidget *parent);
    ~CBreadcrumbNavWidget() override;

    // The flag the widget factory was given, for the host's own use; the bar gives it no meaning.
    bool createFlag() const { return m_createFlag; }

signals:
    void sigNodeClicked(const QString &name, const QString &data, int opt = 1,
                        const QString &url = QString());

public slots:
    void setCurrentGraph(const QString &data, const QString &name = QString());

private slots:
    void slotButtonClicked();

private:
    void initUi();
    void loadStyleSheet();

    QList<QString> findPath(const QString &graphKey, const QString &name) const;
    void showLevels(const QList<QString> &path);
    void rebuildMenus(QList<QString> path, const QString &graphKey);
    void fillLevel(CToolButton *button, const QList<CNavInfoManage::SiblingEntry> &siblings,
                   const QString &graphKey);

    bool m_createFlag = false;
    CNavInfoManage *m_navInfoManage = nullptr;
};
