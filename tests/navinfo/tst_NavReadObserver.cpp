// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "CObservedReading.h"
#include "InstallationTree.h"
#include "NavReadObserver.h"
#include "NavTables.h"

#include <QtTest>

namespace {

using Observer = NavReadObserver;

// QJsonDocument serialises an array or an object, not a bare value, so the value travels in a
// one-element array and the two bracket bytes are cut off afterwards. The number 7 becomes "[7]"
// and then "7"; a string keeps its quotes, which tells "1" from 1 in the event lines.
QString valueText(const QJsonValue &value)
{
    // An undefined value has no JSON form. Giving it its own word keeps a member that is absent
    // apart from one that is literally null, which the "opt null" event has to show as null.
    if (value.isUndefined())
        return QStringLiteral("undefined");
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Names the file at the start of the lines on parse errors and wrong roots. There are two cases
// here: whatever is not ButtonGroups is written as navigation.
QString fileText(Observer::File file)
{
    return file == Observer::File::ButtonGroups ? QStringLiteral("button groups")
                                                : QStringLiteral("navigation");
}

QString typeText(Observer::MemberType type)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point here when a type is added. Array leaves the switch and takes the return below it,
    // which also gives every path through the function a value.
    switch (type) {
    case Observer::MemberType::Text:
        return QStringLiteral("text");
    case Observer::MemberType::WholeNumber:
        return QStringLiteral("whole number");
    case Observer::MemberType::Array:
        break;
    }
    return QStringLiteral("array");
}

QString groupSkipText(Observer::GroupSkip reason)
{
    // Same pattern as typeText: the last reason breaks out to the final return. These words are
    // compared literally with the expected lists, so changing one means changing the rows that use
    // it.
    switch (reason) {
    case Observer::GroupSkip::Separator:
        return QStringLiteral("separator");
    case Observer::GroupSkip::NotAnObject:
        return QStringLiteral("not an object");
    case Observer::GroupSkip::NotUsed:
        return QStringLiteral("not used");
    case Observer::GroupSkip::OptNotTwo:
        break;
    }
    return QStringLiteral("opt not 2");
}

QString itemSkipText(Observer::ItemSkip reason)
{
    // The two "without graph" reasons stay separate because they arise at different moments: a
    // leaf is judged on its own data, a folder after the items below it have been read.
    switch (reason) {
    case Observer::ItemSkip::NotAnObject:
        return QStringLiteral("not an object");
    case Observer::ItemSkip::NotUsed:
        return QStringLiteral("not used");
    case Observer::ItemSkip::LeafWithoutGraph:
        return QStringLiteral("leaf without graph");
    case Observer::ItemSkip::FolderWithoutGraph:
        return QStringLiteral("folder without graph");
    case Observer::ItemSkip::DeeperItems:
        break;
    }
    return QStringLiteral("deeper items");
}

// Writes every event as one line, in the order the reading reports them, and keeps every node
// registered.
class EventLog final : public NavReadObserver
{
public:
    // Compared whole with a row's expected list, so the number and the order of the events count
    // as much as their text.
    QStringList lines;
    // Filled in nodeRegistered alone, in the form that nodeLines takes. The last test compares it
    // with the nodes listed from a model.
    QList<ListedNode> registered;

