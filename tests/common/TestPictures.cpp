// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "TestPictures.h"

#include <zlib.h>

// Builds picture bytes in memory, with no image library: svg() wraps text in a root element,
// pngHeader() writes sizes big-endian by hand, and inflatingSvg() splits an svg() document around
// repeated blanks that gzipped() feeds to zlib part by part.
QByteArray TestPictures::svg(const QByteArray &attributes, const QByteArray &content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            + attributes + ">" + content + "</svg>";
}

QByteArray TestPictures::pngHeader(quint32 width, quint32 height)
{
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xff));
    bytes.append("\x08\x06\0\0\0", 5);
    return bytes;
}

QByteArray TestPictures::gzipped(const QList<QPair<QByteArray, int>> &parts)
{
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray compressed;
    char chunk[64 * 1024];
    const auto deflateAll = [&](const QByteArray &text, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
        stream.avail_in = uInt(text.size());
        // A completely filled chunk may mean that output is still waiting, so deflate runs until
        // it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            compressed.append(chunk, int(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (const auto &part : parts)
        for (int i = 0; i < part.second; ++i)
            deflateAll(part.first, Z_NO_FLUSH);
    deflateAll(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    return compressed;
}

QByteArray TestPictures::gzipped(const QByteArray &text)
{
    return gzipped({{text, 1}});
}

QByteArray TestPictures::inflatingSvg(int mebibytes)
{
    // The closing tag gives way to a comment's start; the last part closes both.
    return gzipped({{svg("width='16' height='16'").replace("</svg>", "<!--"), 1},
                    {QByteArray(1024 * 1024, ' '), mebibytes},
                    {"--></svg>", 1}});
}
