#pragma once

#include <QVector>
#include <QtPlugin>

class QObject;
class QWidget;

// The host's interface to a widget plug-in: a factory for ready-made widgets.
class CPluginWidgetInterface
{
public:
    virtual ~CPluginWidgetInterface() {}
    virtual bool createWidget(QWidget *parent, bool createFlag, QWidget **outWidget,
                              QObject **outObject, QVector<void *> extraArgs) = 0;
    virtual void release() = 0;
};
Q_DECLARE_INTERFACE(CPluginWidgetInterface, "ovk.PluginWidgetInterface/1.0")
