// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CPluginWidgetInterface.h"
#include "ObjectCensus.h"

#include <QLibrary>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

using InstanceFunction = QObject *(*)();

// The metadata entry point of the plug-in's form (CBreadcrumbPluginWidget.cpp): Qt 6 asks
// qt_plugin_query_metadata_v2 for the block's start and size, and the block starts with its
// header, format version 1 and the Qt version; Qt 5 asks qt_plugin_query_metadata for the block,
// which starts with the marker of Qt 5.15's tool chain, the word, a blank and "!".
#ifdef QT_MOC_EXPORT_PLUGIN_V2
using MetaDataFunction = QPluginMetaData (*)();
constexpr char MetaDataFunctionName[] = "qt_plugin_query_metadata_v2";
const QByteArray Marker = QByteArray("\x01") + char(QT_VERSION_MAJOR) + char(QT_VERSION_MINOR);

const char *queryBlock(MetaDataFunction query)
{
    return static_cast<const char *>(query().data);
}
#else
using MetaDataFunction = const char *(*)();
constexpr char MetaDataFunctionName[] = "qt_plugin_query_metadata";
const QByteArray Marker("QTMETADATA !");

const char *queryBlock(MetaDataFunction query)
{
    return query();
}
#endif

// QCOMPARE reads a const char * as a text; the metadata block is told by its address.
const void *address(const char *block)
{
    return block;
}

} // namespace

// The two exported functions, called as Qt's plug-in loader calls them. The test plays a host
// that owns the plug-in object and deletes it when it pleases.
class tst_PluginEntryPoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void metaDataQueryCreatesNoObject();
    void instanceIsKeptWhileItLives();
    void deletedInstanceIsReplaced();
    void deletingThroughTheInterfaceDestroysTheObject();
    void metaDataStaysPutAcrossInstances();

private:
    QObject *instance() const { return m_instance(); }
    const char *metaData() const { return queryBlock(m_metaData); }

    QLibrary m_library;
    InstanceFunction m_instance = nullptr;
    MetaDataFunction m_metaData = nullptr;
    const char *m_firstMetaData = nullptr;
};

void tst_PluginEntryPoints::initTestCase()
{
    m_library.setFileName(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_instance = reinterpret_cast<InstanceFunction>(m_library.resolve("qt_plugin_instance"));
    m_metaData = reinterpret_cast<MetaDataFunction>(m_library.resolve(MetaDataFunctionName));
    QVERIFY(m_instance);
    QVERIFY(m_metaData);
    // Asked first, before any plug-in object exists, as a loader does; every test compares with
    // this block.
    m_firstMetaData = metaData();
    QVERIFY(m_firstMetaData);
}

void tst_PluginEntryPoints::cleanupTestCase()
{
    // The host owns the plug-in object: leave nothing behind.
    delete instance();
}

void tst_PluginEntryPoints::metaDataQueryCreatesNoObject()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());

    const char *block = metaData();
    QCOMPARE(address(block), address(m_firstMetaData));
    QCOMPARE(QByteArray(block, Marker.size()), Marker);
    QCOMPARE(address(metaData()), address(m_firstMetaData));

    QCOMPARE(census.constructedCount(), 0);
}

void tst_PluginEntryPoints::instanceIsKeptWhileItLives()
{
    QObject *first = instance();
    QVERIFY(first);
    QCOMPARE(first->metaObject()->className(), "CBreadcrumbPluginWidget");
    QVERIFY(!first->parent());
    QCOMPARE(instance(), first);
}

void tst_PluginEntryPoints::deletedInstanceIsReplaced()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());
    QObject *old = instance();
    // Addresses may be reused after a delete, so the old object is told apart by a mark.
    old->setObjectName(QStringLiteral("deleted by the host"));
    const QPointer<QObject> oldGuard = old;

    delete old;
    QVERIFY(!oldGuard);
    QCOMPARE(census.liveCount("CBreadcrumbPluginWidget"), 0);

    QObject *fresh = instance();
    QVERIFY(fresh);
    QVERIFY(fresh->objectName().isEmpty());
    QCOMPARE(census.liveCount("CBreadcrumbPluginWidget"), 1);
    QCOMPARE(instance(), fresh);
    QCOMPARE(census.liveCount("CBreadcrumbPluginWidget"), 1);
}

void tst_PluginEntryPoints::deletingThroughTheInterfaceDestroysTheObject()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());
    QObject *plugin = instance();
    auto *widgetInterface = qobject_cast<CPluginWidgetInterface *>(plugin);
    QVERIFY(widgetInterface);
    QSignalSpy destroyed(plugin, &QObject::destroyed);

    delete widgetInterface;

    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(census.liveCount("CBreadcrumbPluginWidget"), 0);
    QObject *fresh = instance();
    QVERIFY(fresh);
    QCOMPARE(census.liveCount("CBreadcrumbPluginWidget"), 1);
}

void tst_PluginEntryPoints::metaDataStaysPutAcrossInstances()
{
    QVERIFY(instance());
    QCOMPARE(address(metaData()), address(m_firstMetaData));
    delete instance();
    QCOMPARE(address(metaData()), address(m_firstMetaData));
}

QTEST_GUILESS_MAIN(tst_PluginEntryPoints)
#include "tst_PluginEntryPoints.moc"
