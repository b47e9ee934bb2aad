// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "InstallationTree.h"

#include <QDir>
#include <QLayout>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Puts a style sheet file, a directory in its place or nothing at all into a fresh installation
// tree, builds a bar on that tree and compares the sheet the bar ended up with. The bar takes its
// sheet while it is constructed, so each test prepares the tree first. One table-driven test
// covers the decoding of bytes, one the difference between an empty sheet and none, and one
// follows a font family from the file to a level button's font. The enum says which of the three
// states a table row starts from.
enum class StyleFile { Missing, Written, Directory };

} // namespace

// The data table carries this type through Qt's meta-type system, for addColumn and QFETCH. The
// macro specialises a template, so it stands outside the unnamed namespace and ahead of the first
// use.
Q_DECLARE_METATYPE(StyleFile)

// How the bytes of breadcrumbNav.qss become the bar's style sheet: UTF-8 when they are valid
// UTF-8, Latin-1 byte for byte otherwise, up to the first zero byte either way; no style sheet
// at all when there is no file to read.
class tst_StyleSheetText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every data row, not once per test function, so no row sees the
    // file or directory another row left behind.
    void init();
    void cleanup();

    void fileBecomesText_data();
    void fileBecomesText();
    void emptyFileSetsAnEmptyStyleSheet();
    void fontFamilyReachesTheLevels_data();
    void fontFamilyReachesTheLevels();

private:
    std::unique_ptr<InstallationTree> m_tree;
};

void tst_StyleSheetText::init()
{
    m_tree = std::make_unique<InstallationTree>();
    // A failed check in init() makes Qt Test skip the test function for that row, so the tests can
    // use m_tree without checking it.
    QVERIFY(m_tree->isValid());
}

void tst_StyleSheetText::cleanup()
{
    m_tree.reset();
}

// The input bytes are mostly spelled as escapes, so what lands on disk does not hang on the
// compiler's character set.
void tst_StyleSheetText::fileBecomesText_data()
{
    QTest::addColumn<StyleFile>("styleFile");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QString>("styleSheet"); // null for no style sheet at all

    QTest::newRow("missing file gives no style sheet")
            << StyleFile::Missing << QByteArray() << QString();
    QTest::newRow("directory in the file's place gives no style sheet")
            << StyleFile::Directory << QByteArray() << QString();
    QTest::newRow("empty file gives an empty style sheet")
            << StyleFile::Written << QByteArray() << QStringLiteral("");
    QTest::newRow("plain style text is taken as it is")
            << StyleFile::Written << QByteArray("QToolButton { color: red; }")
            << QStringLiteral("QToolButton { color: red; }");
    QTest::newRow("line ends are not translated")
            << StyleFile::Written << QByteArray("QMenu {}\r\nQPushButton {}\n")
            << QStringLiteral("QMenu {}\r\nQPushButton {}\n");
    // The explicit length is needed: without it QByteArray would stop at the zero byte and the row
    // would test nothing but "QMenu {}".
    QTest::newRow("zero byte ends the text")
            << StyleFile::Written << QByteArray("QMenu {}\0QPushButton {}", 24)
            << QStringLiteral("QMenu {}");
    QTest::newRow("zero byte first gives an empty style sheet")
            << StyleFile::Written << QByteArray("\0QMenu {}", 9) << QStringLiteral("");
    QTest::newRow("UTF-8 sequence becomes its character")
            << StyleFile::Written << QByteArray("/* \xc3\xa9 */")
            << QString::fromUtf16(u"/* \u00e9 */");
    QTest::newRow("bytes 0x80 and 0xff, not UTF-8, are Latin-1 characters")
            << StyleFile::Written << QByteArray("/*\x80\xff*/")
            << QString::fromUtf16(u"/*\u0080\u00ff*/");
    QTest::newRow("Chinese font family in UTF-8")
            << StyleFile::Written
            << QByteArray(
                       "QToolButton { font-family: \"\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb"
                       "\x91\"; }")
            << QString::fromUtf16(u"QToolButton { font-family: \"微软雅黑\"; }");
    QTest::newRow("Japanese font family in UTF-8")
            << StyleFile::Written
            << QByteArray("QMenu { font-family: "
                          "\"\xe3\x83\xa1\xe3\x82\xa4\xe3\x83\xaa\xe3\x82\xaa\"; }")
            << QString::fromUtf16(u"QMenu { font-family: \"メイリオ\"; }");
    QTest::newRow("accented font family in UTF-8")
            << StyleFile::Written
            << QByteArray("QMenu { font-family: \"Fran\xc3\xa7oise \xc3\x89l\xc3\xa9gante\"; }")
            << QString::fromUtf16(u"QMenu { font-family: \"Françoise Élégante\"; }");
    QTest::newRow("character beyond the basic plane in UTF-8")
            << StyleFile::Written << QByteArray("/* \xf0\x9d\x84\x9e */")
            << QString::fromUtf16(u"/* 𝄞 */");
    QTest::newRow("byte-order mark goes")
            << StyleFile::Written << QByteArray("\xef\xbb\xbfQMenu {}")
            << QStringLiteral("QMenu {}");
    // The 0xff after the zero byte must not count when the encoding is chosen. Were the whole file
    // judged, it would be invalid UTF-8 and the two bytes c3 a9 would come out as two Latin-1
    // characters instead of one é.
    QTest::newRow("UTF-8 up to a zero byte, whatever follows it")
            << StyleFile::Written << QByteArray("/* \xc3\xa9 */\0\xff", 10)
            << QString::fromUtf16(u"/* é */");
    QTest::newRow("Latin-1 accents are not UTF-8, so Latin-1")
            << StyleFile::Written << QByteArray("QMenu { font-family: \"\xc9l\xe9gante\"; }")
            << QString::fromUtf16(u"QMenu { font-family: \"Élégante\"; }");
    QTest::newRow("one invalid byte makes the whole file Latin-1")
            << StyleFile::Written << QByteArray("/* \xc3\xa9 */ /* \xff */")
            << QString::fromUtf16(u"/* \u00c3\u00a9 */ /* \u00ff */");
    // e5 be are the first two bytes of a three-byte sequence, such as e5 be ae in the Chinese row
    // above.
    QTest::newRow("sequence cut short at the end is Latin-1")
            << StyleFile::Written << QByteArray("/* */ \xe5\xbe")
            << QString::fromUtf16(u"/* */ \u00e5\u00be");
    // c0 af would spell "/" (0x2f) in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong sequence is Latin-1")
            << StyleFile::Written << QByteArray("/* \xc0\xaf */")
            << QString::fromUtf16(u"/* \u00c0\u00af */");
    // ed a0 80 would decode to U+D800, half of a surrogate pair and no character by itself.
    QTest::newRow("encoded surrogate is Latin-1")
            << StyleFile::Written << QByteArray("/* \xed\xa0\x80 */")
            << QString::fromUtf16(u"/* \u00ed\u00a0\u0080 */");
}

