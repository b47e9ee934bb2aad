// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// libFuzzer target for the bar: builds a CBreadcrumbNavWidget on the two configuration files of
// the input and drives it as a host and a user do.
//
// The input is split at its first two NUL bytes: ButtonGroupWidget.json, NavigationWidget.json
// and a script (an input without a NUL byte is written to both files and has no script, as for
// fuzz_navinfo_readers). The script's bytes pick the steps: the host showing a graph through the
// meta-object (graph paths and names taken from the navigation file's texts or from the script),
// the user choosing an entry of a level's menu, a level button reporting its node. The host's
// receiver of sigNodeClicked, connected by name, shows another graph from inside its handler, so
// the chosen entry is deleted while it is being delivered.
//
// The harness keeps its own model of the same files and, from it, what the bar must show after
// every step; it stops on any difference:
//  - the levels shown are as many as the path has names, each showing its name, the rest hidden;
//  - the separators after the shown levels are visible except the one after the deepest;
//  - every level's menu lists, in order, the siblings of its node when the level was last shown;
//  - every level button carries the data, option and address of its last sibling of its name;
//  - a chosen entry reports its own sibling once, to every receiver, and a level button its node.

#include "CBreadcrumbNavWidget.h"
#include "CLevelName.h"
#include "CNameText.h"
#include "CNavInfoManage.h"
#include "CToolButton.h"
#include "FuzzInstallation.h"
#include "ModelKeys.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/lsan_interface.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int kLevelCount = 4;
constexpr int kMaxSteps = 64;
constexpr int kMaxTexts = 256;
constexpr size_t kMaxRawText = 64;

using Siblings = QList<CNavInfoManage::SiblingEntry>;

struct NodeReport
{
    QString name;
    QString data;
    int opt = 0;
    QString url;

    bool operator==(const NodeReport &other) const
    {
        return name == other.name && data == other.data && opt == other.opt && url == other.url;
    }
};

NodeReport reportOf(const CNavInfoManage::SiblingEntry &entry)
{
    return NodeReport{entry.second.name, entry.first, entry.second.opt, entry.second.url};
}

[[noreturn]] void violated(const char *what, const QString &detail)
{
    std::fprintf(stderr, "bar invariant violated: %s (%s)\n", what, qUtf8Printable(detail));
    __builtin_trap();
}

const FuzzInstallation &installation()
{
    static const FuzzInstallation tree;
    return tree;
}

