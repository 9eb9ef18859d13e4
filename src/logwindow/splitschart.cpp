/*
 * Draws a round as one row of bars along a time axis, a bar for each problem with a split, and a
 * dashed line at the round's length. Splits are running totals from the start of the round;
 * timesOf turns them into the time each problem took. setRound and setTexts both rebuild the
 * accessible description and ask for a repaint, so they may be called in either order. Painting
 * works out the plot and the axis afresh from the round and the widget's size, so there is no
 * layout to keep up to date.
 */
#include "splitschart.h"

#include "durationtext.h"
#include "roundtablemodel.h"
#include "timeaxis.h"

#include <QPainter>
#include <algorithm>

namespace tavesko {

namespace {

constexpr int Gap = 6;

double xOf(const QRect& plot, const TimeAxis& axis, double seconds)
{
    return plot.left() + axis.heightOf(seconds) * plot.width();
}

} // namespace

SplitsChart::SplitsChart(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 110);
    // The Base colour fills the widget, and drawBars draws its dividing lines in the same colour,
    // so they look like gaps.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// An empty round clears the chart: bars and length line are skipped and the description becomes
// the text for none.
void SplitsChart::setRound(const std::optional<Round>& round)
{
    m_round = round;
    describe();
    update();
}

// The summary needs three place marks: the round's name, its length and the list of times, filled
// in by describe.
void SplitsChart::setTexts(const QString& axis, const QString& length, const QString& summary,
                           const QString& none, int LanguageFlag)
{
    m_axisWord = axis;
    m_lengthWord = length;
    m_summary = summary;
    m_none = none;
    m_language = LanguageFlag;
    describe();
    update();
}

// The colours of the attempts' results that mean the same: in time for solved, over time for
// not solved, interrupted's grey for not marked.
QColor SplitsChart::colourOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Solved:
        return QColor::fromRgb(0x2e8b57);
    case Outcome::NotSolved:
        return QColor::fromRgb(0xd04000);
    case Outcome::NotMarked:
        // Shares the grey below with a value that matches no case.
        break;
    }
    return QColor::fromRgb(0xa0a0a0);
}

QList<double> SplitsChart::timesOf(const Round& round)
{
    QList<double> times;
    double previous = 0;
    for (const RoundProblem& problem : round.problems) {
        // Stops at the first problem without a split, so the result can be shorter than the
        // round's problems, but entry i still belongs to problem i. Splits of 60, 150 and 200 give
        // 60, 90 and 50.
        if (!problem.splitSeconds)
            break;
        times << *problem.splitSeconds - previous;
        previous = *problem.splitSeconds;
    }
    return times;
}

QSize SplitsChart::sizeHint() const
{
    return {560, 130};
}

QRect SplitsChart::plotArea() const
{
    const int line = fontMetrics().height();
    // The axis's title and the length's legend above, the labels of the axis below.
    const int top = line + Gap + 2;
    const int bottom = line + Gap;
    // The right margin is 8 pixels plus the width of four digits, room for the half of the last
    // label that reaches past the plot. Both sizes are held at 1 or more, so a very small widget
    // never gives an empty or inverted plot.
    return {8, top, std::max(1, width() - 16 - fontMetrics().horizontalAdvance(u'0') * 4),
            std::max(1, height() - top - bottom)};
}

// The round's length or the time it ran, whichever is longer, so that both show.
double SplitsChart::axisEnd() const
{
    if (!m_round)
        return 0;
    // A split later than both also stretches the axis, so the last bar stays inside the plot:
    // length 3600, used 3500 and a last split of 3650 end it at 3650.
    double end = std::max(m_round->lengthSeconds, m_round->usedSeconds);
    for (const RoundProblem& problem : m_round->problems)
        end = std::max(end, problem.splitSeconds.value_or(0));
    return end;
}

