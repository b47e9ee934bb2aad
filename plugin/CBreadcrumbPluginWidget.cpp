#include "CBreadcrumbPluginWidget.h"

#include "CBreadcrumbNavWidget.h"

CBreadcrumbPluginWidget::CBreadcrumbPluginWidget()
    : QObject(nullptr)
{ }

CBreadcrumbPluginWidget::~CBreadcrumbPluginWidget() = default;

bool CBreadcrumbPluginWidget::createWidget(QWidget *parent, bool createFlag, QWidget **outWidget,
                                           QObject **outObject, QVector<void *> extraArgs)
{
    Q_UNUSED(extraArgs)
    auto *bar = new CBreadcrumbNavWidget(createFlag, parent);
    // A host may pass only the out-parameter it wants; writing through null would crash it.
    if (outWidget)
        *outWidget = bar;
    if (outObject)
        *outObject = bar;
    return true;
}

void CBreadcrumbPluginWidget::release() { }
