// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// Shows one graph, scaled to fit while keeping its proportions. A graph that cannot be shown
// leaves a message in its place instead.
class GraphView final : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);
    ~GraphView() override;

    // Loads the picture file (SVG, or any image format Qt reads), read as the bar reads the
    // installation's files: regular files only, within the bar's size limit; a picture that
    // names other files or decodes or inflates beyond the bar's picture bound is refused. On
    // failure the view shows why and the result is false.
    bool showGraph(const QString &filePath);
    void showMessage(const QString &message);

    bool hasGraph() const;
    QString message() const { return m_message; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clear();
    bool isSafePicture(const QString &filePath, const QByteArray &bytes);
    bool loadSvg(const QString &filePath, const QByteArray &bytes);
    bool loadImage(const QString &filePath, const QByteArray &bytes);
    QRectF fittedRect(const QSizeF &graphSize) const;
    void paintMessage(QPainter &painter);

    QSvgRenderer *m_svg = nullptr;
    QImage m_image;
    QString m_message;
};
