// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// A widget host as the documentation's pkg-config commands compile it: a window that asks the
// plug-in named on its command line for a bar and shows it. Prints the bar's class.
//   host PLUGIN_FILE

#include <CPluginWidgetInterface.h>

#include <QApplication>
#include <QPluginLoader>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: host PLUGIN_FILE\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto *plugin = qobject_cast<CPluginWidgetInterface *>(loader.instance());
    if (!plugin) {
        std::fprintf(stderr, "host: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *bar = nullptr;
    QObject *barObject = nullptr;
    if (!plugin->createWidget(&window, true, &bar, &barObject, {}) || !bar) {
        std::fprintf(stderr, "host: the plug-in gave no bar\n");
        return 1;
    }
    layout->addWidget(bar);
    window.show();
    std::printf("bar %s\n", barObject->metaObject()->className());
    return 0;
}
