#include "CBreadcrumbPluginWidget.h"

#include "CBreadcrumbNavWidget.h"

#include <QPointer>

namespace {

// The plug-in metadata that Qt's plug-in loader and qtplugininfo read, in the form moc writes for
// Q_PLUGIN_METADATA: the marker, the format version, the Qt version and the architecture
// requirements (bit 0: debug build), then a CBOR map with integer keys. moc leaves "MetaData"
// out when no metadata file gives it members, and Qt 5's qtplugininfo rejects a plug-in without
// it, so the block is written here with "MetaData" as an empty object.
// clang-format off
QT_PLUGIN_METADATA_SECTION
constexpr unsigned char qt_pluginMetaData[] = {
    'Q', 'T', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A', ' ', '!',
    0, QT_VERSION_MAJOR, QT_VERSION_MINOR, qPluginArchRequirements(),
    0xbf, // a map of indefinite length
    // 2 ("IID"): a text of 29 bytes, the interface id of CPluginWidgetInterface
    0x02, 0x78, 0x1d,
    'o', 'v', 'k', '.', 'P', 'l', 'u', 'g', 'i', 'n', 'W', 'i', 'd', 'g', 'e', 't',
    'I', 'n', 't', 'e', 'r', 'f', 'a', 'c', 'e', '/', '1', '.', '0',
    // 3 ("className"): a text of 23 bytes
    0x03, 0x77,
    'C', 'B', 'r', 'e', 'a', 'd', 'c', 'r', 'u', 'm', 'b',
    'P', 'l', 'u', 'g', 'i', 'n', 'W', 'i', 'd', 'g', 'e', 't',
    // 4 ("MetaData"): an empty map
    0x04, 0xa0,
    0xff // end of the map
};
// clang-format on

} // namespace

// qt_plugin_query_metadata and qt_plugin_instance, as moc exports them.
QT_MOC_EXPORT_PLUGIN(CBreadcrumbPluginWidget, CBreadcrumbPluginWidget)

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
