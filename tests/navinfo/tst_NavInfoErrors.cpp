// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "EnvironmentGuard.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "NavTables.h"

#include <log4cplus/logger.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtTest>

namespace {

// Stands for a file that is not written at all. It is recognised by its text, so no row may use
// this text as real content.
const QByteArray kMissing = "<no file>";
// Claims position 0, where kNavigation has its only item, so the two together give the path G > A.
const QByteArray kGroups = R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1"}})";
const QByteArray kNavigation = R"({"items": [{"name": "A", "data": "a", "used": 1}]})";

// The logging macro records __PRETTY_FUNCTION__, which GCC and clang space differently.
#if defined(__clang__)
const QString kBtnReader = QStringLiteral("void CNavInfoManage::readBtnJson(const QString &)");
const QString kNavReader = QStringLiteral("void CNavInfoManage::readNavJson(const QString &)");
#else
const QString kBtnReader = QStringLiteral("void CNavInfoManage::readBtnJson(const QString&)");
const QString kNavReader = QStringLiteral("void CNavInfoManage::readNavJson(const QString&)");
#endif

// Leaving the file out counts as success, so false means only that a write failed and callers can
// wrap the call in QVERIFY.
bool writeOrLeaveOut(const InstallationTree &tree, const QString &relativePath,
                     const QByteArray &content)
{
    return content == kMissing || tree.writeFile(relativePath, content);
}

// The line the readers owe the host for input that does not parse; a missing file reads as empty.
QString expectedMessage(const QByteArray &content)
{
    QJsonParseError error;
    // Qt parses the same bytes here, so the expected code and text come from the Qt in use and
    // need not be written out in the rows.
    QJsonDocument::fromJson(content == kMissing ? QByteArray() : content, &error);
    return QStringLiteral("CJsonReader error: %1, string: %2")
            .arg(error.error)
            .arg(error.errorString());
}

// Sets a logger's level for one scope. A Logger is a handle to shared state, so the change reaches
// other users of that logger, and the destructor has to put the old level back even when a failed
// check returns early.
class LogLevelGuard
{
public:
    LogLevelGuard(log4cplus::Logger logger, log4cplus::LogLevel level)
        : m_logger(logger)
        , m_previous(logger.getLogLevel())
    {
        m_logger.setLogLevel(level);
    }
    ~LogLevelGuard() { m_logger.setLogLevel(m_previous); }

private:
    log4cplus::Logger m_logger;
    log4cplus::LogLevel m_previous;
};

// The name has to be the one the readers log under, or changing the level would not touch their
// lines; readerLogsInputThatDoesNotParse() checks that name.
log4cplus::Logger hostLogger()
{
    return log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("ovk"));
}

} // namespace

// What the readers log, and what they leave behind, for files that are missing or do not parse.
class tst_NavInfoErrors : public QObject
{
    Q_OBJECT

private slots:
    void readerLogsInputThatDoesNotParse_data();
    void readerLogsInputThatDoesNotParse();

    void constructionLogsEachBadFile_data();
    void constructionLogsEachBadFile();
    void loggerNotAvailableLogsNothing_data();
    void loggerNotAvailableLogsNothing();
    void loggerNotEnabledForErrorLogsNothing_data();
    void loggerNotEnabledForErrorLogsNothing();

    void navigationWithoutItemsArray_data();
    void navigationWithoutItemsArray();
    void buttonGroupsNotAnObject_data();
    void buttonGroupsNotAnObject();

private:
    // Not a slot, so QtTest does not run it as a test of its own. It fetches from the row of
    // whichever test calls it.
    void readConfiguration();
};

void tst_NavInfoErrors::readerLogsInputThatDoesNotParse_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("content");

    const QList<QPair<QString, QByteArray>> inputs{
            {QStringLiteral("missing file"), kMissing},
            {QStringLiteral("empty file"), QByteArray("")},
            {QStringLiteral("unterminated document"),
             QByteArray(R"({"items": [{"name": "A", "data": "a", "used": 1}])")},
            {QStringLiteral("garbage after the document"),
             QByteArray(R"({"items": [{"name": "A", "data": "a", "used": 1}]} x)")},
            {QStringLiteral("invalid UTF-8"), QByteArray("{\"items\": [{\"name\": \"\xff\"}]}")},
            {QStringLiteral("top-level number, which Qt does not take as a document"),
             QByteArray("42")},
    };
    const QList<QPair<QString, QString>> readers{{QStringLiteral("button groups"), kBtnReader},
                                                 {QStringLiteral("navigation"), kNavReader}};
    // Pairs both readers with every input, which gives twelve rows. The reader's signature serves
    // as the column value: it selects the call and is also the function name expected in the log.
    for (const auto &reader : readers) {
        for (const auto &input : inputs) {
            const QString row = reader.first + QStringLiteral(", ") + input.first;
            QTest::newRow(qPrintable(row)) << reader.second << input.second;
        }
    }
}

