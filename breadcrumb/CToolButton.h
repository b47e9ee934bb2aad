// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>
#include <QToolButton>

// A level button of the bar: a text-only tool button that opens its menu on press and carries
// the data, option number and address of the navigation node it shows.
//
// It has no meta-object of its own, so style sheets and child searches see a QToolButton.
class CToolButton : public QToolButton
{
public:
    explicit CToolButton(QWidget *parent = nullptr);
    ~CToolButton() override;

    void setNodeData(const QString &data) { m_nodeData = data; }
    QString nodeData() const { return m_nodeData; }
    void setNodeOpt(int opt) { m_nodeOpt = opt; }
    int nodeOpt() const { return m_nodeOpt; }
    void setNodeUrl(const QString &url) { m_nodeUrl = url; }
    QString nodeUrl() const { return m_nodeUrl; }

    // The style option QToolButton paints itself with, for painting the level with its text
    // elided.
    using QToolButton::initStyleOption;

private:
    QString m_nodeData;
    int m_nodeOpt = 0;
    QString m_nodeUrl;
};
