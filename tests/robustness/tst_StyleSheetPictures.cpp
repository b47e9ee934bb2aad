// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "NavigationFixture.h"
#include "TestPictures.h"
#include "Watchdog.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Long enough for a slow machine under valgrind, short against CTest's own timeout.
constexpr unsigned kDeadlineSeconds = 90;

QByteArray image(const QByteArray &reference)
{
    return "<image width=\"4\" height=\"4\" xlink:href=\"" + reference + "\"/>";
}

} // namespace

// Pictures that the style sheet names and that Qt must not load: an SVG picture that includes
// itself (Qt's SVG reader recurses until the stack overflows), one that names a FIFO (it blocks)
// or any other file (drawn from outside the installation), and pictures that decode or inflate
// to more than Qt 6's image allocation limit. The bar leaves their url()s out of the sheet and
// keeps every picture that Qt loads safely.
class tst_StyleSheetPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unsafePicturesAreLeftOut_data();
    void unsafePicturesAreLeftOut();

private:
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_StyleSheetPictures::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    QVERIFY(m_fixture->isValid());
    const QByteArray fifo = QFile::encodeName(m_fixture->tree().root() + QStringLiteral("/fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QVERIFY(m_fixture->tree().writeFile(QStringLiteral("other.png"),
                                        TestPictures::pngHeader(4, 4)));
}

void tst_StyleSheetPictures::cleanup()
{
    m_fixture.reset();
}

void tst_StyleSheetPictures::unsafePicturesAreLeftOut_data()
{
    QTest::addColumn<QString>("fileName"); // below the root, which <root> stands for
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("kept");

    const QByteArray small("width=\"16\" height=\"16\"");
    QTest::newRow("SVG that includes itself")
            << "self.svg" << TestPictures::svg(small, image("<root>/self.svg")) << false;
    QTest::newRow("SVG that names a FIFO")
            << "fifo.svg" << TestPictures::svg(small, image("<root>/fifo")) << false;
    QTest::newRow("SVG that names another file")
            << "other.svg" << TestPictures::svg(small, image("other.png")) << false;
    QTest::newRow("SVG with a picture inside that names another file")
            << "nested.svg"
            << TestPictures::svg(
                       small,
                       image("data:image/svg+xml;base64,"
                             + TestPictures::svg(small, image("file:///etc/passwd")).toBase64()))
            << false;
    QTest::newRow("SVG of 6000 x 6000 px")
            << "large.svg" << TestPictures::svg("width=\"6000\" height=\"6000\"") << false;
    QTest::newRow("SVG whose view box is 20000 x 20000")
            << "box.svg" << TestPictures::svg("viewBox=\"0 0 20000 20000\"") << false;
    QTest::newRow("PNG header declaring 20000 x 20000")
            << "large.png" << TestPictures::pngHeader(20000, 20000) << false;
    QTest::newRow("compressed SVG that inflates beyond the bound")
            << "bomb.svgz" << TestPictures::inflatingSvg(129) << false;
    QTest::newRow("SVG drawn from its own parts and a picture inside")
            << "fine.svg"
            << TestPictures::svg(small,
                                 "<defs><rect id=\"r\" width=\"4\" height=\"4\"/></defs><use "
                                 "xlink:href=\"#r\"/>"
                                         + image("data:image/png;base64,"
                                                 + TestPictures::pngHeader(4, 4).toBase64()))
            << true;
    QTest::newRow("compressed SVG of a sound size")
            << "fine.svgz" << TestPictures::gzipped(TestPictures::svg("width=\"64\" height=\"64\""))
            << true;
    QTest::newRow("PNG header of 16 x 16")
            << "small.png" << TestPictures::pngHeader(16, 16) << true;
}

void tst_StyleSheetPictures::unsafePicturesAreLeftOut()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, picture);
    QFETCH(bool, kept);
    const QString root = m_fixture->tree().root();
    QVERIFY(m_fixture->tree().writeFile(fileName,
                                        picture.replace("<root>", QFile::encodeName(root))));
    const QString url = QStringLiteral("url(%1/%2)").arg(root, fileName);
    const QString sheet
            = QStringLiteral("QToolButton { border-image: %1 4; } QMenu { image: %1; }").arg(url);
    QVERIFY(m_fixture->tree().writeStyleSheet(sheet.toUtf8()));

    const Watchdog watchdog(kDeadlineSeconds, "a bar whose style sheet names a hazardous picture");
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    bar.grab();
    QCOMPARE(probe.shownLevels(), (QStringList{"Station", "Power", "Substations", "South"}));
    QCOMPARE(bar.styleSheet(),
             kept ? sheet : QStringLiteral("QToolButton { border-image:  4; } QMenu { image: ; }"));
}

QTEST_MAIN(tst_StyleSheetPictures)
#include "tst_StyleSheetPictures.moc"
