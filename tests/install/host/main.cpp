// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// A host built against the installed package: it loads the plug-in, asks it for a bar, tells the
// bar which graph it displays and prints the path that the bar then shows.
//   package-host GRAPH   (GRAPH relative to the installation's picture directory)

#include <CPluginWidgetInterface.h>
#include <breadcrumbnav_version.h>

#if BREADCRUMBNAV_VERSION < BREADCRUMBNAV_VERSION_CHECK(1, 1, 0)
#error "The installed version header is older than the package that installed it"
#endif

#include <QApplication>
#include <QDir>
#include <QPluginLoader>
#include <QToolButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: package-host GRAPH\n");
        return 2;
    }

    QPluginLoader loader(QStringLiteral(BREADCRUMBNAV_PLUGIN_FILE));
    auto *plugin = qobject_cast<CPluginWidgetInterface *>(loader.instance());
    if (!plugin) {
        std::fprintf(stderr, "package-host: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("loaded %s\n", qPrintable(loader.fileName()));
    std::printf("version %s\n", BREADCRUMBNAV_VERSION_STRING);

    QWidget window;
    QWidget *bar = nullptr;
    QObject *barObject = nullptr;
    plugin->createWidget(&window, true, &bar, &barObject, {});

    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../../data/pic"));
    const QString graph = QDir::cleanPath(pictures.filePath(QString::fromLocal8Bit(argv[1])));
    QMetaObject::invokeMethod(barObject, "setCurrentGraph", Q_ARG(QString, graph),
                              Q_ARG(QString, QString()));

    for (int level = 0; level < 4; ++level) {
        const auto *button = bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
        if (button && button->isVisibleTo(bar))
            std::printf("level %d: %s\n", level, qPrintable(button->text()));
    }
    return 0;
}
