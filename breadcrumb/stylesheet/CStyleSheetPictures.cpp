// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetPictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QXmlStreamReader>

#include <optional>
#include <zlib.h>

namespace {

using Verdict = CStyleSheetPictures::Verdict;

constexpr qint64 kBytesPerPixel = 4;
// A picture inside a picture (an SVG's data: image) is itself judged; each is smaller than the
// one that holds it, and this stops a chain of them early.
constexpr int kMostNestedPictures = 8;
// Enough for the header of a raster picture, a JPEG picture's usual leading segments included.
constexpr qint64 kRasterHeaderBytes = qint64(64) * 1024;

Verdict verdictOn(const QByteArray &bytes, CStyleSheetPictures::Use use, int depth);

bool isOverBound(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width * height > CStyleSheetPictures::kBound / kBytesPerPixel;
}

quint32 bigEndian(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

quint32 littleEndian(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The size that a raster picture's header declares, for the kinds Qt reads itself; nothing for
// any other bytes.
std::optional<QSize> rasterSize(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24)
        return QSize(int(qMin(bigEndian(bytes, 16, 4), 0x7fffffffu)),
                     int(qMin(bigEndian(bytes, 20, 4), 0x7fffffffu)));
    if ((bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) && bytes.size() >= 10)
        return QSize(int(littleEndian(bytes, 6, 2)), int(littleEndian(bytes, 8, 2)));
    if (bytes.startsWith("BM") && bytes.size() >= 26) {
        const qint32 width = qint32(littleEndian(bytes, 18, 4));
        const qint32 height = qint32(littleEndian(bytes, 22, 4));
        return QSize(int(qAbs(qint64(width)) & 0x7fffffff), int(qAbs(qint64(height)) & 0x7fffffff));
    }
    if (bytes.startsWith("\xff\xd8")) {
        // The segments up to the first frame header, which holds the size.
        int at = 2;
        while (at + 9 <= bytes.size() && quint8(bytes.at(at)) == 0xff) {
            const quint8 marker = quint8(bytes.at(at + 1));
            const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8
                    && marker != 0xcc;
            if (frame)
                return QSize(int(bigEndian(bytes, at + 7, 2)), int(bigEndian(bytes, at + 5, 2)));
            at += 2 + int(bigEndian(bytes, at + 2, 2));
        }
    }
    return std::nullopt;
}

// The text of a gzip stream, or nothing when it inflates to more than the bound or is broken.
std::optional<QByteArray> inflated(const QByteArray &compressed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray text;
    char chunk[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, int(sizeof chunk - stream.avail_out));
        if (text.size() > CStyleSheetPictures::kBound) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    return text;
}

// A length of SVG in pixels as Qt's SVG reader converts it; -1 for a share of the view box or a
// length that does not read.
double svgLength(const QString &text, double whole)
{
    static const QRegularExpression length(QStringLiteral(
            "^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*([a-z%]*)\\s*$"));
    const QRegularExpressionMatch match = length.match(text);
    if (!match.hasMatch())
        return -1;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit.isEmpty() || unit == QLatin1String("px"))
        return value;
    if (unit == QLatin1String("%"))
        return whole * value / 100;
    if (unit == QLatin1String("pt"))
        return value * 1.25;
    if (unit == QLatin1String("pc"))
        return value * 15;
    if (unit == QLatin1String("mm"))
        return value * 3.543307;
    if (unit == QLatin1String("cm"))
        return value * 35.43307;
    if (unit == QLatin1String("in"))
        return value * 90;
    if (unit == QLatin1String("em") || unit == QLatin1String("ex"))
        return value * 16;
    return -1;
}

// Whether the size that an SVG picture's root declares, or failing that its view box, is over
// the bound once Qt draws it at that size.
bool isSvgOverBound(const QXmlStreamAttributes &attributes)
{
    const QStringList viewBox
            = attributes.value(QLatin1String("viewBox"))
                      .toString()
                      .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    const double boxWidth = viewBox.size() == 4 ? viewBox.at(2).toDouble() : 0;
    const double boxHeight = viewBox.size() == 4 ? viewBox.at(3).toDouble() : 0;
    double width = svgLength(attributes.value(QLatin1String("width")).toString(), boxWidth);
    double height = svgLength(attributes.value(QLatin1String("height")).toString(), boxHeight);
    if (width < 0)
        width = boxWidth;
    if (height < 0)
        height = boxHeight;
    if (!(width < 1e12) || !(height < 1e12))
        return true;
    return isOverBound(qint64(width), qint64(height));
}

// The picture that a data: reference carries, or nothing when it carries none.
std::optional<QByteArray> dataPicture(const QString &reference)
{
    const int comma = reference.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QString header = reference.left(comma);
    const QByteArray payload = reference.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// An SVG picture's verdict: every reference an element makes is to a part of the picture
// itself ("#id") or to a picture carried inside it (data:), which is judged in turn. Qt's SVG
// reader stops at the first error of the XML; so does this reading.
Verdict svgVerdict(const QByteArray &text, CStyleSheetPictures::Use use, int depth)
{
    QXmlStreamReader xml(text);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (root && use == CStyleSheetPictures::Use::Pixmap && isSvgOverBound(attributes))
            return Verdict::OverBound;
        root = false;
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.name() != QLatin1String("href"))
                continue;
            const QString reference = attribute.value().toString().trimmed();
            if (reference.startsWith(QLatin1Char('#')))
                continue;
            if (!reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                return Verdict::NamesOtherFiles;
            const std::optional<QByteArray> picture = dataPicture(reference);
            if (!picture)
                continue;
            if (depth >= kMostNestedPictures)
                return Verdict::OverBound;
            // A picture inside is drawn as a pixmap of its own.
            const Verdict inner = verdictOn(*picture, CStyleSheetPictures::Use::Pixmap, depth + 1);
            if (inner != Verdict::Loadable)
                return inner;
        }
    }
    return Verdict::Loadable;
}

// Whatever the name of a file says, Qt reads a picture by what its bytes hold when the reader
// that its name suggests cannot read it; so every picture is judged as a raster picture, and as
// SVG when it is XML.
Verdict verdictOn(const QByteArray &bytes, CStyleSheetPictures::Use use, int depth)
{
    if (const std::optional<QSize> size = rasterSize(bytes))
        return isOverBound(size->width(), size->height()) ? Verdict::OverBound : Verdict::Loadable;
    if (bytes.startsWith("\x1f\x8b")) {
        const std::optional<QByteArray> text = inflated(bytes);
        return text ? svgVerdict(*text, use, depth) : Verdict::OverBound;
    }
    if (bytes.size() > CStyleSheetPictures::kBound)
        return Verdict::OverBound;
    return svgVerdict(bytes, use, depth);
}

} // namespace

CStyleSheetPictures::Verdict CStyleSheetPictures::verdict(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::Loadable;
    // A raster picture's header tells its size; anything else is read whole, and one over the
    // bound is over it whatever it holds.
    QByteArray bytes = file.read(kRasterHeaderBytes);
    if (!rasterSize(bytes)) {
        if (file.size() > kBound)
            return Verdict::OverBound;
        bytes += file.readAll();
    }
    return verdictOnBytes(bytes);
}

CStyleSheetPictures::Verdict CStyleSheetPictures::verdictOnBytes(const QByteArray &bytes, Use use)
{
    return verdictOn(bytes, use, 0);
}