void tst_NavInfoErrors::readerLogsInputThatDoesNotParse()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, content);

    InstallationTree tree;
    // The model's own construction has to find two files that parse, so that the line checked
    // below can only come from the direct call.
    QVERIFY(tree.writeConfiguration("{}", R"({"items": []})"));
    QVERIFY(tree.writeFile(QStringLiteral("data/model/probe.json"), kNavigation));
    QVERIFY(writeOrLeaveOut(tree, QStringLiteral("data/model/bad.json"), content));
    const QString badFile = tree.modelDir() + QStringLiteral("/bad.json");
    const QString probeFile = tree.modelDir() + QStringLiteral("/probe.json");

    LogCapture capture;
    CNavInfoManage model;
    // Shows that construction logged nothing. Without this check a line from the constructor could
    // be taken for one from the reader.
    QCOMPARE(capture.lines().size(), 0);

    // The group table cannot be queried directly, so a good navigation file is read after the bad
    // one and the group in its path is looked at. That file parses and adds no line of its own.
    if (reader == kBtnReader) {
        model.readBtnJson(badFile);
        model.readNavJson(probeFile); // the group table stayed empty
        QCOMPARE(navPath(model, QStringLiteral("a")), QStringList({"", "A"}));
    } else {
        model.readNavJson(badFile);
        // Neither table may hold anything of the item, although some of the bad inputs contain a
        // complete "A" before the point where parsing fails.
        QCOMPARE(navPath(model, QStringLiteral("a")), QStringList());
        QCOMPARE(siblingsOf(model, {"", "A"}), QStringList());
    }

    const QList<LogCapture::Line> lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    const LogCapture::Line &line = lines.first();
    // The value of log4cplus::ERROR_LOG_LEVEL.
    QCOMPARE(line.level, 40000);
    QCOMPARE(line.logger, QStringLiteral("ovk"));
    QCOMPARE(line.message, expectedMessage(content));
    // The directory in front of the name depends on where the source was built, so only the name
    // is compared.
    QCOMPARE(QFileInfo(line.file).fileName(), QStringLiteral("CNavInfoManage.cpp"));
    // The exact line is left open, so that edits to the reader's source do not break the test.
    QVERIFY(line.line > 0);
    QCOMPARE(line.function, reader);
}

void tst_NavInfoErrors::constructionLogsEachBadFile_data()
{
    // The first two columns are the files' contents, or kMissing. loggingReaders lists the
    // expected log lines in order, and an empty pathOfA means that the item must not be found.
    QTest::addColumn<QByteArray>("buttonGroups");
    QTest::addColumn<QByteArray>("navigation");
    QTest::addColumn<QStringList>("loggingReaders");
    QTest::addColumn<QStringList>("pathOfA");

    QTest::newRow("both files fine")
            << kGroups << kNavigation << QStringList() << QStringList{"G", "A"};
    QTest::newRow("both files missing")
            << kMissing << kMissing << QStringList{kBtnReader, kNavReader} << QStringList();
    QTest::newRow("button groups missing: navigation read with empty group names")
            << kMissing << kNavigation << QStringList{kBtnReader} << QStringList{"", "A"};
    // The outer object lacks its closing brace. The group inside is complete, yet nothing of it is
    // kept.
    QTest::newRow("button groups broken: navigation read with empty group names")
            << QByteArray(R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1"})") << kNavigation
            << QStringList{kBtnReader} << QStringList{"", "A"};
    // An empty file is no valid JSON document, so it is logged just as a missing one is.
    QTest::newRow("navigation empty")
            << kGroups << QByteArray("") << QStringList{kNavReader} << QStringList();
}

// Reads the row's files with a new model and checks what it found of the one item "A".
void tst_NavInfoErrors::readConfiguration()
{
    // These columns have to exist in the calling test's data, which is why the callers share the
    // rows of constructionLogsEachBadFile_data().
    QFETCH(QByteArray, buttonGroups);
    QFETCH(QByteArray, navigation);
    QFETCH(QStringList, pathOfA);

    InstallationTree tree;
    QVERIFY(writeOrLeaveOut(tree, QStringLiteral("data/model/ButtonGroupWidget.json"),
                            buttonGroups));
    QVERIFY(writeOrLeaveOut(tree, QStringLiteral("data/model/NavigationWidget.json"), navigation));

    // Constructed inside this call, so a caller's log capture or changed environment has to be set
    // up before it.
    const CNavInfoManage model;
    QCOMPARE(navPath(model, QStringLiteral("a")), pathOfA);
    // The path just checked is the query for the siblings. For {"", "A"} the list is the one of
    // the empty group name; an empty path has to give an empty list.
    QCOMPARE(siblingsOf(model, pathOfA),
             pathOfA.isEmpty() ? QStringList() : QStringList{siblingEntry("A", "a")});
}

