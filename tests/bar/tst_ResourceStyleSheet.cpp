// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "EnvironmentGuard.h"
#include "PluginBar.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

// A host may compile the bar's style sheet into its own Qt resources, and its style service
// then returns a path that QFile opens as a resource. The stand-in service builds the path from
// the module directory, so a module directory inside the resources (":/host/bin") makes it
// return ":/resource/product/light/breadcrumbNav.qss", the sheet this test host holds.
class tst_ResourceStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheetInTheHostsResourcesStylesTheBar();
};

void tst_ResourceStyleSheet::sheetInTheHostsResourcesStylesTheBar()
{
    const EnvironmentGuard moduleDir("OVK_MODULE_DIR");
    qputenv("OVK_MODULE_DIR", ":/host/bin");
    QFile resource(QStringLiteral(":/resource/product/light/breadcrumbNav.qss"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(resource.readAll());

    const PluginBar plugin;
    QWidget *bar = plugin.bar();
    QVERIFY2(bar, qPrintable(plugin.errorString()));
    QCOMPARE(bar->styleSheet(), sheet);
}

QTEST_MAIN(tst_ResourceStyleSheet)
#include "tst_ResourceStyleSheet.moc"