// Qt reads "&" in a button or action text as a mnemonic marker; the text that shows a name
// literally has every "&" doubled.
QString literally(const QString &name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The graph key of a graph path, and the path list the bar must show for it.
QList<QString> pathUnder(const CNavInfoManage &model, const QString &graphKey, const QString &name)
{
    QList<QString> path;
    if (!name.isEmpty())
        model.getNavPath(nameKeyOf(name, graphKey), path);
    if (path.isEmpty())
        model.getNavPath(dataKeyOf(graphKey), path);
    return path;
}

// The graph key as written first; when it finds nothing, the one with every link resolved in the
// graph's path and in the picture directory, provided both exist.
QList<QString> expectedPath(const CNavInfoManage &model, const QString &graph, const QString &name)
{
    const QDir picDir(installation().pictureDir());
    const QString graphKey = picDir.relativeFilePath(graph);
    const QList<QString> path = pathUnder(model, graphKey, name);
    if (!path.isEmpty())
        return path;
    const QString canonicalGraph = QFileInfo(graph).canonicalFilePath();
    const QString canonicalPicDir = picDir.canonicalPath();
    if (canonicalGraph.isEmpty() || canonicalPicDir.isEmpty())
        return path;
    const QString canonicalKey = QDir(canonicalPicDir).relativeFilePath(canonicalGraph);
    return canonicalKey == graphKey ? path : pathUnder(model, canonicalKey, name);
}

// What one level of the bar must show and hold.
struct ExpectedLevel
{
    bool shown = true;
    QString name;
    Siblings entries;
    QString nodeData;
    int nodeOpt = 0;
    QString nodeUrl;
};

// What the bar must look like, worked out from the harness's own model of the same files.
class ExpectedBar
{
public:
    explicit ExpectedBar(const CNavInfoManage &model)
        : m_model(model)
    { }

    void graphShown(const QString &graph, const QString &name)
    {
        const QList<QString> path = expectedPath(m_model, graph, name);
        if (path.size() == 1 || path.size() > kLevelCount)
            violated("model gave a path of an impossible length", path.join(QLatin1Char('/')));
        m_shownLevels = path.size();
        for (int level = 0; level < kLevelCount; ++level) {
            m_levels[level].shown = level < path.size();
            if (m_levels[level].shown)
                rebuild(m_levels[level], path.mid(0, level + 1));
        }
    }

    // Separators follow the levels: shown with them, except the one after the deepest.
    bool separatorShown(int level) const
    {
        return m_levels[level].shown && level != m_shownLevels - 1;
    }

    const ExpectedLevel &level(int level) const { return m_levels[level]; }

private:
    void rebuild(ExpectedLevel &level, const QList<QString> &path) const
    {
        level.name = path.last();
        level.entries.clear();
        m_model.getSiblingNodes(path, level.entries);
        level.nodeData.clear();
        for (const CNavInfoManage::SiblingEntry &entry : qAsConst(level.entries)) {
            if (entry.second.name != level.name)
                continue;
            level.nodeData = entry.first;
            level.nodeOpt = entry.second.opt;
            level.nodeUrl = entry.second.url;
        }
    }

    const CNavInfoManage &m_model;
    std::array<ExpectedLevel, kLevelCount> m_levels;
    // Before the first graph all four levels and separators are shown.
    int m_shownLevels = kLevelCount + 1;
};

CToolButton *levelButton(const QWidget *bar, int level)
{
    auto *button = dynamic_cast<CToolButton *>(bar->findChild<QToolButton *>(
            QStringLiteral("button_%1").arg(level), Qt::FindChildrenRecursively));
    if (!button)
        violated("level button missing", QString::number(level));
    return button;
}

QPushButton *separator(const QWidget *bar, int level)
{
    auto *separator = bar->findChild<QPushButton *>(QStringLiteral("pixmap_%1").arg(level),
                                                    Qt::FindChildrenRecursively);
    if (!separator)
        violated("separator missing", QString::number(level));
    return separator;
}

void checkLevel(const QWidget *bar, int index, const ExpectedLevel &expected)
{
    const CToolButton *button = levelButton(bar, index);
    const QString where = QStringLiteral("level %1").arg(index);
    if (button->isHidden() == expected.shown)
        violated("level shown or hidden wrongly", where);
    // A level shows a name on one line and at most a screen's worth of it, and keeps it whole.
    if (button->text() != literally(CNameText::shown(expected.name)))
        violated("level shows another name", where + QStringLiteral(": ") + button->text());
    if (CLevelName::name(button) != expected.name)
        violated("level keeps another name",
                 where + QStringLiteral(": ") + CLevelName::name(button));
    if (button->nodeData() != expected.nodeData || button->nodeOpt() != expected.nodeOpt
        || button->nodeUrl() != expected.nodeUrl)
        violated("level button carries another node",
                 where + QStringLiteral(": ") + button->nodeData());

    const QList<QAction *> entries = button->menu()->actions();
    if (entries.size() != expected.entries.size())
        violated("menu with another number of entries", where);
    for (int entry = 0; entry < entries.size(); ++entry) {
        if (entries.at(entry)->text() != literally(expected.entries.at(entry).second.name))
            violated("menu entry shows another name",
                     where + QStringLiteral(": ") + entries.at(entry)->text());
    }
}

void checkBar(const QWidget *bar, const ExpectedBar &expected)
{
    for (int level = 0; level < kLevelCount; ++level) {
        checkLevel(bar, level, expected.level(level));
        if (separator(bar, level)->isHidden() == expected.separatorShown(level))
            violated("separator shown or hidden wrongly", QString::number(level));
    }
}

// The texts of the navigation file that a host would show graphs by: data texts and names.
struct NavigationTexts
{
    QStringList data;
    QStringList names;

    void collect(const QJsonArray &items, int level)
    {
        for (const QJsonValue &value : items) {
            if (data.size() >= kMaxTexts)
                return;
            const QJsonObject item = value.toObject();
            data.append(item.value(QLatin1String("data")).toString());
            names.append(item.value(QLatin1String("name")).toString());
            if (level < 3)
                collect(item.value(QLatin1String("items")).toArray(), level + 1);
        }
    }
};

// Graph paths and names as a host passes them, picked by the script.
class ScriptedTexts
{
public:
    ScriptedTexts(FuzzedDataProvider &script, const QByteArray &navigation)
        : m_script(script)
    {
        const QJsonDocument document = QJsonDocument::fromJson(navigation);
        m_texts.collect(document.object().value(QLatin1String("items")).toArray(), 1);
    }

    QString graphPath()
    {
        const QString pictures = installation().pictureDir();
        switch (m_script.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return pictures + QLatin1Char('/') + pick(m_texts.data);
        case 1:
            return pick(m_texts.data);
        case 2:
            return pictures + QStringLiteral("/../pic/./") + pick(m_texts.data);
        default:
            return rawText();
        }
    }

    QString graphPathOf(const QString &data)
    {
        return m_script.ConsumeBool() ? installation().pictureDir() + QLatin1Char('/') + data
                                      : data;
    }

    // A null name stands for the slot's one-argument form.
    QString name()
    {
        switch (m_script.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("");
        case 2:
            return pick(m_texts.names);
        default:
            return rawText();
        }
    }

    int index(int count) { return count > 0 ? m_script.ConsumeIntegralInRange(0, count - 1) : 0; }

private:
    QString pick(const QStringList &texts) { return texts.value(index(texts.size())); }

    QString rawText()
    {
        return QString::fromStdString(m_script.ConsumeRandomLengthString(kMaxRawText));
    }

    FuzzedDataProvider &m_script;
    NavigationTexts m_texts;
};

// Shows a graph on the bar by name, as a host does, and tells the expectation.
void showGraph(QWidget *bar, ExpectedBar &expected, const QString &graph, const QString &name)
{
    const bool invoked = name.isNull()
            ? QMetaObject::invokeMethod(bar, "setCurrentGraph", Qt::DirectConnection,
                                        Q_ARG(QString, graph))
            : QMetaObject::invokeMethod(bar, "setCurrentGraph", Qt::DirectConnection,
                                        Q_ARG(QString, graph), Q_ARG(QString, name));
    if (!invoked)
        violated("setCurrentGraph not reachable by name", graph);
    expected.graphShown(graph, name);
}

} // namespace

