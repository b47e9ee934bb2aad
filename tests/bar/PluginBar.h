// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QPluginLoader>
#include <QPointer>
#include <QString>

class QWidget;

// A bar made the way a host makes one: the plug-in file loaded with QPluginLoader, its factory
// found through the interface id, and a bar created without a parent. The plug-in carries its
// own copy of the bar's classes, so a host (and a test) knows this bar only by its meta-object
// and its children's names.
class PluginBar
{
public:
    PluginBar();
    ~PluginBar();
    PluginBar(const PluginBar &) = delete;
    PluginBar &operator=(const PluginBar &) = delete;

    // Null when the plug-in did not load or made no bar, errorString() then says why; null also
    // once a host deleted the bar.
    QWidget *bar() const { return m_bar; }
    QString errorString() const { return m_error; }

private:
    QPluginLoader m_loader;
    QPointer<QWidget> m_bar;
    QString m_error;
};