void tst_StyleSheetText::fileBecomesText()
{
    QFETCH(StyleFile, styleFile);
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, styleSheet);
    // Missing needs no step here. QVERIFY expands to a single statement, so the else still belongs
    // to this if without braces.
    if (styleFile == StyleFile::Written)
        QVERIFY(m_tree->writeStyleSheet(fileBytes));
    else if (styleFile == StyleFile::Directory)
        QVERIFY(QDir().mkpath(m_tree->styleSheetPath()));

    const CBreadcrumbNavWidget bar(false, nullptr);

    QCOMPARE(bar.styleSheet(), styleSheet);
    // QCOMPARE takes a null string for an empty one.
    QCOMPARE(bar.styleSheet().isNull(), styleSheet.isNull());
    QCOMPARE(bar.layout()->count(), 9); // four levels, four separators and the spacer
}

// QString's comparison takes a null string for an empty one; a host asking isNull() does not.
void tst_StyleSheetText::emptyFileSetsAnEmptyStyleSheet()
{
    QVERIFY(m_tree->writeStyleSheet(QByteArray()));

    const CBreadcrumbNavWidget bar(false, nullptr);

    QVERIFY(bar.styleSheet().isEmpty());
    QVERIFY(!bar.styleSheet().isNull());
}

void tst_StyleSheetText::fontFamilyReachesTheLevels_data()
{
    QTest::addColumn<QString>("family");

    QTest::newRow("Chinese") << QString::fromUtf16(u"微软雅黑");
    QTest::newRow("Japanese") << QString::fromUtf16(u"メイリオ");
    QTest::newRow("accented") << QString::fromUtf16(u"Françoise Élégante");
}

// Qt keeps the family a style sheet asks for, installed or not.
void tst_StyleSheetText::fontFamilyReachesTheLevels()
{
    QFETCH(QString, family);
    QVERIFY(m_tree->writeStyleSheet(
            QStringLiteral("QToolButton { font-family: \"%1\"; }").arg(family).toUtf8()));

    const CBreadcrumbNavWidget bar(false, nullptr);
    // One level stands for the rest, as the rule selects by type, QToolButton.
    auto *button = bar.findChild<QToolButton *>(QStringLiteral("button_1"));
    // The bar is never shown, and Qt applies a style sheet's font only when a widget is polished;
    // without this call font() could still give the default family.
    button->ensurePolished();

    // Fails if the file is decoded wrongly: UTF-8 read as Latin-1 would turn the ç of "Françoise"
    // into "Ã§".
    QCOMPARE(button->font().family(), family);
}

// Provides main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_StyleSheetText)
#include "tst_StyleSheetText.moc"