    void fileNotParsed(File file, const QString &filePath, const QJsonParseError &error) override
    {
        // The file name stands without its directory, so the expected line does not depend on
        // where the test's tree lies. The error's own text goes in unchanged.
        lines.append(
                QStringLiteral("%1 file %2 does not parse: %3")
                        .arg(fileText(file), QFileInfo(filePath).fileName(), error.errorString()));
    }
    void rootNotAnObject(File file) override
    {
        lines.append(fileText(file) + QStringLiteral(": root is not an object"));
    }
    // The value printed is the one the reason rests on. For a separator or a group that is not an
    // object it is the whole value, for "not used" the member used, and for "opt not 2" the member
    // opt, as in "group c skipped: opt not 2, 3".
    void groupSkipped(const QString &key, GroupSkip reason, const QJsonValue &value) override
    {
        lines.append(QStringLiteral("group %1 skipped: %2, %3")
                             .arg(key, groupSkipText(reason), valueText(value)));
    }
    // Reports a member that has the wrong type but does not stop the reading: the group b whose
    // name is 7 is still counted afterwards, with an empty name.
    void groupMemberMistyped(const QString &key, const Member &member) override
    {
        lines.append(
                QStringLiteral("group %1: %2 %3 read as %4")
                        .arg(key, member.key, valueText(member.value), typeText(member.readAs)));
    }
    void groupCounted(const QString &key, const QString &name, const QString &claimList) override
    {
        // Name and claim list stand in quotes so that an empty text or a leading space stays
        // visible, as in claims " 0,1,1".
        lines.append(
                QStringLiteral("group %1 counts: \"%2\", claims \"%3\"").arg(key, name, claimList));
    }
    // Reported once for each position a group takes, after the group has been counted.
    void positionClaimed(const QString &key, int position, const QString &replacedKey) override
    {
        QString line = QStringLiteral("group %1 claims %2").arg(key).arg(position);
        // An empty replacedKey means that no earlier group held the position. Otherwise the line
        // names the group that loses it, as in "group b claims 0 from a".
        if (!replacedKey.isEmpty())
            line += QStringLiteral(" from ") + replacedKey;
        lines.append(line);
    }
    void itemsMissing() override { lines.append(QStringLiteral("no items")); }
    void topLevelItemCount(int count) override
    {
        lines.append(QStringLiteral("%1 top-level items").arg(count));
    }
    void itemMemberMistyped(const ItemPosition &position, const Member &member) override
    {
        lines.append(QStringLiteral("%1: %2 %3 read as %4")
                             .arg(positionText(position), member.key, valueText(member.value),
                                  typeText(member.readAs)));
    }
    // The value follows the same idea as in groupSkipped: it is what the reason rests on. An item
    // skipped for a missing graph therefore ends in "undefined", one with deeper items in the
    // array that is not read.
    void itemSkipped(const SkippedItem &item) override
    {
        lines.append(QStringLiteral("%1 \"%2\" skipped: %3, %4")
                             .arg(positionText(item.position), item.name, itemSkipText(item.reason),
                                  valueText(item.value)));
    }
    // Writes the line and also keeps the node, so one log serves both the comparison of events and
    // the comparison with the model.
    void nodeRegistered(const Registration &registration) override
    {
        QString line
                = QStringLiteral("%1 registered: %2 (%3)")
                          .arg(positionText(registration.position),
                               registration.path.join(QLatin1Char('/')), registration.node.data);
        // An empty position means the node has a graph of its own. A folder that borrowed one
        // names the item it came from, as in "items[0] registered: G/A (d) from
        // items[0].items[0].items[1]".
        if (!registration.adoptedFrom.isEmpty())
            line += QStringLiteral(" from ") + positionText(registration.adoptedFrom);
        lines.append(line);
        // The entry pairs the node's data with the node itself. This gives the same ListedNode
        // form that listedNodes returns, so describe can format both sides alike.
        registered.append({registration.path, {registration.node.data, registration.node}});
    }
};

// The single "1" in data claims position 0, so the first top-level item belongs to group G. Items
// at later positions have no group, and their paths begin with an empty part, as in "/F/I".
const QByteArray kOneGroup = R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1"}})";
// The group events come before the navigation events, so rows built on kOneGroup put these two
// lines in front of their own.
const QStringList kOneGroupEvents{"group g counts: \"G\", claims \"1\"", "group g claims 0"};

// Wraps the text of zero or more items in a navigation root. An empty argument gives an empty
// items array, which is reported as "0 top-level items" and not as "no items".
QByteArray navigation(const QByteArray &items)
{
    return "{\"items\": [" + items + "]}";
}

// Every listed node as a line of its path and entry, in sorted order.
QStringList nodeLines(const QList<ListedNode> &nodes)
{
    QStringList lines;
    for (const ListedNode &listed : nodes)
        lines.append(listed.path.join(QLatin1Char('/')) + QStringLiteral(": ")
                     + describe(listed.entry));
    // Sorting removes the order of registration from the comparison: the model may list its nodes
    // in another order than the reading reports them.
    lines.sort();
    return lines;
}

} // namespace

// What the model's reading rules tell an observer: each decision, where it was taken and why.
class tst_NavReadObserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void events_data();
    void events();
    void observedNodesAreTheModels();
};

void tst_NavReadObserver::initTestCase()
{
    // Qt Test runs initTestCase before the first test function, so the variable is set before any
    // reading takes place.
    qputenv("OVK_LOGGER_DISABLED", "1");
}

