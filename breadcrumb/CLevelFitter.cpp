// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelFitter.h"

#include "CLevelRow.h"
#include "CToolButton.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLayout>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <iterator>

namespace {

// The order in which the levels give up width when the row is too narrow for their names: every
// outer level, from the first on, down to one character and an ellipsis, then down to the ellipsis
// alone, and only then the deepest level, where the user is, down to a few characters.
struct Shortening
{
    bool deepest;
    int keptCharacters;
};
constexpr Shortening ShorteningOrder[] = {{false, 1}, {false, 0}, {true, 4}};

const QChar Ellipsis(0x2026);

// The limits a level has of its own, from an installation's style sheet (min-width, max-width)
// or from its host, as opposed to those the fitter sets. A limit that differs from the one the
// fitter set last was set by someone else since, and is the level's own from then on.
const char OwnMinimumProperty[] = "_breadcrumb_own_minimum_width";
const char OwnMaximumProperty[] = "_breadcrumb_own_maximum_width";
const char FittedMinimumProperty[] = "_breadcrumb_fitted_minimum_width";
const char FittedMaximumProperty[] = "_breadcrumb_fitted_maximum_width";

int ownLimit(const CToolButton *level, const char *ownProperty, const char *fittedProperty,
             int current)
{
    const QVariant fitted = level->property(fittedProperty);
    if (!fitted.isValid() || fitted.toInt() != current)
        return current;
    return level->property(ownProperty).toInt();
}

int ownMinimum(const CToolButton *level)
{
    return ownLimit(level, OwnMinimumProperty, FittedMinimumProperty, level->minimumWidth());
}

int ownMaximum(const CToolButton *level)
{
    return ownLimit(level, OwnMaximumProperty, FittedMaximumProperty, level->maximumWidth());
}

// Sets a limit of the fitter's and notes it beside the level's own; whether anything changed.
bool setFittedLimits(CToolButton *level, int minimum, int maximum)
{
    const int own[] = {ownMinimum(level), ownMaximum(level)};
    level->setProperty(OwnMinimumProperty, own[0]);
    level->setProperty(OwnMaximumProperty, own[1]);
    level->setProperty(FittedMinimumProperty, minimum);
    level->setProperty(FittedMaximumProperty, maximum);
    if (level->minimumWidth() == minimum && level->maximumWidth() == maximum)
        return false;
    level->setMinimumWidth(minimum);
    level->setMaximumWidth(maximum);
    return true;
}

// The width the level takes with its whole name, within its own limits.
int fullWidth(const CToolButton *level)
{
    return qBound(ownMinimum(level), level->sizeHint().width(), ownMaximum(level));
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

// The name as the user reads it: the bar doubles every "&" so that Qt shows no mnemonic.
QString plainName(const CToolButton *level)
{
    QString name = level->text();
    return name.replace(QLatin1String("&&"), QLatin1String("&"));
}

// The narrowest width at which the level still shows `characters` characters and an ellipsis.
// QFontMetrics::elidedText measures the kept characters and the ellipsis apart, and keeps a
// character only while they take less than the room, not all of it.
int floorWidth(const CToolButton *level, int characters)
{
    const QString name = plainName(level);
    if (name.size() <= characters)
        return fullWidth(level);
    const QFontMetricsF metrics(level->font());
    const qreal kept = metrics.horizontalAdvance(name.left(characters))
            + metrics.horizontalAdvance(Ellipsis);
    const int width = frameWidth(level) + static_cast<int>(std::floor(kept)) + 1;
    return qBound(ownMinimum(level), width, fullWidth(level));
}

// The least width the level is given: an outer level keeps its ellipsis, the deepest a few
// characters. Were the layout free to give less, it would shrink every level alike once the
// row is narrower than that, down to blank levels.
int leastWidth(const CLevelRow &row, int index)
{
    const bool deepest = index == row.shownLevels().size() - 1;
    const Shortening &last = ShorteningOrder[std::size(ShorteningOrder) - (deepest ? 1 : 2)];
    return floorWidth(row.shownLevels().at(index), last.keptCharacters);
}

QVector<int> fittedWidths(const CLevelRow &row)
{
    const QVector<CToolButton *> &levels = row.shownLevels();
    QVector<int> widths;
    widths.reserve(levels.size());
    int excess = -row.widthForLevels();
    for (const CToolButton *level : levels) {
        widths.append(fullWidth(level));
        excess += widths.last();
    }
    for (const Shortening &step : ShorteningOrder) {
        for (int index = 0; index < levels.size() && excess > 0; ++index) {
            if ((index == levels.size() - 1) != step.deepest)
                continue;
            const int floor = floorWidth(levels.at(index), step.keptCharacters);
            const int given = qBound(0, widths.at(index) - floor, excess);
            widths[index] -= given;
            excess -= given;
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
    setFittedLimits(level, 1, QWIDGETSIZE_MAX);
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
        const int maximum
                = widths.at(index) < fullWidth(level) ? widths.at(index) : ownMaximum(level);
        changed |= setFittedLimits(level, leastWidth(row, index), maximum);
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
    const QString name = plainName(level);
    // A tool tip takes text that looks like markup as rich text; a name is always shown as is.
    const QString tip = Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name;
    QToolTip::showText(static_cast<const QHelpEvent *>(event)->globalPos(), tip, level);
    return true;
}
