// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbPluginWidget.h"

#include "CBreadcrumbNavWidget.h"

#include <QPointer>

namespace {

// The plug-in metadata that Qt's plug-in loader and qtplugininfo read, in the form moc writes for
// Q_PLUGIN_METADATA: a CBOR map with integer keys. moc leaves "MetaData" out when no metadata file
// gives it members, and qtplugininfo rejects a plug-in without it (Qt 5's and Qt 6's alike), so
// the metadata is written here with "MetaData" as an empty object.
// Where Qt has QT_MOC_EXPORT_PLUGIN_V2 (Qt 6), Qt's macro puts the header in front of the map
// and the whole into an ELF note. Before that (Qt 5), the block lies in a section of its own and
// begins with the marker, the format version, the Qt version and the architecture requirements
// (bit 0: debug build). moc's own output tells the two apart in the same way.
// clang-format off
#ifdef QT_MOC_EXPORT_PLUGIN_V2
constexpr unsigned char qt_pluginMetaData[] = {
#else
QT_PLUGIN_METADATA_SECTION
constexpr unsigned char qt_pluginMetaData[] = {
    'Q', 'T', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A', ' ', '!',
    0, QT_VERSION_MAJOR, QT_VERSION_MINOR, qPluginArchRequirements(),
#endif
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

// The two entry points as moc exports them: qt_plugin_instance, and qt_plugin_query_metadata_v2
// (Qt 6) or qt_plugin_query_metadata (Qt 5).
#ifdef QT_MOC_EXPORT_PLUGIN_V2
QT_MOC_EXPORT_PLUGIN_V2(CBreadcrumbPluginWidget, CBreadcrumbPluginWidget, qt_pluginMetaData)
#else
QT_MOC_EXPORT_PLUGIN(CBreadcrumbPluginWidget, CBreadcrumbPluginWidget)
#endif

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
    // A bar without a parent that no out-parameter hands over would belong to nobody.
    if (!parent && !outWidget && !outObject)
        delete bar;
    return true;
}

void CBreadcrumbPluginWidget::release() { }
