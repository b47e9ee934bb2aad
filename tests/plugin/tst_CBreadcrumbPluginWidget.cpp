// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "CPluginWidgetInterface.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "ObjectCensus.h"

#include <QApplication>
#include <QLayout>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// What the plug-in's cast should return for a name: nothing, the address of the object, or the
// address of the interface part inside it.
enum class CastAnswer { Null, Object, Interface };

// Built like the plug-in class (QObject first, the interface second), so that it shows where the
// interface part of such an object lies.
class LayoutProbe : public QObject, public CPluginWidgetInterface
{
public:
    // The interface's functions are overridden with empty bodies just so that a probe can be
    // constructed; nothing calls them.
    bool createWidget(QWidget *, bool, QWidget **, QObject **, QVector<void *>) override
    {
        return false;
    }
    void release() override { }
};

// Measures the distance in bytes from the start of an object to its interface part. It is measured
// rather than written as a number because the compiler sets the layout, and it fits the plug-in
// object as long as that has the same bases in the same order.
std::ptrdiff_t interfaceOffset()
{
    LayoutProbe probe;
    // static_cast moves the pointer to the wanted base; the reinterpret_cast then only makes the
    // difference count in bytes.
    return reinterpret_cast<const char *>(static_cast<CPluginWidgetInterface *>(&probe))
            - reinterpret_cast<const char *>(static_cast<QObject *>(&probe));
}

// What a host can see of a bar: its children by class and name, its layout and style sheet.
QStringList fingerprint(const QWidget *bar)
{
    QStringList parts;
    // findChildren searches the whole subtree, so children of children are part of the fingerprint
    // too.
    for (const QObject *object : bar->findChildren<QObject *>()) {
        parts.append(QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#')
                     + object->objectName());
    }
    // Sorted before the last two entries are added, so the order of the children does not matter
    // while layout and style sheet keep their fixed places at the end.
    parts.sort();
    // -1 stands for a bar without a layout, which an empty layout with its 0 items must not be
    // mistaken for.
    parts.append(
            QStringLiteral("layout items: %1").arg(bar->layout() ? bar->layout()->count() : -1));
    parts.append(QStringLiteral("style sheet: ") + bar->styleSheet());
    return parts;
}

// Compares the exact class name from the object's own meta-object, so a subclass does not match.
// Null gives false, which lets tests pass a failed result straight in.
bool isBar(const QObject *object)
{
    return object && qstrcmp(object->metaObject()->className(), "CBreadcrumbNavWidget") == 0;
}

// The bar was made by the plug-in's own copy of the class, so qobject_cast to the test's copy
// would fail; after the class-name check the layouts are the same.
const CBreadcrumbNavWidget *asBar(const QWidget *widget)
{
    return isBar(widget) ? static_cast<const CBreadcrumbNavWidget *>(widget) : nullptr;
}

} // namespace

// Lets the enum be a column of castTable_data; it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CastAnswer)

// The plug-in object driven as a host drives it: loaded with QPluginLoader and used only through
// its cast table and the widget interface.
class tst_CBreadcrumbPluginWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void castTable_data();
    void castTable();

    void createWidgetHandsOverANewBar_data();
    void createWidgetHandsOverANewBar();
    void barMadeUnderAParentDiesWithIt();
    void createFlagReachesTheBar_data();
    void createFlagReachesTheBar();
    void eachCallMakesABarWithItsOwnModel();
    void extraArgumentsChangeNothing_data();
    void extraArgumentsChangeNothing();
    void nullOutParameterIsSkipped_data();
    void nullOutParameterIsSkipped();
    void unclaimedBarIsNotLeaked();
    void releaseChangesNothing();
    void missingConfigurationStillGivesABar();

private:
    QWidget *createBar(QWidget *parent, bool createFlag = false,
                       const QVector<void *> &extraArgs = {});

    // The plug-in's root object, shared by all tests and never deleted here. It belongs to the
    // loaded library.
    QObject *m_plugin = nullptr;
    CPluginWidgetInterface *m_interface = nullptr;
    // Replaced for each test by init() and cleanup(), so files written by one test do not reach
    // the next.
    std::unique_ptr<InstallationTree> m_tree;
};

void tst_CBreadcrumbPluginWidget::initTestCase()
{
    // The loader may go out of scope here: its destructor does not unload the library, so m_plugin
    // stays valid for the later tests.
    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    m_plugin = loader.instance();
    // A failed check in initTestCase makes Qt Test skip all test functions, so none of them has to
    // check the two pointers again.
    QVERIFY2(m_plugin, qPrintable(loader.errorString()));
    m_interface = qobject_cast<CPluginWidgetInterface *>(m_plugin);
    QVERIFY(m_interface);
}

