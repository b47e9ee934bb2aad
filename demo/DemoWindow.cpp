// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "DemoWindow.h"

#include "CPrintableText.h"

#include "GraphView.h"
#include "NavigationFile.h"

#include <CPluginWidgetInterface.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPluginLoader>
#include <QSaveFile>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>

namespace {

constexpr int LevelCount = 4;
constexpr QSize InitialSize(1000, 640);

QString installationDir(const QString &moduleDir, const QString &path)
{
    return QDir::cleanPath(moduleDir + QLatin1String("/../../") + path);
}

// The bar doubles every "&" of a name, so that Qt shows it literally and never as a mnemonic;
// undoing that gives the name as the user reads it on the button or in the menu.
QString shownText(const QString &text)
{
    QString shown = text;
    return shown.replace(QLatin1String("&&"), QLatin1String("&"));
}

// Whether path, an absolute clean path, lies inside the folder dir (absolute and clean too).
bool isInside(const QString &path, const QString &dir)
{
    return path.startsWith(dir + QLatin1Char('/'));
}

// Why a picture did not reach `file`. QSaveFile keeps that a write failed but not why, so the
// system's error of the write, the last call that set one, says it.
QString writeFailure(const QSaveFile &file)
{
    if (file.error() == QFileDevice::NoError)
        return DemoWindow::tr("the picture could not be encoded");
    const int error = errno;
    return error != 0 ? qt_error_string(error) : file.errorString();
}

QFrame *horizontalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

DemoWindow::DemoWindow(const QString &pluginFile, const QString &moduleDir, QWidget *parent)
    : QMainWindow(parent)
    , m_pictureDir(installationDir(moduleDir, QStringLiteral("data/pic")))
{
    setWindowTitle(tr("Breadcrumb demo"));
    setCentralWidget(createCentralWidget());
    createStatusBar();
    addQuitShortcut();

    if (loadBar(pluginFile) && !connectBar())
        delete m_bar;
    if (hasBar())
        tellBar(QString(), QString()); // no graph is on display yet
    else
        m_graphView->showMessage(m_errorString);
    resize(InitialSize);
}

DemoWindow::~DemoWindow()
{
    // The bars belong to the host; the plug-in object is told once they are gone.
    delete m_bar;
    if (!m_loader || !m_loader->isLoaded())
        return;
    if (auto *plugin = qobject_cast<CPluginWidgetInterface *>(m_loader->instance()))
        plugin->release();
}

QString DemoWindow::navigationFile() const
{
    return QDir::cleanPath(m_pictureDir + QLatin1String("/../model/NavigationWidget.json"));
}

QWidget *DemoWindow::createCentralWidget()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader(central));
    layout->addWidget(horizontalLine(central));
    m_graphView = new GraphView(central);
    layout->addWidget(m_graphView, 1);
    // The window opens with the graph in focus; Tab moves on to the bar's levels.
    m_graphView->setFocus();
    return central;
}

QWidget *DemoWindow::createHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    header->setPalette(palette);
    m_headerLayout = new QVBoxLayout(header);
    m_headerLayout->setContentsMargins(12, 8, 12, 8);
    return header;
}

