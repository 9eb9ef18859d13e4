/*
 * Keeps one list of attempts, oldest first, and paints from it a time scale, bars and a stepped
 * line of lengths, under a legend. No layout is stored: at each repaint the axis comes from the
 * longest time used and the plot's rectangle from the width of the axis's labels, and both go to
 * the methods that draw the data, which share one mapping from seconds to pixels. The setters
 * store their values and ask for a repaint, a new accessible description, or both.
 */
#include "attemptchart.h"

#include "chartsummary.h"
#include "durationtext.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavesko {

namespace {

constexpr int Gap = 6;

// Widget y grows downwards, so the height is taken off the bottom edge: a height of 0.25 in a plot
// 200 high lies 50 pixels above it.
double yOf(const QRect& plot, const TimeAxis& axis, double seconds)
{
    return plot.bottom() - axis.heightOf(seconds) * plot.height();
}

// A triangle at the edge that a length lies past, pointing past it.
QPolygonF edgeMark(double x, double edgeY, double size, TimeAxis::Place place)
{
    // The tip lies on the edge and the base inside the plot: a larger y at the top edge, a smaller
    // one at the bottom.
    const double inward = place == TimeAxis::Place::AboveTop ? size : -size;
    return QPolygonF{{QPointF(x, edgeY), QPointF(x - size / 2, edgeY + inward),
                      QPointF(x + size / 2, edgeY + inward)}};
}

} // namespace

AttemptChart::AttemptChart(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 160);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void AttemptChart::setAttempts(const QList<Attempt>& newestFirst)
{
    m_oldestFirst = QList<Attempt>(newestFirst.rbegin(), newestFirst.rend());
    describe();
    update();
}

void AttemptChart::setResultWords(const QHash<AttemptResult, QString>& words)
{
    m_resultWords = words;
    update();
}

void AttemptChart::setLengthWord(const QString& word)
{
    m_lengthWord = word;
    update();
}

void AttemptChart::setAxisWord(const QString& word)
{
    m_axisWord = word;
    update();
}

// No repaint is asked for, since these texts go only into the accessible description.
void AttemptChart::setSummaryTexts(const QString& summary, const QString& none)
{
    m_summary = summary;
    m_none = none;
    describe();
}

QColor AttemptChart::colourOf(AttemptResult result)
{
    return QColor::fromRgb(resultRow(result).rgb);
}

QSize AttemptChart::sizeHint() const
{
    return {560, 200};
}

// With a line height of 16 the plot starts at 2 * 16 + 6 + 8 + 2 = 48 and leaves 8 free below for
// half of the bottom label, so a widget 200 high gives it 144. However small the widget, the plot
// keeps at least one pixel each way.
QRect AttemptChart::plotArea() const
{
    const int line = fontMetrics().height();
    // The legend, then the axis's title, then room for half of the top label.
    const int top = 2 * line + Gap + line / 2 + 2;
    const int left = labelWidth() + Gap + 2;
    return {left, top, std::max(1, width() - left - 8), std::max(1, height() - top - line / 2)};
}

// Only times used stretch the axis: an attempt that used 40 seconds of a length of 300 still gets
// an axis made for 40. Without attempts it is made for 0.
TimeAxis AttemptChart::axis() const
{
    double longest = 0;
    for (const Attempt& attempt : m_oldestFirst)
        longest = std::max(longest, attempt.usedSeconds);
    return TimeAxis(longest);
}

int AttemptChart::labelWidth() const
{
    int widest = fontMetrics().horizontalAdvance(m_axisWord) / 2;
    for (double seconds : axis().ticks())
        widest = std::max(widest, fontMetrics().horizontalAdvance(durationText(seconds)));
    return widest;
}

void AttemptChart::describe()
{
    setAccessibleDescription(chartSummary(m_oldestFirst, m_summary, m_none));
}

void AttemptChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = plotArea();
    const TimeAxis timeAxis = axis();
    drawLegend(painter, QRect(0, 0, width(), fontMetrics().height() + Gap));
    drawScale(painter, plot, timeAxis);
    drawBars(painter, plot, timeAxis);
    drawLengths(painter, plot, timeAxis);
}