void tst_CBreadcrumbPluginWidget::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    // Two empty JSON objects are valid files without groups or items, so by default a bar comes up
    // with nothing to navigate.
    QVERIFY(m_tree->writeConfiguration("{}", "{}"));
    QVERIFY(m_tree->writeStyleSheet("QToolButton { color: black; }"));
}

void tst_CBreadcrumbPluginWidget::cleanup()
{
    // The old tree goes before init() builds the next one. Assigning in init() alone would
    // construct the new tree while the old one still exists.
    m_tree.reset();
}

// Makes a bar through the interface and returns null if the call fails or the two out-parameters
// disagree. Without a parent the caller would own the result; the tests here pass a host.
QWidget *tst_CBreadcrumbPluginWidget::createBar(QWidget *parent, bool createFlag,
                                                const QVector<void *> &extraArgs)
{
    QWidget *widget = nullptr;
    QObject *object = nullptr;
    if (!m_interface->createWidget(parent, createFlag, &widget, &object, extraArgs))
        return nullptr;
    return widget == object ? widget : nullptr;
}

void tst_CBreadcrumbPluginWidget::castTable_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<CastAnswer>("answer");

    // A null QByteArray, in contrast to the row "empty name", whose array is empty but not null.
    // castTable() turns the first into a null pointer.
    QTest::newRow("null name") << QByteArray() << CastAnswer::Null;
    QTest::newRow("own class name") << QByteArray("CBreadcrumbPluginWidget") << CastAnswer::Object;
    QTest::newRow("interface name")
            << QByteArray("CPluginWidgetInterface") << CastAnswer::Interface;
    // The id leads to the same address as the interface's class name. The rows below show that it
    // has to match in full, including case and version.
    QTest::newRow("interface id") << QByteArray("ovk.PluginWidgetInterface/1.0")
                                  << CastAnswer::Interface;
    QTest::newRow("QObject") << QByteArray("QObject") << CastAnswer::Object;
    QTest::newRow("class name in lower case")
            << QByteArray("cbreadcrumbpluginwidget") << CastAnswer::Null;
    QTest::newRow("interface name in other case")
            << QByteArray("CPluginwidgetInterface") << CastAnswer::Null;
    QTest::newRow("interface id in lower case")
            << QByteArray("ovk.pluginwidgetinterface/1.0") << CastAnswer::Null;
    QTest::newRow("interface id of version 2.0")
            << QByteArray("ovk.PluginWidgetInterface/2.0") << CastAnswer::Null;
    QTest::newRow("interface id of version 1.1")
            << QByteArray("ovk.PluginWidgetInterface/1.1") << CastAnswer::Null;
    QTest::newRow("interface id without version")
            << QByteArray("ovk.PluginWidgetInterface") << CastAnswer::Null;
    QTest::newRow("empty name") << QByteArray("") << CastAnswer::Null;
    // The bar is a product of the plug-in, not one of its bases, so casting to its class or to
    // QWidget has to fail.
    QTest::newRow("the bar's class") << QByteArray("CBreadcrumbNavWidget") << CastAnswer::Null;
    QTest::newRow("QWidget") << QByteArray("QWidget") << CastAnswer::Null;
}

void tst_CBreadcrumbPluginWidget::castTable()
{
    QFETCH(QByteArray, name);
    QFETCH(CastAnswer, answer);
    // With an offset of 0, the object and its interface part would share one address, and the rows
    // could not tell a right answer from a wrong one.
    QVERIFY(interfaceOffset() != 0);

    void *expected = nullptr;
    if (answer == CastAnswer::Object)
        expected = m_plugin;
    else if (answer == CastAnswer::Interface)
        expected = reinterpret_cast<char *>(m_plugin) + interfaceOffset();

    // constData() of a null QByteArray points to an empty string, so the null pointer has to be
    // passed explicitly.
    QCOMPARE(m_plugin->qt_metacast(name.isNull() ? nullptr : name.constData()), expected);
}

void tst_CBreadcrumbPluginWidget::createWidgetHandsOverANewBar_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("no parent: a top-level bar") << false;
    QTest::newRow("host widget as parent") << true;
}