void tst_NavInfoErrors::constructionLogsEachBadFile()
{
    QFETCH(QByteArray, buttonGroups);
    QFETCH(QByteArray, navigation);
    QFETCH(QStringList, loggingReaders);

    const LogCapture capture;
    readConfiguration();
    // A failed check in readConfiguration() returns only from that function, so without this test
    // the log would be compared as well.
    if (QTest::currentTestFailed())
        return;

    QStringList functions;
    QStringList messages;
    QStringList expectedMessages;
    for (const LogCapture::Line &line : capture.lines()) {
        functions.append(line.function);
        messages.append(line.message);
        QCOMPARE(line.level, 40000);
    }
    // Each reader's message is worked out from the file that reader was given. With both files
    // missing the two messages are the same, and only the function names tell them apart.
    for (const QString &reader : qAsConst(loggingReaders))
        expectedMessages.append(expectedMessage(reader == kBtnReader ? buttonGroups : navigation));
    // Fixes the number and the order of the lines: the button groups are read before the
    // navigation.
    QCOMPARE(functions, loggingReaders);
    QCOMPARE(messages, expectedMessages);
}

void tst_NavInfoErrors::loggerNotAvailableLogsNothing_data()
{
    // The same rows, bad files included. The loggingReaders column is not fetched, since no line
    // is expected here.
    constructionLogsEachBadFile_data();
}

// The model reads on exactly as after a logged error.
void tst_NavInfoErrors::loggerNotAvailableLogsNothing()
{
    // Has to be in place before the model is constructed, and stays for the whole test.
    const EnvironmentGuard disabled("OVK_LOGGER_DISABLED", "1");
    const LogCapture capture;
    readConfiguration();
    QCOMPARE(capture.messages(), QStringList());
}

void tst_NavInfoErrors::loggerNotEnabledForErrorLogsNothing_data()
{
    constructionLogsEachBadFile_data();
}

void tst_NavInfoErrors::loggerNotEnabledForErrorLogsNothing()
{
    // FATAL lies above ERROR, so the readers' lines are dropped by the logger. readConfiguration()
    // still checks the tables, which shows that reading does not depend on logging.
    const LogLevelGuard fatalOnly(hostLogger(), log4cplus::FATAL_LOG_LEVEL);
    const LogCapture capture;
    readConfiguration();
    QCOMPARE(capture.messages(), QStringList());
}

void tst_NavInfoErrors::navigationWithoutItemsArray_data()
{
    QTest::addColumn<QByteArray>("navigation");

    // Each row is valid JSON, so the parser has nothing to report. What is missing is an array
    // under exactly "items" in a top-level object.
    QTest::newRow("empty array") << QByteArray("[]");
    // The object inside would be a good navigation file, but the reader does not look for it
    // within an array.
    QTest::newRow("array holding an items object")
            << QByteArray(R"([{"items": [{"name": "A", "data": "a", "used": 1}]}])");
    QTest::newRow("items spelt otherwise")
            << QByteArray(R"({"Items": [{"name": "A", "data": "a", "used": 1}]})");
    // The item is complete here too, but it is the member of an object, and that is not read as a
    // list.
    QTest::newRow("items an object")
            << QByteArray(R"({"items": {"0": {"name": "A", "data": "a", "used": 1}}})");
    QTest::newRow("items a text") << QByteArray(R"({"items": "A"})");
    QTest::newRow("items null") << QByteArray(R"({"items": null})");
}

void tst_NavInfoErrors::navigationWithoutItemsArray()
{
    QFETCH(QByteArray, navigation);

    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(kGroups, navigation));
    const LogCapture capture;
    const CNavInfoManage model;

    // Valid JSON of the wrong shape is no error to the readers, unlike the inputs that do not
    // parse.
    QCOMPARE(capture.messages(), QStringList());
    QCOMPARE(navPath(model, QStringLiteral("a")), QStringList());
    // A node can be found by its data or by "name:data", so both keys have to be absent.
    QCOMPARE(navPath(model, QStringLiteral("A:a")), QStringList());
    QCOMPARE(siblingsOf(model, {"G", "A"}), QStringList());
}

void tst_NavInfoErrors::buttonGroupsNotAnObject_data()
{
    QTest::addColumn<QByteArray>("buttonGroups");

    QTest::newRow("empty array") << QByteArray("[]");
    // The group would claim position 0 if it were the member of an object; within an array it has
    // no key and is passed over.
    QTest::newRow("array of groups") << QByteArray(R"([{"used": 1, "opt": 2, "name": "G"}])");
}

void tst_NavInfoErrors::buttonGroupsNotAnObject()
{
    QFETCH(QByteArray, buttonGroups);

    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(buttonGroups, kNavigation));
    const LogCapture capture;
    const CNavInfoManage model;

    QCOMPARE(capture.messages(), QStringList());
    // The same path as after button groups that do not parse, but this time without a log line:
    // the item is read and its group name stays empty.
    QCOMPARE(navPath(model, QStringLiteral("a")), QStringList({"", "A"}));
}

QTEST_GUILESS_MAIN(tst_NavInfoErrors)
#include "tst_NavInfoErrors.moc"
