// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PluginBar.h"

#include "CPluginWidgetInterface.h"

#include <QObject>
#include <QWidget>

PluginBar::PluginBar()
    : m_loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE))
{
    auto *factory = qobject_cast<CPluginWidgetInterface *>(m_loader.instance());
    if (!factory) {
        m_error = m_loader.errorString();
        return;
    }
    QWidget *widget = nullptr;
    QObject *object = nullptr;
    if (!factory->createWidget(nullptr, false, &widget, &object, QVector<void *>()) || !widget)
        m_error = QStringLiteral("the factory made no bar");
    m_bar = widget;
}

// The plug-in stays loaded: unloading it under a live Qt would pull code out from under objects
// that Qt may still hold.
PluginBar::~PluginBar()
{
    delete m_bar;
}
