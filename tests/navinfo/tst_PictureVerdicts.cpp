// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetPictures.h"
#include "TestPictures.h"

#include <QtTest>

namespace {

using Verdict = CStyleSheetPictures::Verdict;
using Use = CStyleSheetPictures::Use;

// Writes the low `count` bytes with the highest first: bigEndian(5792, 4) gives 00 00 16 a0.
// Higher bytes are dropped without notice, and count must not exceed 4, since shifting a 32-bit
// value by 32 or more is undefined.
QByteArray bigEndian(quint32 value, int count)
{
    QByteArray bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// Same rules as bigEndian with the lowest byte first: littleEndian(640, 2) gives 80 02.
QByteArray littleEndian(quint32 value, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// Just the start of a PNG up to the end of its header fields, 29 bytes without checksum or pixel
// data. A verdict on it can rest on nothing but the declared size, and tests for huge pictures
// stay tiny.
QByteArray png(quint32 width, quint32 height)
{
    // The explicit lengths matter: the literals contain NUL bytes, and a QByteArray built without
    // a length would end at the first of them.
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian(width, 4)
            + bigEndian(height, 4) + QByteArray("\x08\x06\0\0\0", 5);
}

// Width and height have two bytes each, so 65535 is the largest side this helper can write.
QByteArray gif(quint32 width, quint32 height)
{
    return "GIF89a" + littleEndian(width, 2) + littleEndian(height, 2) + QByteArray(3, '\0');
}

// The sides are signed. The cast to quint32 keeps the two's complement bits, so a height of -20000
// is written as the bytes of 0xffffb1e0.
QByteArray bmp(qint32 width, qint32 height)
{
    return "BM" + QByteArray(16, '\0') + littleEndian(quint32(width), 4)
            + littleEndian(quint32(height), 4) + QByteArray(8, '\0');
}

// A JPEG start, an application segment of `padding` bytes, then a baseline frame header.
QByteArray jpeg(quint32 width, quint32 height, int padding = 16)
{
    // The segment's length field counts its own two bytes, hence padding + 2: 16 bytes of padding
    // are announced as 18. The field has two bytes, so padding may be at most 65533. In the frame
    // header the height comes before the width.
    return QByteArray("\xff\xd8\xff\xe0", 4) + bigEndian(quint32(padding + 2), 2)
            + QByteArray(padding, 'x') + QByteArray("\xff\xc0\0\x11\x08", 5) + bigEndian(height, 2)
            + bigEndian(width, 2) + QByteArray(10, '\0');
}

} // namespace

// Needed so that these enums can be columns and QFETCH variables. The macro specialises a template
// of Qt and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CStyleSheetPictures::Use)
Q_DECLARE_METATYPE(CStyleSheetPictures::Verdict)

// Which pictures Qt may load: what a picture declares decodes to at most 128 MiB (four bytes a
// pixel), a compressed SVG inflates to at most that, and an SVG names no file but its own parts
// and the pictures it carries, which are judged in turn.
class tst_PictureVerdicts : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
};

void tst_PictureVerdicts::verdicts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Use>("use");
    QTest::addColumn<Verdict>("verdict");