void tst_NavReadObserver::events_data()
{
    // The column names have to match the variable names in the QFETCH lines of events(), because
    // QFETCH looks the data up by name.
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QByteArray>("navigation");
    QTest::addColumn<QStringList>("expected");

    // QJsonObject keeps its keys sorted, so groups written from separator down to a are reported
    // from a upwards. Group a claims 0 and 2 through "1,0,1". In b's list the first entry is " 0"
    // with a space, which counts as a claim where a plain "0" does not, so b takes 0 and 2 from a
    // and adds 1. The text "1" for used does not count as the number 1.
    QTest::newRow("button groups in key order")
            << QByteArray(R"({
                   "separator": {"used": 1, "opt": 2, "name": "S", "data": "1"},
                   "e": [1],
                   "d": {"used": "1", "opt": 2},
                   "c": {"used": 1, "opt": 3, "name": "C"},
                   "b": {"used": 1, "opt": 2, "name": 7, "data": " 0,1,1"},
                   "a": {"used": 1, "opt": 2, "name": "A", "data": "1,0,1"}})")
            << navigation(QByteArray())
            << QStringList{"group a counts: \"A\", claims \"1,0,1\"",
                           "group a claims 0",
                           "group a claims 2",
                           "group b: name 7 read as text",
                           "group b counts: \"\", claims \" 0,1,1\"",
                           "group b claims 0 from a",
                           "group b claims 1",
                           "group b claims 2 from a",
                           "group c skipped: opt not 2, 3",
                           "group d skipped: not used, \"1\"",
                           "group e skipped: not an object, [1]",
                           "group separator skipped: separator, {\"data\":\"1\",\"name\":\"S\","
                           "\"opt\":2,\"used\":1}",
                           "0 top-level items"};
    // Only the number 1 means used here: 2 skips the group and the item alike. A group without
    // data has an empty claim list and still claims position 0.
    QTest::newRow("used 2 and a group without data")
            << QByteArray(R"({"a": {"used": 2, "opt": 2}, "b": {"used": 1, "opt": 2}})")
            << navigation(R"({"name": "A", "data": "a", "used": 2})")
            << QStringList{"group a skipped: not used, 2", "group b counts: \"\", claims \"\"",
                           "group b claims 0", "1 top-level items",
                           "items[0] \"A\" skipped: not used, 2"};

    // C has neither data nor items and is skipped, so D is the first item with a graph. As soon as
    // D is registered, its folders B and then A take over its data "d", before E is read. Both
    // name D as the source, not each other. E and F then register for themselves alone, since
    // their folders already have a graph.
    QTest::newRow("folders adopt in reading order")
            << kOneGroup << navigation(R"({"name": "A", "used": 1, "items": [
                   {"name": "B", "used": 1, "items": [
                       {"name": "C", "used": 1},
                       {"name": "D", "data": "d", "used": 1, "opt": 4},
                       {"name": "E", "data": "e", "used": 1}]},
                   {"name": "F", "data": "f", "used": 1}]})")
            << kOneGroupEvents
                    + QStringList{"1 top-level items",
                                  "items[0].items[0].items[0] \"C\" skipped: leaf without graph, "
                                  "undefined",
                                  "items[0].items[0].items[1] registered: G/A/B/D (d)",
                                  "items[0].items[0] registered: G/A/B (d) from "
                                  "items[0].items[0].items[1]",
                                  "items[0] registered: G/A (d) from items[0].items[0].items[1]",
                                  "items[0].items[0].items[2] registered: G/A/B/E (e)",
                                  "items[0].items[1] registered: G/A/F (f)"};
    QTest::newRow("skipped items and what lies below them")
            << kOneGroup << navigation(R"("x", {"name": "A", "used": 0, "items": [1]},
                   {"name": "F", "used": 1, "items": [
                       {"name": "G", "used": 1, "items": [{"name": "H", "data": "h", "used": 0}]},
                       {"name": "I", "data": "i", "used": 1, "items": [
                           {"name": "J", "data": "j", "used": 1, "items": [{"name": "K"}]}]}]})")
            << kOneGroupEvents
                    + QStringList{
                            "3 top-level items",
                            "items[0] \"\" skipped: not an object, \"x\"",
                            "items[1] \"A\" skipped: not used, 0",
                            "items[2].items[0].items[0] \"H\" skipped: not used, 0",
                            "items[2].items[0] \"G\" skipped: folder without graph, undefined",
                            "items[2].items[1] registered: /F/I (i)",
                            "items[2] registered: /F (i) from items[2].items[1]",
                            "items[2].items[1].items[0] registered: /F/I/J (j)",
                            "items[2].items[1].items[0] \"J\" skipped: deeper items, "
                            "[{\"name\":\"K\"}]"};
    // A mistyped name reads as empty text, hence the paths "G/" and "/C/". The number 1.0 is equal
    // to 1 and passes without an event, while 1.5 is not whole. A null opt is reported although an
    // absent one is not. The complaint about items {} follows the registration of its item,
    // because items are looked at last.
    QTest::newRow("members of the wrong type, as the reader reads them")
            << kOneGroup << navigation(R"({"name": 5, "data": "a", "used": 1, "opt": "1",
                                           "url": true, "items": {}},
                                          {"name": "B", "data": "b", "used": 1.0, "opt": 1.5},
                                          {"name": "C", "data": "c", "used": 1, "opt": null,
                                           "items": [{"name": [], "data": "d", "used": 1}]})")
            << kOneGroupEvents
                    + QStringList{"3 top-level items",
                                  "items[0]: name 5 read as text",
                                  "items[0]: opt \"1\" read as whole number",
                                  "items[0]: url true read as text",
                                  "items[0] registered: G/ (a)",
                                  "items[0]: items {} read as array",
                                  "items[1]: opt 1.5 read as whole number",
                                  "items[1] registered: /B (b)",
                                  "items[2]: opt null read as whole number",
                                  "items[2] registered: /C (c)",
                                  "items[2].items[0]: name [] read as text",
                                  "items[2].items[0] registered: /C/ (d)"};

    // The root has a member, but under the key "item". A missing items array is told apart from an
    // empty one, which would give a count of 0.
    QTest::newRow("navigation without items") << kOneGroup << QByteArray(R"({"item": []})")
                                              << kOneGroupEvents + QStringList{"no items"};
    // Both texts are valid JSON, so no parse error is reported. After a wrong root nothing more is
    // said about that file, neither "no items" nor a count.
    QTest::newRow("top-level values that are not objects")
            << QByteArray("[]") << QByteArray("[]")
            << QStringList{"button groups: root is not an object",
                           "navigation: root is not an object"};
    // The faulty member belongs to the root, whose position has no text, so the line starts with
    // the colon. The count still follows, as 0, and a groups object without keys adds no line.
    QTest::newRow("items that are not an array")
            << QByteArray("{}") << QByteArray(R"({"items": "none"})")
            << QStringList{": items \"none\" read as array", "0 top-level items"};
    // A failure in the first file does not end the reading: the navigation file is still tried and
    // reported. An empty file counts as one that does not parse.
    QTest::newRow("files that do not parse")
            << QByteArray("{") << QByteArray()
            << QStringList{"button groups file ButtonGroupWidget.json does not parse: unterminated "
                           "object",
                           "navigation file NavigationWidget.json does not parse: illegal value"};
}

