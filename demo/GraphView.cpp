// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "GraphView.h"

#include "CNavInfoManage.h"
#include "CStyleSheetPictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Displays one picture file, either drawn by an SVG renderer or decoded into an image, or a
// message when there is no picture to show. Loading first clears the previous content, then reads
// the bytes, has them judged, and passes those same bytes to the loader the file suffix selects.
// Painting works only from the stored renderer, image or message, so each change of content must
// end in a repaint request.
constexpr int Margin = 12;

bool isSvgFile(const QString &filePath)
{
    // Only the part after the last dot counts: "plan.SVGZ" gives "svgz", while "plan.svg.gz" gives
    // "gz" and goes to the image loader.
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

} // namespace

GraphView::GraphView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("graphView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf9));
    setPalette(palette);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

// The renderer is a child of this widget, so Qt's parent-child ownership deletes it.
GraphView::~GraphView() = default;

bool GraphView::showGraph(const QString &filePath)
{
    // Clearing first means that a failed load leaves no earlier graph behind for hasGraph() to
    // report.
    clear();

    const QFileInfo info(filePath);
    const std::optional<QByteArray> bytes = CNavInfoManage::readInstallationFile(filePath);
    bool shown = false;
    if (!info.exists())
        m_message = tr("The graph file %1 does not exist.").arg(filePath);
    else if (!bytes)
        m_message = tr("The graph file %1 cannot be read.").arg(filePath);
    else if (isSafePicture(filePath, *bytes))
        shown = isSvgFile(filePath) ? loadSvg(filePath, *bytes) : loadImage(filePath, *bytes);
    update();
    return shown;
}

void GraphView::showMessage(const QString &message)
{
    clear();
    m_message = message;
    update();
}

bool GraphView::hasGraph() const
{
    return m_svg || !m_image.isNull();
}

QSize GraphView::sizeHint() const
{
    return QSize(800, 500);
}

void GraphView::clear()
{
    // Without this delete, each replaced renderer would live on as a child until the view itself
    // goes.
    delete m_svg;
    m_svg = nullptr;
    m_image = QImage();
    m_message.clear();
}

// The demo's graphs follow the rules of the bar's style-sheet pictures: Qt's SVG reader loads the
// files that an SVG names while it parses it (a FIFO there blocks, the graph itself recurses
// without end), and a small file may inflate or decode to gigabytes.
bool GraphView::isSafePicture(const QString &filePath, const QByteArray &bytes)
{
    switch (CStyleSheetPictures::verdictOnBytes(bytes, CStyleSheetPictures::Use::Drawing)) {
    case CStyleSheetPictures::Verdict::Loadable:
        return true;
    case CStyleSheetPictures::Verdict::NamesOtherFiles:
        m_message = tr("The graph file %1 names other files, which the demo does not load.")
                            .arg(filePath);
        return false;
    case CStyleSheetPictures::Verdict::OverBound:
        m_message = tr("The graph file %1 decodes or inflates to more than %2 MiB.")
                            .arg(filePath)
                            .arg(CStyleSheetPictures::kBoundMebibytes);
        return false;
    }
    // A verdict that matches no case counts as a refusal.
    return false;
}

bool GraphView::loadSvg(const QString &filePath, const QByteArray &bytes)
{
    // The renderer reaches m_svg only once it has proved usable. An empty view box is rejected
    // too, as it gives fittedRect() no proportions to scale.
    auto *svg = new QSvgRenderer(this);
    // Qt Svg unpacks gzip-compressed bytes (.svgz) itself.
    if (svg->load(bytes) && svg->isValid() && !svg->viewBoxF().isEmpty()) {
        m_svg = svg;
        return true;
    }
    delete svg;
    m_message = tr("The graph file %1 is not a drawing that can be displayed.").arg(filePath);
    return false;
}

bool GraphView::loadImage(const QString &filePath, const QByteArray &bytes)
{
    // Decodes the bytes already judged instead of opening the path again, where the content could
    // have changed.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, QFileInfo(filePath).suffix().toLower().toLatin1());
    m_image = reader.read();
    if (!m_image.isNull())
        return true;
    // Passing both texts in one arg() call keeps a "%2" inside the file name from being replaced.
    m_message
            = tr("The graph file %1 cannot be displayed: %2.").arg(filePath, reader.errorString());
    return false;
}

QRectF GraphView::fittedRect(const QSizeF &graphSize) const
{
    const QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // In an 800x500 view the area is 776x476, so a 1000x500 graph becomes 776x388 and, once
    // centred, starts at (12, 56).
    const QSizeF size = graphSize.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(area.center());
    return target;
}

void GraphView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_message.isEmpty())
        paintMessage(painter);
    else if (m_svg)
        m_svg->render(&painter, fittedRect(m_svg->viewBoxF().size()));
    else if (!m_image.isNull())
        painter.drawImage(fittedRect(m_image.size()), m_image);
}

void GraphView::paintMessage(QPainter &painter)
{
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    painter.setFont(font);
    painter.setPen(QColor(0x5b, 0x67, 0x78));
    const QRect area = rect().adjusted(4 * Margin, 4 * Margin, -4 * Margin, -4 * Margin);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_message);
}
