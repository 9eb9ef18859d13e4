#include "attemptchart.h"

#include "durationtext.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavesko {

namespace {

// A round step for the scale: 1, 2 or 5 times a power of ten seconds, at most five steps high.
double scaleStep(double top)
{
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

int yOf(const QRect& plot, double seconds, double top)
{
    return plot.bottom() - static_cast<int>(std::lround(seconds / top * plot.height()));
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

QColor AttemptChart::colourOf(AttemptResult result)
{
    return QColor::fromRgb(resultRow(result).rgb);
}

QSize AttemptChart::sizeHint() const
{
    return {560, 200};
}

double AttemptChart::highestSeconds() const
{
    double highest = 1.0;
    for (const Attempt& attempt : m_oldestFirst)
        highest = std::max({highest, attempt.usedSeconds, attempt.lengthSeconds});
    return highest;
}

void AttemptChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QRect legend(0, 0, width(), line + 6);
    const int left = metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 8;
    const QRect plot(left, legend.bottom() + line / 2, width() - left - 8,
                     height() - legend.height() - line);
    drawLegend(painter, legend);
    const double step = scaleStep(highestSeconds() * 1.05);
    const double top = std::ceil(highestSeconds() * 1.05 / step) * step;
    drawScale(painter, plot, top);
    drawBars(painter, plot, top);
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

void AttemptChart::drawScale(QPainter& painter, const QRect& plot, double top) const
{
    const QFontMetrics metrics(font());
    const double step = scaleStep(top);
    QColor grid = palette().color(QPalette::Text);
    grid.setAlpha(40);
    for (double seconds = 0; seconds <= top + step / 2; seconds += step) {
        const int y = yOf(plot, seconds, top);
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().color(QPalette::Text));
        const QString label = durationText(seconds);
        painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
}

void AttemptChart::drawBars(QPainter& painter, const QRect& plot, double top) const
{
    if (m_oldestFirst.isEmpty())
        return;
    const double slot
        = static_cast<double>(plot.width()) / static_cast<double>(m_oldestFirst.size());
    const double barWidth = std::max(1.0, slot * 0.7);
    QPainterPath lengths;
    for (qsizetype i = 0; i < m_oldestFirst.size(); ++i) {
        const Attempt& attempt = m_oldestFirst.at(i);
        const double x = plot.left() + slot * static_cast<double>(i);
        const int y = yOf(plot, attempt.usedSeconds, top);
        painter.fillRect(QRectF(x + (slot - barWidth) / 2, y, barWidth, plot.bottom() - y),
                         colourOf(attempt.result));
        const QPointF from(x, yOf(plot, attempt.lengthSeconds, top));
        if (i == 0)
            lengths.moveTo(from);
        else
            lengths.lineTo(from);
        lengths.lineTo(x + slot, from.y());
    }
    painter.setPen(QPen(palette().color(QPalette::Text), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lengths);
}

} // namespace tavesko