// The host's receiver of sigNodeClicked. Told what to do next, it shows the reported node's graph
// (or another) from inside its handler, while the bar is still delivering the choice.
class Host : public QObject
{
    Q_OBJECT

public:
    enum class Reaction { Nothing, ShowReported, ShowReportedWithoutName, ShowOther };

    Host(QWidget *bar, ExpectedBar &expected, ScriptedTexts &texts)
        : m_bar(bar)
        , m_expected(expected)
        , m_texts(texts)
    {
        if (!connect(bar, SIGNAL(sigNodeClicked(QString, QString, int, QString)), this,
                     SLOT(nodeClicked(QString, QString, int, QString))))
            violated("sigNodeClicked not reachable by name", QString());
    }

    void react(Reaction reaction) { m_reaction = reaction; }
    QList<NodeReport> takeReports() { return std::exchange(m_reports, {}); }

public slots:
    void nodeClicked(const QString &name, const QString &data, int opt, const QString &url)
    {
        m_reports.append(NodeReport{name, data, opt, url});
        switch (m_reaction) {
        case Reaction::Nothing:
            return;
        case Reaction::ShowReported:
            showGraph(m_bar, m_expected, m_texts.graphPathOf(data), name);
            return;
        case Reaction::ShowReportedWithoutName:
            showGraph(m_bar, m_expected, m_texts.graphPathOf(data), QString());
            return;
        case Reaction::ShowOther:
            showGraph(m_bar, m_expected, m_texts.graphPath(), m_texts.name());
            return;
        }
    }

private:
    QWidget *m_bar;
    ExpectedBar &m_expected;
    ScriptedTexts &m_texts;
    Reaction m_reaction = Reaction::Nothing;
    QList<NodeReport> m_reports;
};

// A receiver connected after the host: it is called with the same arguments once the host's
// handler has rebuilt the menu and deleted the entry being delivered.
class LaterReceiver : public QObject
{
    Q_OBJECT

public:
    explicit LaterReceiver(QWidget *bar)
    {
        connect(bar, SIGNAL(sigNodeClicked(QString, QString, int, QString)), this,
                SLOT(nodeClicked(QString, QString, int, QString)));
    }

    QList<NodeReport> takeReports() { return std::exchange(m_reports, {}); }

public slots:
    void nodeClicked(const QString &name, const QString &data, int opt, const QString &url)
    {
        m_reports.append(NodeReport{name, data, opt, url});
    }

private:
    QList<NodeReport> m_reports;
};

namespace {

// Drives one bar through the steps of the script.
class BarSession
{
public:
    BarSession(QWidget *bar, const CNavInfoManage &model, FuzzedDataProvider &script,
               const QByteArray &navigation)
        : m_bar(bar)
        , m_expected(model)
        , m_script(script)
        , m_texts(script, navigation)
        , m_host(bar, m_expected, m_texts)
        , m_later(bar)
    {
        // Anyone outside the bar may connect a level button to its reporting slot by name.
        for (int level = 0; level < kLevelCount; ++level)
            QObject::connect(levelButton(bar, level), SIGNAL(clicked()), bar,
                             SLOT(slotButtonClicked()));
    }

