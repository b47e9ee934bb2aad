// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CPluginWidgetInterface.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QPluginLoader>
#include <QtTest>

// What a host's plug-in loader reads from the built plug-in file before and after loading it.
class tst_PluginMetadata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void carriesTheInterfaceIdAndClass();
    void carriesTheListedKeysOnly();
    void userMetaDataIsEmpty();
    void debugFollowsTheBuildType();
    void versionIsTheQtBuiltAgainst();
    void loadsAndOffersTheInterface();
    void pluginClassAddsNothingToQObject();

private:
    QJsonObject m_metaData;
};

void tst_PluginMetadata::initTestCase()
{
    const QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    m_metaData = loader.metaData();
    QVERIFY2(!m_metaData.isEmpty(), qPrintable(loader.errorString()));
}

void tst_PluginMetadata::carriesTheInterfaceIdAndClass()
{
    QCOMPARE(m_metaData.value(QLatin1String("IID")).toString(),
             QStringLiteral("ovk.PluginWidgetInterface/1.0"));
    // The host compares it with the interface id of its own copy of the interface declaration.
    QCOMPARE(m_metaData.value(QLatin1String("IID")).toString(),
             QLatin1String(qobject_interface_iid<CPluginWidgetInterface *>()));
    QCOMPARE(m_metaData.value(QLatin1String("className")).toString(),
             QStringLiteral("CBreadcrumbPluginWidget"));
}

void tst_PluginMetadata::carriesTheListedKeysOnly()
{
    QStringList keys = m_metaData.keys();
    keys.sort();
    // The loader adds the architecture requirements from the block's header: Qt 5.15's loader
    // as "archreq", Qt 6's as "archlevel".
    const QLatin1String architecture(QT_VERSION_MAJOR == 5 ? "archreq" : "archlevel");
    const QStringList expected{"IID", "MetaData", architecture, "className", "debug", "version"};
    QVERIFY2(keys == expected,
             qPrintable(QStringLiteral("the metadata has the keys [%1], not [%2]")
                                .arg(keys.join(QLatin1String(", ")),
                                     expected.join(QLatin1String(", ")))));
    QVERIFY(m_metaData.value(architecture).isDouble());
}

void tst_PluginMetadata::userMetaDataIsEmpty()
{
    // Qt's qtplugininfo refuses a plug-in whose "MetaData" is missing or not an object.
    const QJsonValue userData = m_metaData.value(QLatin1String("MetaData"));
    QVERIFY(userData.isObject());
    QVERIFY(userData.toObject().isEmpty());
}

void tst_PluginMetadata::debugFollowsTheBuildType()
{
    const QJsonValue debug = m_metaData.value(QLatin1String("debug"));
    QVERIFY(debug.isBool());
    QCOMPARE(debug.toBool(), bool(BREADCRUMB_DEBUG_BUILD));
}

void tst_PluginMetadata::versionIsTheQtBuiltAgainst()
{
    // Major and minor in the upper bytes, patch 0: 331520 for any Qt 5.15, 394240 for any 6.4.
    const int expected = (QT_VERSION_MAJOR << 16) | (QT_VERSION_MINOR << 8);
    QCOMPARE(m_metaData.value(QLatin1String("version")).toInt(), expected);
}

void tst_PluginMetadata::loadsAndOffersTheInterface()
{
    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    QObject *plugin = loader.instance();
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QVERIFY(loader.isLoaded());

    QVERIFY(qobject_cast<CPluginWidgetInterface *>(plugin));
    QCOMPARE(loader.instance(), plugin);
}

void tst_PluginMetadata::pluginClassAddsNothingToQObject()
{
    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    const QObject *plugin = loader.instance();
    QVERIFY(plugin);
    const QMetaObject *meta = plugin->metaObject();

    QCOMPARE(meta->className(), "CBreadcrumbPluginWidget");
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta->methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta->propertyCount(), QObject::staticMetaObject.propertyCount());
    QCOMPARE(meta->enumeratorCount(), 0);
    QCOMPARE(meta->classInfoCount(), 0);
    QCOMPARE(meta->constructorCount(), 0);
    QVERIFY(!plugin->parent());
}

QTEST_GUILESS_MAIN(tst_PluginMetadata)
#include "tst_PluginMetadata.moc"