// Puts what the bars show into words for assistive tools. It depends on the round, the texts and
// the language, so it has to run after a change to any of them.
void SplitsChart::describe()
{
    if (!m_round) {
        setAccessibleDescription(m_none);
        return;
    }
    QStringList times;
    const QList<double> done = timesOf(*m_round);
    // Counts over the times, not the problems, so problems without a split are left out, as they
    // are among the bars.
    for (qsizetype i = 0; i < done.size(); ++i)
        times << QStringLiteral("%1. %2 %3 (%4)")
                     .arg(i + 1)
                     .arg(m_round->problems[i].problem.label, durationText(done[i]),
                          outcomeName(m_round->problems[i].problem.outcome, m_language));
    setAccessibleDescription(m_summary.arg(roundName(*m_round, m_language),
                                           durationText(m_round->lengthSeconds),
                                           times.join(QStringLiteral("; "))));
}

void SplitsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plot = plotArea();
    // Later parts are painted over earlier ones: bars cover the grid lines, and the length line
    // stays visible across the bars.
    drawAxis(painter, plot);
    drawBars(painter, plot);
    drawLength(painter, plot);
}

void SplitsChart::drawAxis(QPainter& painter, const QRect& plot) const
{
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::Text);
    // The three drawing methods each build their axis from axisEnd, which keeps ticks, bars and
    // length line on one scale.
    const TimeAxis axis(axisEnd());
    painter.setPen(text);
    painter.drawText(QPoint(plot.left(), metrics.ascent() + 2), m_axisWord);
    QColor grid = text;
    grid.setAlpha(40);
    for (double seconds : axis.ticks()) {
        const double x = xOf(plot, axis, seconds);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(text);
        const QString label = durationText(seconds);
        const double width = metrics.horizontalAdvance(label);
        // Centres the label under its tick but keeps it within the widget: at x = 8 a label 30
        // wide would start at -7 and is moved to 0.
        painter.drawText(QPointF(std::clamp(x - width / 2, 0.0, double(this->width()) - width),
                                 plot.bottom() + Gap + metrics.ascent()),
                         label);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void SplitsChart::drawBars(QPainter& painter, const QRect& plot) const
{
    if (!m_round)
        return;
    const TimeAxis axis(axisEnd());
    const QList<double> times = timesOf(*m_round);
    // The bars take the middle 60 percent of the plot's height, leaving a fifth free above and
    // below, where grid and length line stay in view.
    const double barTop = plot.top() + plot.height() * 0.2;
    const double barHeight = plot.height() * 0.6;
    double from = 0;
    for (qsizetype i = 0; i < times.size(); ++i) {
        // Adding the times up again gives back the splits: 60 and 90 become bars from 0 to 60 and
        // from 60 to 150, each starting where the last ended.
        const double to = from + times[i];
        const QRectF bar(QPointF(xOf(plot, axis, from), barTop),
                         QPointF(xOf(plot, axis, to), barTop + barHeight));
        painter.fillRect(bar, colourOf(m_round->problems[i].problem.outcome));
        // A line between two problems, so that bars of one colour stay apart.
        painter.setPen(palette().color(QPalette::Base));
        painter.drawLine(bar.topRight(), bar.bottomRight());
        painter.setPen(Qt::white);
        painter.drawText(bar, Qt::AlignCenter, QString::number(i + 1));
        from = to;
    }
}

void SplitsChart::drawLength(QPainter& painter, const QRect& plot) const
{
    if (!m_round)
        return;
    const TimeAxis axis(axisEnd());
    // When the round ran past its length, the axis ends later and this line falls inside the plot,
    // with the overtime to its right.
    const double x = xOf(plot, axis, m_round->lengthSeconds);
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(QPen(text, 2, Qt::DashLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const QFontMetrics metrics(font());
    const QString word = m_lengthWord + QStringLiteral(" ") + durationText(m_round->lengthSeconds);
    painter.setPen(text);
    const double width = metrics.horizontalAdvance(word);
    // The word ends at the line where it can. It shares its row with the axis's title, so it
    // starts no nearer than 20 pixels after that title, and it stops 2 pixels short of the
    // widget's right edge. With the line at 400 and a word 90 wide it starts at 310.
    painter.drawText(
        QPointF(std::clamp(x - width, plot.left() + metrics.horizontalAdvance(m_axisWord) + 20.0,
                           double(this->width()) - width - 2),
                metrics.ascent() + 2),
        word);
}

} // namespace tavesko