void tst_CBreadcrumbPluginWidget::createWidgetHandsOverANewBar()
{
    QFETCH(bool, withParent);
    QWidget host;
    QWidget *parent = withParent ? &host : nullptr;
    QWidget *widget = nullptr;
    QObject *object = nullptr;

    const bool created = m_interface->createWidget(parent, false, &widget, &object, {});

    QVERIFY(created);
    QVERIFY(widget);
    QCOMPARE(static_cast<QObject *>(widget), object);
    // Owns the bar only when it has no parent. With a parent the host deletes it, and a second
    // owner would delete it twice.
    std::unique_ptr<QWidget> owned(withParent ? nullptr : widget);
    QVERIFY(isBar(widget));
    QCOMPARE(widget->parentWidget(), parent);
    QCOMPARE(widget->isWindow(), !withParent);
    // The number of layout items holds for an empty configuration; the test with no files at all
    // expects the same 9.
    QCOMPARE(widget->layout()->count(), 9);
    QCOMPARE(widget->styleSheet(), QStringLiteral("QToolButton { color: black; }"));
    // From here on the host reaches the bar through its meta-object, by name.
    QVERIFY(QObject::connect(widget, SIGNAL(sigNodeClicked(QString, QString, int, QString)), &host,
                             SLOT(update())));
    // Returns false if the bar has no invokable method of this name that takes two strings.
    QVERIFY(QMetaObject::invokeMethod(widget, "setCurrentGraph", Q_ARG(QString, QString()),
                                      Q_ARG(QString, QString())));
}

void tst_CBreadcrumbPluginWidget::barMadeUnderAParentDiesWithIt()
{
    // The census has to exist before the bar is made, so that it can count the construction of the
    // bar's model.
    const ObjectCensus census;
    QVERIFY(census.isActive());
    // Held by pointer so that the test can destroy the host at a chosen moment and look at what is
    // left.
    auto host = std::make_unique<QWidget>();
    const QPointer<QWidget> bar = createBar(host.get());
    QVERIFY(bar);
    QCOMPARE(census.liveCount("CNavInfoManage"), 1);

    host.reset();

    QVERIFY(!bar);
    QCOMPARE(census.liveCount("CNavInfoManage"), 0);
}

void tst_CBreadcrumbPluginWidget::createFlagReachesTheBar_data()
{
    QTest::addColumn<bool>("createFlag");
    QTest::newRow("flag true") << true;
    QTest::newRow("flag false") << false;
}

void tst_CBreadcrumbPluginWidget::createFlagReachesTheBar()
{
    QFETCH(bool, createFlag);
    QWidget host;

    const CBreadcrumbNavWidget *bar = asBar(createBar(&host, createFlag));
    // A second bar with the opposite flag shows that the value is passed through for each call and
    // that the flag makes no visible difference: the fingerprints agree.
    const CBreadcrumbNavWidget *other = asBar(createBar(&host, !createFlag));

    QVERIFY(bar);
    QVERIFY(other);
    QCOMPARE(bar->createFlag(), createFlag);
    QCOMPARE(other->createFlag(), !createFlag);
    QCOMPARE(fingerprint(bar), fingerprint(other));
}

void tst_CBreadcrumbPluginWidget::eachCallMakesABarWithItsOwnModel()
{
    // Files that do not parse are reported on every reading, which makes each reading visible.
    QVERIFY(m_tree->writeConfiguration("not json", "not json"));
    const ObjectCensus census;
    QVERIFY(census.isActive());
    const LogCapture log;
    QWidget host;

    QWidget *first = createBar(&host);
    // One line for each of the two files. Four lines after the second bar prove that it read the
    // files again instead of sharing the first bar's model.
    QCOMPARE(log.lines().size(), 2);
    QWidget *second = createBar(&host);
    QCOMPARE(log.lines().size(), 4);

    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(first != second);
    QCOMPARE(census.liveCount("CNavInfoManage"), 2);
    // Deleting the bar also takes it out of the host's children, so the host does not delete it
    // again. One model goes with it, and the second bar stays whole.
    delete first;
    QCOMPARE(census.liveCount("CNavInfoManage"), 1);
    QVERIFY(isBar(second));
    QCOMPARE(second->layout()->count(), 9);
}

void tst_CBreadcrumbPluginWidget::extraArgumentsChangeNothing_data()
{
    QTest::addColumn<QVector<void *>>("extraArgs");
    // Static because the rows are used after this function has returned; the address of an
    // ordinary local would no longer be valid.
    static int someInt = 7;
    QTest::newRow("one pointer") << QVector<void *>{&someInt};
    QTest::newRow("null pointers") << QVector<void *>{nullptr, nullptr, nullptr};
    // None of these values may be followed as an address, here or in the next row. Passing them
    // shows that the arguments are left unread.
    QTest::newRow("numbers in pointer-sized slots") << QVector<void *>{
            reinterpret_cast<void *>(quintptr(1)), reinterpret_cast<void *>(~quintptr(0))};
    QTest::newRow("a hundred dangling pointers")
            << QVector<void *>(100, reinterpret_cast<void *>(quintptr(0xdead0000)));
}

