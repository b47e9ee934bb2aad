// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CPluginWidgetInterface.h"

#include <QObject>

// The plug-in object: a stateless factory that makes a new breadcrumb bar on every request.
// Its plug-in metadata and the two entry points are declared in CBreadcrumbPluginWidget.cpp.
class CBreadcrumbPluginWidget : public QObject, public CPluginWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(CPluginWidgetInterface)

public:
    CBreadcrumbPluginWidget();
    ~CBreadcrumbPluginWidget() override;

    bool createWidget(QWidget *parent, bool createFlag, QWidget **outWidget, QObject **outObject,
                      QVector<void *> extraArgs) override;
    void release() override;
};
