// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "EnvironmentGuard.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "NavTables.h"

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QByteArray kButtonGroups = R"({
    "btn1": {"used": 1, "opt": 2, "name": "Station", "data": "1,1"},
    "btn2": {"used": 1, "opt": 2, "name": "Depot", "data": "0,0,1"}
})";

// Folders, names with separators and a node whose data an earlier node holds, so that every
// table has entries of each kind.
const QByteArray kNavigation = R"({"items": [
    {"name": "Power", "used": 1, "items": [
        {"name": "Overview", "data": "power/overview", "used": 1, "opt": 1, "url": "u/overview"},
        {"name": "Substations", "used": 1, "items": [
            {"name": "North", "data": "power/north", "used": 1, "opt": 2, "url": "u/north"},
            {"name": "South:1/2", "data": "power/south:1", "used": 1, "opt": 3}
        ]}
    ]},
    {"name": "Lighting", "data": "lighting/main", "used": 1, "opt": 1},
    {"name": "Yard", "used": 1, "items": [
        {"name": "Gate", "data": "lighting/main", "used": 1, "opt": 4}
    ]}
]}
)";

const QString kNorth = QStringLiteral("power/north");

// Every key the files could file a node under, a few they do not, and then the siblings of every
// part of every path found.
QStringList everyAnswer(const CNavInfoManage &model)
{
    const QStringList keys{"power/overview",
                           "Overview:power/overview",
                           "Power:power/overview",
                           "power/north",
                           "North:power/north",
                           "Substations:power/north",
                           CNavInfoManage::dataKey("power/south:1"),
                           CNavInfoManage::nameKey("South:1/2", "power/south:1"),
                           "lighting/main",
                           "Lighting:lighting/main",
                           "Gate:lighting/main",
                           "Yard:lighting/main",
                           "Spare",
                           ""};
    QStringList answers;
    for (const QString &key : keys) {
        const QStringList path = navPath(model, key);
        answers.append(key + QStringLiteral(" -> ") + path.join(QLatin1Char('|')));
        for (int names = 0; names <= path.size(); ++names) {
            answers.append(QStringLiteral("  siblings of %1 names: ").arg(names)
                           + siblingsOf(model, path.mid(0, names)).join(QStringLiteral("; ")));
        }
    }
    return answers;
}

// Models that share their tables hand out the very same stored path list, where models that
// read the files each for themselves hold equal lists of their own.
bool shareTables(const CNavInfoManage &a, const CNavInfoManage &b)
{
    QList<QString> pathA;
    QList<QString> pathB;
    a.getNavPath(kNorth, pathA);
    b.getNavPath(kNorth, pathB);
    return !pathA.isEmpty() && pathA.isSharedWith(pathB);
}

QString parseErrorLine(const QByteArray &content)
{
    QJsonParseError error;
    QJsonDocument::fromJson(content, &error);
    return QStringLiteral("CJsonReader error: %1, string: %2")
            .arg(error.error)
            .arg(error.errorString());
}

// A real log4cplus appender on the host's logger that runs an action on the first line it is
// given: the moment a reader logs is a moment between the two readers' work.
class FirstLineAction
{
public:
    explicit FirstLineAction(std::function<void()> action)
        : m_logger(log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk")))
        , m_appender(new Appender(std::move(action)))
    {
        m_logger.addAppender(m_appender);
    }
    ~FirstLineAction() { m_logger.removeAppender(m_appender); }

private:
    class Appender : public log4cplus::Appender
    {
    public:
        explicit Appender(std::function<void()> action)
            : m_action(std::move(action))
        {
            setName(LOG4CPLUS_TEXT("test-first-line-action"));
        }
        ~Appender() override { destructorImpl(); }
        void close() override { }

    protected:
        void append(const log4cplus::spi::InternalLoggingEvent &) override
        {
            if (const std::function<void()> action = std::exchange(m_action, nullptr))
                action();
        }

    private:
        std::function<void()> m_action;
    };

    log4cplus::Logger m_logger;
    log4cplus::SharedAppenderPtr m_appender;
};

} // namespace

// A model read from the same bytes of both files as a live model shares that model's tables;
// nothing it answers or logs differs from a model that read the files alone.
class tst_NavInfoSharing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameBytesShareTables_data();
    void sameBytesShareTables();
    void changedByteReadsAfresh_data();
    void changedByteReadsAfresh();
    void brokenFileLoggedByEveryModel_data();
    void brokenFileLoggedByEveryModel();

    void eachReaderReadsItsFileAsItRuns_data();
    void eachReaderReadsItsFileAsItRuns();
    void readerTakesLivingTablesOfTheFileItRead();
    void tablesOutliveTheModelThatReadThem();
    void lastModelGoneReleasesTables();
    void readerCalledLaterChangesOnlyItsModel();

private:
    std::unique_ptr<InstallationTree> m_tree;
    QStringList m_answersAlone;
};