void tst_CBreadcrumbPluginWidget::extraArgumentsChangeNothing()
{
    QFETCH(QVector<void *>, extraArgs);
    // A copy taken before the calls, so that the last check can tell whether the caller's list was
    // changed.
    const QVector<void *> sent = extraArgs;
    QWidget host;

    const CBreadcrumbNavWidget *plain = asBar(createBar(&host, true));
    const CBreadcrumbNavWidget *withArgs = asBar(createBar(&host, true, extraArgs));

    QVERIFY(plain);
    QVERIFY(withArgs);
    QCOMPARE(fingerprint(withArgs), fingerprint(plain));
    QCOMPARE(withArgs->createFlag(), plain->createFlag());
    QCOMPARE(extraArgs, sent);
}

void tst_CBreadcrumbPluginWidget::nullOutParameterIsSkipped_data()
{
    QTest::addColumn<bool>("askForWidget");
    QTest::addColumn<bool>("askForObject");
    QTest::newRow("widget only") << true << false;
    QTest::newRow("object only") << false << true;
    QTest::newRow("neither") << false << false;
}

// A host may ask for the bar through one out-parameter only; the other is left alone.
void tst_CBreadcrumbPluginWidget::nullOutParameterIsSkipped()
{
    QFETCH(bool, askForWidget);
    QFETCH(bool, askForObject);
    QWidget host;
    QWidget *widget = nullptr;
    QObject *object = nullptr;

    const bool created = m_interface->createWidget(&host, false, askForWidget ? &widget : nullptr,
                                                   askForObject ? &object : nullptr, {});

    QVERIFY(created);
    // Direct children only: the bar has child widgets of its own, which a search of the whole
    // subtree would count as well.
    const QList<QWidget *> bars
            = host.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(bars.size(), 1);
    QVERIFY(isBar(bars.first()));
    // The parameter that was asked for names the very bar found under the host; the variable that
    // was not passed is still null.
    QCOMPARE(widget, askForWidget ? bars.first() : nullptr);
    QCOMPARE(object, askForObject ? static_cast<QObject *>(bars.first()) : nullptr);
}

// Without a parent and without an out-parameter the host could never delete the bar; the call
// still succeeds and leaves no bar (nor its model) behind.
void tst_CBreadcrumbPluginWidget::unclaimedBarIsNotLeaked()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());
    const int topLevelBefore = QApplication::topLevelWidgets().size();

    QVERIFY(m_interface->createWidget(nullptr, false, nullptr, nullptr, {}));

    // Proves that the census saw objects being made during the call. Without this, the zeros below
    // would also come from a call that made nothing.
    QVERIFY(census.constructedCount() > 0);
    QCOMPARE(census.liveCount("CBreadcrumbNavWidget"), 0);
    QCOMPARE(census.liveCount("CNavInfoManage"), 0);
    // Also catches a parentless bar through Qt's own list of windows, independently of the census.
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevelBefore);
}

void tst_CBreadcrumbPluginWidget::releaseChangesNothing()
{
    QWidget host;
    const QPointer<QWidget> before = createBar(&host);
    QVERIFY(before);
    const QStringList barBefore = fingerprint(before);

    m_interface->release();

    // A second loader for the same file returns the same root object as long as the library stays
    // loaded, so this shows that release() neither unloaded the plug-in nor replaced its object.
    QPluginLoader loader(QStringLiteral(BREADCRUMB_PLUGIN_FILE));
    QCOMPARE(loader.instance(), m_plugin);
    QCOMPARE(m_plugin->children().size(), 0);
    QVERIFY(before);
    QCOMPARE(fingerprint(before), barBefore);
    // The bar made before release() still answers calls. One argument is passed here, so the
    // method has to be invokable without the second string as well.
    QVERIFY(QMetaObject::invokeMethod(before, "setCurrentGraph", Q_ARG(QString, QString())));
    // Bars can still be made after release(), and the new one looks like the old one.
    QWidget *after = createBar(&host);
    QVERIFY(isBar(after));
    QCOMPARE(fingerprint(after), barBefore);
    QVERIFY(before);
}

void tst_CBreadcrumbPluginWidget::missingConfigurationStillGivesABar()
{
    // The tree from init() has to go first, so that the empty one is the only installation when
    // the bar is made.
    m_tree.reset();
    // Nothing in the tree: no configuration files, no style sheet.
    const InstallationTree emptyTree;
    QVERIFY(emptyTree.isValid());
    QWidget host;
    QWidget *widget = nullptr;
    QObject *object = nullptr;

    QVERIFY(m_interface->createWidget(&host, false, &widget, &object, {}));

    QVERIFY(isBar(widget));
    QCOMPARE(static_cast<QObject *>(widget), object);
    QCOMPARE(widget->layout()->count(), 9);
    QVERIFY(widget->styleSheet().isEmpty());
}

// The bars are widgets and need a QApplication, which this macro sets up before the tests run.
QTEST_MAIN(tst_CBreadcrumbPluginWidget)
#include "tst_CBreadcrumbPluginWidget.moc"