void AttemptChart::drawLegend(QPainter& painter, const QRect& area) const
{
    const QFontMetrics metrics(font());
    const int box = metrics.ascent();
    int x = area.left() + 8;
    for (const AttemptResultRow& row : AttemptResultTable) {
        painter.fillRect(QRect(x, area.top() + 3, box, box), colourOf(row.result));
        x += box + 4;
        const QString word = m_resultWords.value(row.result);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPoint(x, area.top() + 3 + metrics.ascent()), word);
        x += metrics.horizontalAdvance(word) + 14;
    }
    painter.setPen(QPen(palette().color(QPalette::Text), 2, Qt::DashLine));
    painter.drawLine(x, area.top() + 3 + box / 2, x + 2 * box, area.top() + 3 + box / 2);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(x + 2 * box + 4, area.top() + 3 + metrics.ascent()), m_lengthWord);
}

void AttemptChart::drawScale(QPainter& painter, const QRect& plot, const TimeAxis& axis) const
{
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);
    painter.drawText(QPoint(2, metrics.height() + Gap + metrics.ascent()), m_axisWord);
    QColor grid = text;
    grid.setAlpha(40);
    for (double seconds : axis.ticks()) {
        const double y = yOf(plot, axis, seconds);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - Gap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, durationText(seconds));
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

void AttemptChart::drawBars(QPainter& painter, const QRect& plot, const TimeAxis& axis) const
{
    const double slot = static_cast<double>(plot.width())
                        / static_cast<double>(std::max<qsizetype>(1, m_oldestFirst.size()));
    // Ten attempts on 500 pixels get slots of 50 and bars of 35, inset by 7.5. A thousand get
    // slots of 0.5, where the minimum keeps the bars one pixel wide and lets neighbours overlap.
    const double barWidth = std::max(1.0, slot * 0.7);
    for (qsizetype i = 0; i < m_oldestFirst.size(); ++i) {
        const Attempt& attempt = m_oldestFirst.at(i);
        const double x = plot.left() + slot * static_cast<double>(i);
        const double y = yOf(plot, axis, attempt.usedSeconds);
        painter.fillRect(QRectF(x + (slot - barWidth) / 2, y, barWidth, plot.bottom() - y),
                         colourOf(attempt.result));
    }
}

void AttemptChart::drawLengths(QPainter& painter, const QRect& plot, const TimeAxis& axis) const
{
    // The slot's width below is divided by the count, which must not be zero.
    if (m_oldestFirst.isEmpty())
        return;
    const double slot
        = static_cast<double>(plot.width()) / static_cast<double>(m_oldestFirst.size());
    // At most 0.6 of a slot, so that triangles in neighbouring slots never touch.
    const double markSize = std::min(slot * 0.6, static_cast<double>(fontMetrics().ascent()));
    const QColor text = palette().color(QPalette::Text);
    QPainterPath lengths;
    QList<QPolygonF> marks;
    for (qsizetype i = 0; i < m_oldestFirst.size(); ++i) {
        const double length = m_oldestFirst.at(i).lengthSeconds;
        const double x = plot.left() + slot * static_cast<double>(i);
        // Joining the end of one slot to the start of the next at the same x makes the upright
        // step between two lengths; equal lengths run on as one flat line.
        const QPointF from(x, yOf(plot, axis, length));
        if (i == 0)
            lengths.moveTo(from);
        else
            lengths.lineTo(from);
        lengths.lineTo(x + slot, from.y());
        if (const TimeAxis::Place place = axis.placeOf(length); place != TimeAxis::Place::Within)
            marks << edgeMark(x + slot / 2, from.y(), markSize, place);
    }
    // The path must stay unfilled, while the triangles are filled without an outline, so they are
    // gathered in the loop and painted after the pen and brush change.
    painter.setPen(QPen(text, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lengths);
    painter.setPen(Qt::NoPen);
    painter.setBrush(text);
    for (const QPolygonF& mark : marks)
        painter.drawPolygon(mark);
}

} // namespace tavesko