// Each test begins with the answers of a model that read the files with no other model alive.
void tst_NavInfoSharing::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->writeConfiguration(kButtonGroups, kNavigation));
    const CNavInfoManage alone;
    m_answersAlone = everyAnswer(alone);
    QCOMPARE(navPath(alone, kNorth), QStringList({"Station", "Power", "Substations", "North"}));
}

// The tree goes before the next one comes, so that each restores the module directory it found.
void tst_NavInfoSharing::cleanup()
{
    m_tree.reset();
}

void tst_NavInfoSharing::sameBytesShareTables_data()
{
    QTest::addColumn<bool>("otherInstallation");

    QTest::newRow("same installation") << false;
    QTest::newRow("same bytes in another installation") << true;
}

void tst_NavInfoSharing::sameBytesShareTables()
{
    QFETCH(bool, otherInstallation);

    const CNavInfoManage first;
    InstallationTree other;
    QVERIFY(other.writeConfiguration(kButtonGroups, kNavigation));
    const EnvironmentGuard moduleDir("OVK_MODULE_DIR",
                                     (otherInstallation ? other : *m_tree).moduleDir().toUtf8());
    const CNavInfoManage second;
    const CNavInfoManage third;

    QVERIFY(shareTables(first, second));
    QVERIFY(shareTables(first, third));
    QCOMPARE(everyAnswer(first), m_answersAlone);
    QCOMPARE(everyAnswer(second), m_answersAlone);
    QCOMPARE(everyAnswer(third), m_answersAlone);
}

void tst_NavInfoSharing::changedByteReadsAfresh_data()
{
    QTest::addColumn<QByteArray>("buttonGroups");
    QTest::addColumn<QByteArray>("navigation");
    QTest::addColumn<QStringList>("pathOfNorth");

    const QStringList unchanged{"Station", "Power", "Substations", "North"};
    QByteArray renamed = kNavigation;
    renamed.replace("\"North\"", "\"Nurth\"");
    QTest::newRow("navigation: one byte of a name")
            << kButtonGroups << renamed << QStringList{"Station", "Power", "Substations", "Nurth"};
    QByteArray regrouped = kButtonGroups;
    regrouped.replace("\"Station\"", "\"Stution\"");
    QTest::newRow("button groups: one byte of a group name")
            << regrouped << kNavigation << QStringList{"Stution", "Power", "Substations", "North"};

    // Bytes that read into the same tables are still other bytes.
    QTest::newRow("navigation: one byte more at the end") << kButtonGroups << kNavigation + '\n'
                                                          << unchanged;
    QTest::newRow("navigation: one byte less at the end")
            << kButtonGroups << kNavigation.chopped(1) << unchanged;
    QByteArray respaced = kButtonGroups;
    respaced.replace("{\n", "{\t");
    QTest::newRow("button groups: one blank replaced by another")
            << respaced << kNavigation << unchanged;
}

void tst_NavInfoSharing::changedByteReadsAfresh()
{
    QFETCH(QByteArray, buttonGroups);
    QFETCH(QByteArray, navigation);
    QFETCH(QStringList, pathOfNorth);

    const CNavInfoManage first;
    QVERIFY(m_tree->writeConfiguration(buttonGroups, navigation));
    const CNavInfoManage second;
    const CNavInfoManage third;

    QVERIFY(!shareTables(first, second));
    QCOMPARE(navPath(second, kNorth), pathOfNorth);
    QCOMPARE(everyAnswer(first), m_answersAlone);
    // The changed bytes now have tables of their own, which the next model shares.
    QVERIFY(shareTables(second, third));
}

void tst_NavInfoSharing::brokenFileLoggedByEveryModel_data()
{
    QTest::addColumn<QByteArray>("buttonGroups");
    QTest::addColumn<QByteArray>("navigation");
    QTest::addColumn<int>("linesPerModel");

    const QByteArray unterminated = kNavigation.left(kNavigation.indexOf("\"Lighting\""));
    QTest::newRow("navigation does not parse") << kButtonGroups << unterminated << 1;
    QTest::newRow("navigation empty") << kButtonGroups << QByteArray() << 1;
    QTest::newRow("button groups do not parse")
            << QByteArray(R"({"btn1": {"used": 1}}})") << kNavigation << 1;
    QTest::newRow("neither parses") << QByteArray("[") << unterminated << 2;
}

void tst_NavInfoSharing::brokenFileLoggedByEveryModel()
{
    QFETCH(QByteArray, buttonGroups);
    QFETCH(QByteArray, navigation);
    QFETCH(int, linesPerModel);

    QVERIFY(m_tree->writeConfiguration(buttonGroups, navigation));
    QStringList expectedLines;
    const QByteArray broken[2] = {buttonGroups, navigation};
    for (const QByteArray &content : broken) {
        QJsonParseError error;
        QJsonDocument::fromJson(content, &error);
        if (error.error != QJsonParseError::NoError)
            expectedLines.append(parseErrorLine(content));
    }
    QCOMPARE(expectedLines.size(), linesPerModel);

    LogCapture capture;
    std::vector<std::unique_ptr<CNavInfoManage>> models;
    for (int i = 0; i < 3; ++i) {
        models.push_back(std::make_unique<CNavInfoManage>());
        QCOMPARE(capture.messages(), expectedLines);
        capture.clear();
    }
    // With only the button groups broken, each model reads the navigation with empty group names.
    QVERIFY(!shareTables(*models[0], *models[1]));
    QCOMPARE(everyAnswer(*models[1]), everyAnswer(*models[0]));
}