void DemoWindow::addQuitShortcut()
{
    auto *quit = new QAction(tr("Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
}

void DemoWindow::createStatusBar()
{
    m_lastNode = new QLabel(tr("No node chosen yet: open a level of the bar to navigate."), this);
    m_lastNode->setObjectName(QStringLiteral("lastNodeClicked"));
    // Node texts come from the installation's files: never let them be read as rich text.
    m_lastNode->setTextFormat(Qt::PlainText);
    m_lastNode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lastNode->setContentsMargins(8, 2, 8, 2);
    statusBar()->addWidget(m_lastNode, 1);

    m_graphLabel = new QLabel(this);
    m_graphLabel->setObjectName(QStringLiteral("currentGraph"));
    m_graphLabel->setTextFormat(Qt::PlainText);
    m_graphLabel->setContentsMargins(8, 2, 8, 2);
    statusBar()->addPermanentWidget(m_graphLabel);
}

bool DemoWindow::loadBar(const QString &pluginFile)
{
    m_loader = new QPluginLoader(pluginFile, this);
    QObject *instance = m_loader->instance();
    if (!instance) {
        m_errorString
                = tr("Cannot load the plug-in %1: %2").arg(pluginFile, m_loader->errorString());
        return false;
    }
    auto *plugin = qobject_cast<CPluginWidgetInterface *>(instance);
    if (!plugin) {
        m_errorString
                = tr("%1 is a Qt plug-in but not a widget plug-in: it does not implement %2.")
                          .arg(pluginFile,
                               QLatin1String(qobject_interface_iid<CPluginWidgetInterface *>()));
        return false;
    }
    QWidget *widget = nullptr;
    QObject *object = nullptr;
    if (!plugin->createWidget(m_headerLayout->parentWidget(), true, &widget, &object,
                              QVector<void *>())
        || !widget || !object) {
        delete widget;
        m_errorString = tr("The plug-in %1 did not create a widget.").arg(pluginFile);
        return false;
    }
    m_bar = widget;
    m_barObject = object;
    // Fresh from the plug-in the bar shows all its levels; keep that height when it hides them
    // all, so that the window does not jump.
    m_bar->setMinimumHeight(m_bar->sizeHint().height());
    m_headerLayout->addWidget(m_bar);
    return true;
}

bool DemoWindow::connectBar()
{
    const bool connected
            = connect(m_barObject, SIGNAL(sigNodeClicked(QString, QString, int, QString)), this,
                      SLOT(onNodeClicked(QString, QString, int, QString)));
    const bool hasSlot
            = m_barObject->metaObject()->indexOfSlot("setCurrentGraph(QString,QString)") >= 0;
    if (connected && hasSlot)
        return true;
    m_errorString = tr("The plug-in's widget (%1) is not a breadcrumb bar: it lacks "
                       "sigNodeClicked(QString,QString,int,QString) or "
                       "setCurrentGraph(QString,QString).")
                            .arg(QLatin1String(m_barObject->metaObject()->className()));
    return false;
}

bool DemoWindow::openFirstGraph()
{
    const NavigationFile tree(navigationFile());
    const QString graph = tree.firstGraph();
    if (graph.isEmpty()) {
        const QString problem = tree.isReadable()
                ? tr("The navigation tree %1 names no graph to start with.")
                : tr("The navigation tree %1 cannot be read: it is missing, not a regular file "
                     "or too large.");
        m_graphView->showMessage(problem.arg(QDir::toNativeSeparators(navigationFile())));
        return false;
    }
    return openGraph(graph);
}

bool DemoWindow::openGraph(const QString &graph, const QString &name)
{
    m_currentGraph = graph;
    m_graphLabel->setText(graph);
    setWindowTitle(tr("%1 - Breadcrumb demo").arg(graph));

    QString problem;
    const QString filePath = graphFilePath(graph, &problem);
    if (filePath.isEmpty()) {
        m_graphView->showMessage(tr("Cannot display the graph \"%1\": %2").arg(graph, problem));
        return false;
    }
    // A graph that is missing is still the node the user chose: the bar follows it all the same.
    const bool shown = m_graphView->showGraph(filePath);
    tellBar(filePath, name);
    return shown;
}

QString DemoWindow::graphProblem() const
{
    return m_graphView->message();
}

QString DemoWindow::graphFilePath(const QString &graph, QString *problem) const
{
    // Graph names come from the command line and from the installation's files; whatever they
    // say, the demo opens nothing outside the picture directory.
    if (graph.isEmpty() || QDir::isAbsolutePath(graph)) {
        *problem = tr("a graph is named by its path relative to the picture directory %1.")
                           .arg(QDir::toNativeSeparators(m_pictureDir));
        return QString();
    }
    QString filePath = QDir::cleanPath(m_pictureDir + QLatin1Char('/') + graph);
    if (!isInside(filePath, m_pictureDir) || !resolvesInside(filePath)) {
        *problem = tr("it lies outside the picture directory %1.")
                           .arg(QDir::toNativeSeparators(m_pictureDir));
        return QString();
    }
    return filePath;
}

// A link in the picture directory, or the directory's own folders, may lead elsewhere: what
// the path names once every link is resolved must lie inside the picture directory as it is
// once resolved. A path that names nothing opens nothing, and the view says it does not exist.
bool DemoWindow::resolvesInside(const QString &filePath) const
{
    const QFileInfo file(filePath);
    if (!file.exists())
        return true;
    const QString resolvedDir = QFileInfo(m_pictureDir).canonicalFilePath();
    return !resolvedDir.isEmpty() && isInside(file.canonicalFilePath(), resolvedDir);
}

void DemoWindow::tellBar(const QString &filePath, const QString &name)
{
    if (!m_barObject)
        return;
    if (!QMetaObject::invokeMethod(m_barObject, "setCurrentGraph", Q_ARG(QString, filePath),
                                   Q_ARG(QString, name)))
        qWarning("breadcrumb-demo: the bar refused setCurrentGraph(QString,QString)");
}

void DemoWindow::onNodeClicked(const QString &name, const QString &data, int opt,
                               const QString &url)
{
    m_lastNode->setText(tr("sigNodeClicked: name \"%1\", data \"%2\", opt %3, url \"%4\"")
                                .arg(name, data, QString::number(opt), url));
    openGraph(data, name);
}

QToolButton *DemoWindow::levelButton(int level) const
{
    if (!m_bar)
        return nullptr;
    auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
    return button && button->isVisibleTo(m_bar) ? button : nullptr;
}

QString DemoWindow::stateText() const
{
    QStringList lines{QStringLiteral("graph: %1").arg(CPrintableText::escaped(m_currentGraph))};
    for (int level = 0; level < LevelCount; ++level) {
        const QToolButton *button = levelButton(level);
        if (!button)
            continue;
        lines.append(QStringLiteral("level %1: %2")
                             .arg(QString::number(level),
                                  CPrintableText::escaped(shownText(button->text()))));
        if (!button->menu())
            continue;
        const QList<QAction *> entries = button->menu()->actions();
        for (const QAction *entry : entries) {
            if (!entry->isSeparator())
                lines.append(QStringLiteral("  menu: %1")
                                     .arg(CPrintableText::escaped(shownText(entry->text()))));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool DemoWindow::openLevelMenu(int level)
{
    QToolButton *button = levelButton(level);
    if (!button || !button->menu())
        return false;
    button->showMenu();
    return true;
}

QByteArray DemoWindow::screenshotFormat(const QString &filePath)
{
    const QByteArray suffix = QFileInfo(filePath).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

bool DemoWindow::saveScreenshot(const QString &filePath, QString *errorString)
{
    const QByteArray format = screenshotFormat(filePath);
    if (format.isEmpty()) {
        if (errorString)
            *errorString = tr("Cannot write the screenshot %1: its suffix names no image format "
                              "that can be written.")
                                   .arg(QDir::toNativeSeparators(filePath));
        return false;
    }
    QPixmap shot = grab();
    // A menu is a window of its own; paint it where it stands over this one.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        QPainter painter(&shot);
        painter.drawPixmap(mapFromGlobal(popup->mapToGlobal(QPoint())), popup->grab());
    }
    // Written beside the file and put in its place once whole: a disk that fills up, or a file
    // size limit, leaves no partial picture and keeps an earlier file of that name.
    QSaveFile file(filePath);
    errno = 0;
    const bool opened = file.open(QIODevice::WriteOnly);
    QString reason;
    if (opened && !shot.save(&file, format.constData()))
        reason = writeFailure(file);
    else if (opened && file.commit())
        return true;
    else
        reason = file.errorString();
    if (errorString)
        *errorString = tr("Cannot write the screenshot %1: %2.")
                               .arg(QDir::toNativeSeparators(filePath), reason);
    return false;
}
