// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CSeparatorMirror.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

CSeparatorMirror *CSeparatorMirror::instance()
{
    static CSeparatorMirror mirror;
    return &mirror;
}

void CSeparatorMirror::watchSeparator(QPushButton *separator)
{
    separator->installEventFilter(instance());
}

bool CSeparatorMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *separator = static_cast<QPushButton *>(watched);
    if (!separator->isRightToLeft())
        return false;
    paintMirrored(separator);
    return true;
}

// Draws the push button as QPushButton::paintEvent does, laid out left to right, through a
// painter that mirrors it. A separator has no text, icon or menu of its own.
void CSeparatorMirror::paintMirrored(QPushButton *separator)
{
    QStyleOptionButton option;
    option.initFrom(separator);
    option.direction = Qt::LeftToRight;
    option.features = separator->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    if (separator->isDown())
        option.state |= QStyle::State_Sunken;
    else if (!separator->isFlat())
        option.state |= QStyle::State_Raised;
    QPainter painter(separator);
    painter.translate(separator->width(), 0);
    painter.scale(-1, 1);
    separator->style()->drawControl(QStyle::CE_PushButton, &option, &painter, separator);
}