    // The use decides about one thing in these rows: whether the size an SVG declares for itself
    // counts. It does for a pixmap and does not for a drawing; the other rules hold for both.
    const Use pixmap = Use::Pixmap;
    const Use drawing = Use::Drawing;
    // 5792 x 5792 x 4 bytes is just below 128 MiB, 5793 x 5793 x 4 just above.
    QTest::newRow("PNG at the bound") << png(5792, 5792) << pixmap << Verdict::Loadable;
    QTest::newRow("PNG over the bound") << png(5793, 5793) << pixmap << Verdict::OverBound;
    // The product is 17179869176 bytes. Computed in signed 32 bits it would wrap to -8 and seem to
    // lie below the bound.
    QTest::newRow("PNG of 2^31 - 1 x 2") << png(0x7fffffff, 2) << pixmap << Verdict::OverBound;
    // A PNG has pixels to decode whatever it is used for, so the drawing use brings no exemption
    // here.
    QTest::newRow("PNG over the bound, also as a drawing")
            << png(20000, 20000) << drawing << Verdict::OverBound;
    QTest::newRow("GIF of 65535 x 65535") << gif(65535, 65535) << pixmap << Verdict::OverBound;
    QTest::newRow("GIF of 640 x 480") << gif(640, 480) << pixmap << Verdict::Loadable;
    // The height counts by its magnitude: 20000 x 20000 x 4 is 1.6 billion bytes. Taken with its
    // sign, the product would be negative and pass.
    QTest::newRow("BMP drawn bottom-up, 20000 x -20000")
            << bmp(20000, -20000) << pixmap << Verdict::OverBound;
    QTest::newRow("BMP of 100 x 100") << bmp(100, 100) << pixmap << Verdict::Loadable;
    QTest::newRow("JPEG of 30000 x 30000") << jpeg(30000, 30000) << pixmap << Verdict::OverBound;
    // The frame header starts 65006 bytes into the file, so the segment has to be stepped over by
    // its length. Looking at a short stretch at the start would miss the size.
    QTest::newRow("JPEG whose frame follows 65 kB of segments")
            << jpeg(30000, 30000, 65000) << pixmap << Verdict::OverBound;
    QTest::newRow("JPEG of 800 x 600") << jpeg(800, 600) << pixmap << Verdict::Loadable;
    QTest::newRow("SVG declaring 20000 x 20000")
            << TestPictures::svg("width='20000' height='20000'") << pixmap << Verdict::OverBound;
    // The same bytes as in the row above, with the other use and the other verdict.
    QTest::newRow("SVG declaring 20000 x 20000, drawn as vectors")
            << TestPictures::svg("width='20000' height='20000'") << drawing << Verdict::Loadable;
    // The unit has to count: at 96 dots per inch 200 cm are about 7559 pixels, roughly 228 million
    // bytes in all. Read as 200 pixels, the picture would pass.
    QTest::newRow("SVG in centimetres over the bound")
            << TestPictures::svg("width='200cm' height='200cm'") << pixmap << Verdict::OverBound;
    // Without width and height the view box gives the size. Its numbers are separated by commas
    // here and by spaces in the next row.
    QTest::newRow("SVG whose view box is over the bound")
            << TestPictures::svg("viewBox='0,0,20000,20000'") << pixmap << Verdict::OverBound;
    // Ten per cent of 20000 is 2000, and 2000 x 2000 x 4 is 16 million bytes, well below the bound
    // although the view box alone would exceed it.
    QTest::newRow("SVG at a share of its view box")
            << TestPictures::svg("width='10%' height='10%' viewBox='0 0 20000 20000'") << pixmap
            << Verdict::Loadable;
    // 1e300 fits no integer type, and its square overflows a double. The verdict still has to come
    // out as over the bound.
    QTest::newRow("SVG of an absurd size")
            << TestPictures::svg("width='1e300' height='1e300'") << pixmap << Verdict::OverBound;
    // The size is harmless and the use is a drawing, so the reference alone decides.
    QTest::newRow("SVG naming a file")
            << TestPictures::svg("width='4' height='4'", "<image xlink:href='/etc/hostname'/>")
            << drawing << Verdict::NamesOtherFiles;
    QTest::newRow("SVG naming a file with href of SVG 2")
            << TestPictures::svg("width='4' height='4'", "<use href='other.svg#a'/>") << pixmap
            << Verdict::NamesOtherFiles;
    // The leading space in the address and the surrounding group element must not hide the
    // reference.
    QTest::newRow("SVG naming a file by a file URL")
            << TestPictures::svg("", "<g><image xlink:href=' file:///tmp/x.png'/></g>") << pixmap
            << Verdict::NamesOtherFiles;
    QTest::newRow("SVG naming its own parts")
            << TestPictures::svg("width='4' height='4'", "<use xlink:href='#a'/>") << pixmap
            << Verdict::Loadable;
    QTest::newRow("SVG carrying a small PNG") << TestPictures::svg(
            "", "<image xlink:href='data:image/png;base64," + png(4, 4).toBase64() + "'/>")
                                              << pixmap << Verdict::Loadable;
    // A drawing frees the SVG from its own size limit but not the pixels it carries: 9000 x 9000 x
    // 4 is 324 million bytes.
    QTest::newRow("SVG carrying a PNG over the bound, drawn as vectors") << TestPictures::svg(
            "", "<image xlink:href='data:image/png;base64," + png(9000, 9000).toBase64() + "'/>")
                                                                         << drawing
                                                                         << Verdict::OverBound;
    // Percent-encoding keeps the quotes and angle brackets of the inner SVG from ending the outer
    // attribute. The inner verdict becomes that of the whole picture.
    QTest::newRow("SVG carrying an SVG that names a file") << TestPictures::svg(
            "",
            "<image xlink:href='data:image/svg+xml,"
                    + TestPictures::svg("", "<image xlink:href=\"x.png\"/>").toPercentEncoding()
                    + "'/>") << pixmap << Verdict::NamesOtherFiles;
    QTest::newRow("compressed SVG naming a file")
            << TestPictures::gzipped(TestPictures::svg("", "<image xlink:href='x.png'/>")) << pixmap
            << Verdict::NamesOtherFiles;
    // The limit on inflating holds for drawings too. This row and the next lie one step to either
    // side of 128.
    QTest::newRow("compressed SVG inflating beyond the bound")
            << TestPictures::inflatingSvg(129) << drawing << Verdict::OverBound;
    QTest::newRow("compressed SVG inflating to 127 MiB")
            << TestPictures::inflatingSvg(127) << pixmap << Verdict::Loadable;
    // The mismatched end tag stops the XML reader, so the image element behind it is not reached
    // and cannot count.
    QTest::newRow("SVG naming a file after an XML error, which Qt never reads")
            << TestPictures::svg("", "<g></h><image xlink:href='x.png'/>") << pixmap
            << Verdict::Loadable;
    // Bytes of no known format declare no size and name no file, so there is nothing to refuse;
    // the same goes for the empty file.
    QTest::newRow("no picture at all") << QByteArray("plain text") << pixmap << Verdict::Loadable;
    QTest::newRow("empty file") << QByteArray() << pixmap << Verdict::Loadable;
}

void tst_PictureVerdicts::verdicts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Use, use);
    QFETCH(Verdict, verdict);
    QCOMPARE(CStyleSheetPictures::verdictOnBytes(bytes, use), verdict);
}

QTEST_GUILESS_MAIN(tst_PictureVerdicts)
#include "tst_PictureVerdicts.moc"
