// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// A host compiled with nothing but what pkg-config gives for the installed package:
//   c++ main.cpp $(pkg-config --cflags --libs breadcrumbnav-qt5)
// It loads the plug-in named on its command line and prints the interface it implements and
// the version of the headers it was compiled with.
//   pkgconfig-host PLUGIN_FILE

#include <CPluginWidgetInterface.h>
#include <breadcrumbnav_version.h>

#include <QCoreApplication>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pkgconfig-host PLUGIN_FILE\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto *plugin = qobject_cast<CPluginWidgetInterface *>(loader.instance());
    if (!plugin) {
        std::fprintf(stderr, "pkgconfig-host: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("interface %s\n", qobject_interface_iid<CPluginWidgetInterface *>());
    std::printf("version %s\n", BREADCRUMBNAV_VERSION_STRING);
    return 0;
}