    void run()
    {
        checkBar(m_bar, m_expected);
        showGraph(m_bar, m_expected, m_texts.graphPath(), m_texts.name());
        checkBar(m_bar, m_expected);
        for (int step = 0; step < kMaxSteps && m_script.remaining_bytes() > 0; ++step) {
            switch (m_script.ConsumeIntegralInRange(0, 3)) {
            case 0:
                showGraph(m_bar, m_expected, m_texts.graphPath(), m_texts.name());
                break;
            case 1:
                chooseEntry();
                break;
            case 2:
                clickLevelButton();
                break;
            default:
                invokeReportWithoutSender();
                break;
            }
            checkBar(m_bar, m_expected);
        }
    }

private:
    void chooseEntry()
    {
        const int level = m_texts.index(kLevelCount);
        const QList<QAction *> entries = levelButton(m_bar, level)->menu()->actions();
        if (entries.isEmpty())
            return;
        const int entry = m_texts.index(entries.size());
        const NodeReport expected = reportOf(m_expected.level(level).entries.at(entry));
        m_host.react(static_cast<Host::Reaction>(m_script.ConsumeIntegralInRange(0, 3)));
        entries.at(entry)->trigger();
        checkReports(QList<NodeReport>{expected}, "menu entry");
    }

    void clickLevelButton()
    {
        const int level = m_texts.index(kLevelCount);
        const ExpectedLevel &expected = m_expected.level(level);
        QList<NodeReport> reports;
        if (!expected.nodeData.isEmpty())
            reports.append(NodeReport{expected.name, expected.nodeData, expected.nodeOpt,
                                      expected.nodeUrl});
        m_host.react(static_cast<Host::Reaction>(m_script.ConsumeIntegralInRange(0, 3)));
        // Emitting the button's signal reports it without opening its menu, as a press would.
        QMetaObject::invokeMethod(levelButton(m_bar, level), "clicked", Qt::DirectConnection);
        checkReports(reports, "level button");
    }

    void invokeReportWithoutSender()
    {
        QMetaObject::invokeMethod(m_bar, "slotButtonClicked", Qt::DirectConnection);
        checkReports(QList<NodeReport>(), "report without sender");
    }

    void checkReports(const QList<NodeReport> &expected, const char *source)
    {
        if (m_host.takeReports() != expected)
            violated("host received another report", QLatin1String(source));
        if (m_later.takeReports() != expected)
            violated("later receiver received another report", QLatin1String(source));
    }

    QWidget *m_bar;
    ExpectedBar m_expected;
    FuzzedDataProvider &m_script;
    ScriptedTexts m_texts;
    Host m_host;
    LaterReceiver m_later;
};

struct BarInput
{
    QByteArray buttonGroups;
    QByteArray navigation;
    QByteArray script;
};

BarInput splitInput(const QByteArray &input)
{
    const int first = input.indexOf('\0');
    if (first < 0)
        return BarInput{input, input, QByteArray()};
    const int second = input.indexOf('\0', first + 1);
    if (second < 0)
        return BarInput{input.left(first), input.mid(first + 1), QByteArray()};
    return BarInput{input.left(first), input.mid(first + 1, second - first - 1),
                    input.mid(second + 1)};
}

} // namespace

// fontconfig, which Qt asks for fonts when a text needs one, keeps allocations that it never
// frees; our code never calls it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform never frees its screens; what Qt sets up here is not ours to check.
    static QApplication *application = [argc, argv] {
        const __lsan::ScopedDisabler qtStartUp;
        return new QApplication(*argc, *argv);
    }();
    Q_UNUSED(application);
    // The bars are styled by the sample installation's style sheet, as a real installation's.
    QFile styleSheet(QStringLiteral(BREADCRUMB_SAMPLE_STYLE_SHEET));
    if (!styleSheet.open(QIODevice::ReadOnly))
        violated("sample style sheet missing", styleSheet.fileName());
    installation().writeStyleSheet(styleSheet.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const BarInput input
            = splitInput(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    installation().writeModelFiles(input.buttonGroups, input.navigation);

    const CNavInfoManage model;
    const std::unique_ptr<CBreadcrumbNavWidget> bar
            = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
    FuzzedDataProvider script(reinterpret_cast<const uint8_t *>(input.script.constData()),
                              static_cast<size_t>(input.script.size()));
    BarSession(bar.get(), model, script, input.navigation).run();
    return 0;
}

#include "fuzz_breadcrumb_bar.moc"