void tst_NavReadObserver::events()
{
    QFETCH(QByteArray, groups);
    // From here on the local variable hides the helper function navigation(), which this test does
    // not need: the rows already hold complete file contents.
    QFETCH(QByteArray, navigation);
    QFETCH(QStringList, expected);

    // read() is given the log and no path, so the tree has to exist and hold both files before the
    // call, and has to outlive it.
    InstallationTree tree;
    QVERIFY(tree.writeButtonGroups(groups));
    QVERIFY(tree.writeNavigation(navigation));
    EventLog log;
    CObservedReading::read(log);

    QCOMPARE(log.lines, expected);
}

// The nodes the observed reading registers are those a model of the same files lists, each once.
void tst_NavReadObserver::observedNodesAreTheModels()
{
    // P claims positions 0 and 2 and Q position 1, so the second A lands under Q and the last A,
    // at position 4, under no group. The three items called A thus get different paths. F is left
    // out because G below it has no data.
    InstallationTree tree;
    QVERIFY(tree.writeButtonGroups(R"({"a": {"used": 1, "opt": 2, "name": "P", "data": "1,0,1"},
                                       "b": {"used": 1, "opt": 2, "name": "Q", "data": "0,1"}})"));
    QVERIFY(tree.writeNavigation(navigation(R"(
        {"name": "A", "used": 1, "items": [
            {"name": "B", "used": 1, "items": [
                {"name": "C", "data": "c", "used": 1, "opt": 3, "url": "u"},
                {"name": "D", "data": "a", "used": 1}]},
            {"name": "E", "data": "e", "used": 1}]},
        {"name": "A", "data": "a", "used": 1, "items": [
            {"name": "F", "used": 1, "items": [{"name": "G", "used": 1}]}]},
        {"name": "H", "data": "c", "used": 1, "opt": "x"},
        "spare", {"name": "A", "data": "a", "used": 1})")));

    // The model and the observed reading each read the files, so both have to run while the tree
    // stands and nothing may be written between them.
    const CNavInfoManage model;
    EventLog log;
    CObservedReading::read(log);

    // The empty name stands for top-level items whose position no group claims, here the A at
    // position 4.
    const QStringList listed = nodeLines(listedNodes(model, {"P", "Q", QString()}));
    // Eight are P/A, P/A/B, its children C and D, P/A/E, Q/A, P/H and /A. Fixing the number keeps
    // the next comparison from passing on two lists that are both empty or both too short.
    QCOMPARE(listed.size(), 8);
    QCOMPARE(nodeLines(log.registered), listed);
}

// A QCoreApplication is enough, as no test here shows a widget. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_NavReadObserver)
#include "tst_NavReadObserver.moc"
