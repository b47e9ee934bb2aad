// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelFitter.h"

#include "CFittedLimits.h"
#include "CLevelName.h"
#include "CLevelRow.h"
#include "CToolButton.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLayout>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// How much of its name a shortened level keeps at the least: an outer level its ellipsis, the
// deepest, where the user is, a few characters.
constexpr int OuterLeastCharacters = 0;
constexpr int DeepestLeastCharacters = 4;

const QChar Ellipsis(0x2026);

// The width the level takes with its whole name, within its own limits.
int fullWidth(const CToolButton *level)
{
    return qBound(CFittedLimits::ownMinimum(level), level->sizeHint().width(),
                  CFittedLimits::ownMaximum(level));
}

int textWidth(const CToolButton *level)
{
    return level->fontMetrics().size(Qt::TextShowMnemonic, level->text()).width();
}

// What the style adds around the text: QToolButton's size hint is the text's width plus this.
int frameWidth(const CToolButton *level)
{
    return level->sizeHint().width() - textWidth(level);
}

// The narrowest width at which the level still shows `characters` characters and an ellipsis.
// QFontMetrics::elidedText measures the kept characters and the ellipsis apart, and keeps a
// character only while they take less than the room, not all of it.
int floorWidth(const CToolButton *level, int characters)
{
    const QString name = CLevelName::shownName(level);
    if (name.size() <= characters)
        return fullWidth(level);
    const QFontMetricsF metrics(level->font());
    const qreal kept = metrics.horizontalAdvance(name.left(characters))
            + metrics.horizontalAdvance(Ellipsis);
    const int width = frameWidth(level) + static_cast<int>(std::floor(kept)) + 1;
    return qBound(CFittedLimits::ownMinimum(level), width, fullWidth(level));
}

// The least width the level is given. Were the layout free to give less, it would shrink every
// level alike once the row is narrower than that, down to blank levels.
int leastWidth(const CLevelRow &row, int index)
{
    const bool deepest = index == row.shownLevels().size() - 1;
    return floorWidth(row.shownLevels().at(index),
                      deepest ? DeepestLeastCharacters : OuterLeastCharacters);
}

// What each level takes when none may be wider than `share`: its whole name if that needs less,
// its least width if that needs more.
int widthAtShare(int share, int least, int full)
{
    return qBound(least, share, full);
}

int rowWidthAtShare(int share, const QVector<int> &least, const QVector<int> &full)
{
    int width = 0;
    for (int index = 0; index < full.size(); ++index)
        width += widthAtShare(share, least.at(index), full.at(index));
    return width;
}

// The levels share the room equally: the widest share at which the row still fits is found, a
// level whose whole name needs less keeps just that, and the pixels left over from rounding go
// one each to the shortened levels, from the deepest on.
QVector<int> fittedWidths(const CLevelRow &row)
{
    const QVector<CToolButton *> &levels = row.shownLevels();
    if (levels.isEmpty())
        return {};
    QVector<int> least;
    QVector<int> full;
    for (int index = 0; index < levels.size(); ++index) {
        full.append(fullWidth(levels.at(index)));
        least.append(qMin(leastWidth(row, index), full.last()));
    }
    const int room = row.widthForLevels();
    int share = 0;
    int beyond = *std::max_element(full.cbegin(), full.cend()) + 1;
    while (beyond - share > 1) {
        const int middle = share + (beyond - share) / 2;
        if (rowWidthAtShare(middle, least, full) <= room)
            share = middle;
        else
            beyond = middle;
    }
    QVector<int> widths;
    for (int index = 0; index < levels.size(); ++index)
        widths.append(widthAtShare(share, least.at(index), full.at(index)));
    int leftOver = room - rowWidthAtShare(share, least, full);
    for (int index = levels.size() - 1; index >= 0 && leftOver > 0; --index) {
        if (widths.at(index) == share && widths.at(index) < full.at(index)) {
            ++widths[index];
            --leftOver;
        }
    }
    return widths;
}

} // namespace

CLevelFitter *CLevelFitter::instance()
{
    static CLevelFitter fitter;
    return &fitter;
}

void CLevelFitter::watchBar(QWidget *bar)
{
    bar->installEventFilter(instance());
}

void CLevelFitter::watchLevel(CToolButton *level)
{
    // A level never asks for less than its full name by itself (QToolButton's minimum size hint
    // is its size hint); an explicit minimum lets the row give it less, and fitLevels says how
    // much.
    CFittedLimits::set(level, 1, QWIDGETSIZE_MAX);
    level->installEventFilter(instance());
}

QString CLevelFitter::paintedText(const CToolButton *level)
{
    // Against the size hint, not the level's own limits: a level that a style sheet keeps
    // narrower than its name elides the name within that width.
    if (level->width() >= level->sizeHint().width())
        return level->text();
    return level->fontMetrics().elidedText(level->text(), Qt::ElideRight,
                                           level->width() - frameWidth(level),
                                           Qt::TextShowMnemonic);
}

bool CLevelFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *level = dynamic_cast<CToolButton *>(watched)) {
        if (event->type() == QEvent::Paint)
            return paintShortened(level);
        if (event->type() == QEvent::ToolTip)
            return showFullName(level, event);
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // The bar's layout has already seen the event; the widths follow, and the layout is
        // redone at once with them.
        if (auto *bar = qobject_cast<QWidget *>(watched))
            fitLevels(bar);
        break;
    default:
        break;
    }
    return false;
}

// The widths depend only on the bar's width, the levels' size hints and their own limits, never
// on the limits set here, so a second pass finds nothing to change and the layout settles.
void CLevelFitter::fitLevels(QWidget *bar)
{
    // A bar that is not shown does not yet have the width it will be shown at.
    if (!bar->isVisible())
        return;
    const CLevelRow row(bar);
    const QVector<int> widths = fittedWidths(row);
    bool changed = false;
    for (int index = 0; index < widths.size(); ++index) {
        CToolButton *level = row.shownLevels().at(index);
        const int maximum = widths.at(index) < fullWidth(level) ? widths.at(index)
                                                                : CFittedLimits::ownMaximum(level);
        changed |= CFittedLimits::set(level, leastWidth(row, index), maximum);
    }
    if (changed && bar->layout())
        bar->layout()->activate();
}

// Paints the level as QToolButton::paintEvent does, with only the text elided.
bool CLevelFitter::paintShortened(CToolButton *level)
{
    const QString text = paintedText(level);
    if (text == level->text())
        return false;
    QStylePainter painter(level);
    QStyleOptionToolButton option;
    level->initStyleOption(&option);
    option.text = text;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    return true;
}

// Only a shortened level shows a tool tip of its own; any other keeps Qt's.
bool CLevelFitter::showFullName(CToolButton *level, const QEvent *event)
{
    if (paintedText(level) == level->text())
        return false;
    const QString name = CLevelName::shownName(level);
    // A tool tip takes text that looks like markup as rich text; a name is always shown as is.
    const QString tip = Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name;
    QToolTip::showText(static_cast<const QHelpEvent *>(event)->globalPos(), tip, level);
    return true;
}