void tst_NavInfoSharing::eachReaderReadsItsFileAsItRuns_data()
{
    QTest::addColumn<QByteArray>("navigationLater");
    QTest::addColumn<QStringList>("pathOfNorth");
    QTest::addColumn<int>("lines");

    QByteArray renamed = kNavigation;
    renamed.replace("\"North\"", "\"Nurth\"");
    QTest::newRow("another tree") << renamed << QStringList{"", "Power", "Substations", "Nurth"}
                                  << 1;
    QTest::newRow("a file that does not parse")
            << kNavigation.left(kNavigation.indexOf("\"Lighting\"")) << QStringList() << 2;
}

// The constructor has the button-group reader read its file, and only then the navigation reader
// read its own: a navigation file replaced while the first reader logs is the one the model holds.
void tst_NavInfoSharing::eachReaderReadsItsFileAsItRuns()
{
    QFETCH(QByteArray, navigationLater);
    QFETCH(QStringList, pathOfNorth);
    QFETCH(int, lines);

    const QByteArray brokenGroups = "{";
    QVERIFY(m_tree->writeConfiguration(brokenGroups, kNavigation));
    LogCapture capture;
    std::unique_ptr<CNavInfoManage> model;
    {
        const FirstLineAction replaceNavigation(
                [this, &navigationLater] { m_tree->writeNavigation(navigationLater); });
        model = std::make_unique<CNavInfoManage>();
    }

    QCOMPARE(capture.messages().size(), lines);
    QCOMPARE(capture.messages().constFirst(), parseErrorLine(brokenGroups));
    QCOMPARE(navPath(*model, kNorth), pathOfNorth);
}

// A model whose navigation file did not parse holds empty tables over the groups of its
// button-group file; reading a navigation file later gives it exactly the tables of those two
// files' bytes, so the reader takes a living model's tables of them once it has read the file.
void tst_NavInfoSharing::readerTakesLivingTablesOfTheFileItRead()
{
    const CNavInfoManage first;
    QVERIFY(m_tree->writeFile(QStringLiteral("data/model/same.json"), kNavigation));
    QVERIFY(m_tree->writeNavigation("{"));
    CNavInfoManage second;
    QCOMPARE(navPath(second, kNorth), QStringList());

    second.readNavJson(m_tree->modelDir() + QStringLiteral("/same.json"));
    QVERIFY(shareTables(first, second));
    QCOMPARE(everyAnswer(second), m_answersAlone);
}

void tst_NavInfoSharing::tablesOutliveTheModelThatReadThem()
{
    auto first = std::make_unique<CNavInfoManage>();
    const CNavInfoManage second;
    QVERIFY(shareTables(*first, second));

    first.reset();
    const CNavInfoManage third;
    QVERIFY(shareTables(second, third));
    QCOMPARE(everyAnswer(third), m_answersAlone);
}

void tst_NavInfoSharing::lastModelGoneReleasesTables()
{
    QList<QString> pathBefore;
    {
        const CNavInfoManage first;
        const CNavInfoManage second;
        QVERIFY(shareTables(first, second));
        first.getNavPath(kNorth, pathBefore);
    }

    // Had the tables stayed, the next model would hand out the list kept above.
    const CNavInfoManage next;
    QList<QString> pathAfter;
    next.getNavPath(kNorth, pathAfter);
    QCOMPARE(pathAfter, pathBefore);
    QVERIFY(!pathAfter.isSharedWith(pathBefore));
    QCOMPARE(everyAnswer(next), m_answersAlone);
}

// The readers stay callable on a finished model; what they add is that model's alone.
void tst_NavInfoSharing::readerCalledLaterChangesOnlyItsModel()
{
    QVERIFY(m_tree->writeFile(
            QStringLiteral("data/model/extra.json"),
            InstallationTree::navigationOf(R"({"name": "Extra", "data": "extra", "used": 1})")));
    const CNavInfoManage first;
    CNavInfoManage second;
    QVERIFY(shareTables(first, second));

    second.readNavJson(m_tree->modelDir() + QStringLiteral("/extra.json"));
    QCOMPARE(navPath(second, QStringLiteral("extra")), QStringList({"Station", "Extra"}));
    QCOMPARE(navPath(first, QStringLiteral("extra")), QStringList());

    const CNavInfoManage third;
    QVERIFY(shareTables(first, third));
    QCOMPARE(navPath(third, QStringLiteral("extra")), QStringList());
    QCOMPARE(everyAnswer(third), m_answersAlone);
}

QTEST_GUILESS_MAIN(tst_NavInfoSharing)
#include "tst_NavInfoSharing.moc"
