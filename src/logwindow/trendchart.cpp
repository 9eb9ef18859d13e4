/*
 * Paints a trend in two panes over one axis of days. Setting a trend finds the two maxima that
 * scale the panes; each paint works out the layout and the time axis anew from these, the texts,
 * the font and the widget's size. Each day's values pass through marksOf, which thins them to
 * columns of pixels where days are narrow, and for the lines on through lineOf, which joins them
 * into one path. The setters only store and ask for a repaint. Scales come first, then bars, then
 * lines and dots, so that later figures lie over earlier ones.
 */
#include "trendchart.h"

#include "dayaxis.h"
#include "durationtext.h"
#include "timeaxis.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavesko {

namespace {

constexpr int Gap = 6;
constexpr int RightMargin = 8;
// The pane of counts takes this share of the height of both panes.
constexpr double CountShare = 0.35;

// Told apart by lightness as well as hue.
struct FigureRow {
    TrendFigure figure;
    quint32 rgb;
};
constexpr std::array<FigureRow, 5> FigureTable{{
    {TrendFigure::Median, 0x2e8b57},
    {TrendFigure::RollingMedian, 0x1f3a93},
    {TrendFigure::Bests, 0xd04000},
    {TrendFigure::Attempts, 0x9bbce0},
    {TrendFigure::ShareInTime, 0x7b2d8e},
}};

// The axis gives a fraction of its top, taken off the bottom since y grows downwards: in a pane
// 200 pixels high, a time at half the top lies 100 above pane.bottom().
double yOfTime(const QRect& pane, const TimeAxis& axis, double seconds)
{
    return pane.bottom() - axis.heightOf(seconds) * pane.height();
}

// A share is a fraction, not a percentage: 0.25 lies a quarter of the pane's height up, and one
// outside 0 to 1 is held at the nearer edge.
double yOfShare(const QRect& pane, double share)
{
    return pane.bottom() - std::clamp(share, 0.0, 1.0) * pane.height();
}

// A round top for the counts: 1, 2 or 5 times a power of ten.
int countTopFor(int most)
{
    // Starting from 1 gives a trend without attempts a scale from 0 to 1 rather than one without
    // height.
    int top = 1;
    while (top < most) {
        // For 37, neither 2 nor 5 is enough, top becomes 10, 20 falls short too, and 50 is
        // returned. For 7, top becomes 10 and the loop's own condition ends it.
        if (top * 2 >= most)
            return top * 2;
        if (top * 5 >= most)
            return top * 5;
        top *= 10;
    }
    return top;
}

// How a line meets a day without its figure: broken there, or drawn on to the next day that has
// one.
enum class Gaps { Break, Bridge };

// A figure where it is drawn: across the chart, and its value if it has one there.
struct Mark {
    double x;
    // Empty means no figure, which lineOf takes as a gap; it is not the same as zero.
    std::optional<double> value;
};

// A line through the marks; a mark alone between breaks is a short stroke of the given half
// width.
template <typename Y>
QPainterPath lineOf(const std::vector<Mark>& marks, Gaps gaps, double half, Y yOf)
{
    QPainterPath path;
    qsizetype pointsInPiece = 0;
    QPointF last;
    // A path that only moves to a point paints no line there, so a piece of one point gets a level
    // stroke centred on it.
    const auto endPiece = [&] {
        if (pointsInPiece == 1) {
            path.moveTo(last.x() - half, last.y());
            path.lineTo(last.x() + half, last.y());
        }
        pointsInPiece = 0;
    };
    for (const Mark& mark : marks) {
        if (!mark.value) {
            // When bridging, the count of points is left as it is, so the next value is joined to
            // the last one before the gap.
            if (gaps == Gaps::Break)
                endPiece();
            continue;
        }
        last = QPointF(mark.x, yOf(*mark.value));
        // The count before this point decides: the first of a piece moves the pen there, later
        // ones draw a line from the point before.
        if (pointsInPiece++ > 0)
            path.lineTo(last);
        else
            path.moveTo(last);
    }
    // No gap follows the last piece, so a single point at the end would get no stroke without this
    // call.
    endPiece();
    return path;
}

// A mark a day where days are a pixel wide or more; else, for each column of pixels, the least
// and the most of its days' values, so that ten years draw as many marks as the chart has
// columns, and look as they would drawn day by day.
template <typename Value>
std::vector<Mark> marksOf(const QList<TrendDay>& days, const QRect& pane, double dayWidth,
                          Value value)
{
    std::vector<Mark> marks;
    if (dayWidth >= 1) {
        marks.reserve(std::size_t(days.size()));
        // The half puts the mark in the middle of the day's column: with days 10 pixels wide, the
        // third day (i = 2) lies 25 pixels from the pane's left.
        for (qsizetype i = 0; i < days.size(); ++i)
            marks.push_back({pane.left() + dayWidth * (double(i) + 0.5), value(days.at(i))});
        return marks;
    }
    // At least one column, so that columns - 1 below cannot wrap around to a huge index.
    const auto columns = std::size_t(std::max(1, pane.width()));
    std::vector<std::optional<double>> least(columns);
    std::vector<std::optional<double>> most(columns);
    for (qsizetype i = 0; i < days.size(); ++i) {
        const std::optional<double> each = value(days.at(i));
        if (!each)
            continue;
        // At 0.25 pixels a day, days 0 to 3 fall into column 0 and day 4 into column 1. The bound
        // keeps the last days inside the vector should the product reach the pane's width.
        const auto column = std::min(columns - 1, std::size_t(double(i) * dayWidth));
        // An empty column starts from the value itself, so neither bound needs an artificial
        // starting value.
        least[column] = std::min(least[column].value_or(*each), *each);
        most[column] = std::max(most[column].value_or(*each), *each);
    }
    marks.reserve(2 * columns);
    for (std::size_t column = 0; column < columns; ++column) {
        const double x = pane.left() + double(column) + 0.5;
        // A column without values still gets its empty mark, as that is what makes lineOf break
        // the line there.
        marks.push_back({x, least[column]});
        // Two marks at the same x make the line run upright through the column's whole range.
        // Equal values, or none at all, need only the first mark.
        if (most[column] != least[column])
            marks.push_back({x, most[column]});
    }
    return marks;
}

} // namespace

TrendChart::TrendChart(QWidget* parent)
    : QWidget(parent)
    , m_shown{TrendFigure::Attempts, TrendFigure::Median, TrendFigure::ShareInTime,
              TrendFigure::RollingMedian, TrendFigure::Bests}
{
    setMinimumSize(360, 220);
    setBackgroundRole(QPalette::Base);
    // Painting draws no background of its own, so the base colour has to be filled in by the
    // widget.
    setAutoFillBackground(true);
}

void TrendChart::setTrend(const Trend& trend)
{
    m_trend = trend;
    // Both maxima start again from zero, or a trend of short times would keep the scale of a
    // longer one shown before.
    m_longest = 0;
    m_mostAttempts = 0;
    for (const TrendDay& day : m_trend.days) {
        // Both medians count whether they are shown or not, so the axis stays where it is when a
        // figure is switched on or off.
        for (const auto& time : {day.medianSeconds, day.rollingMedianSeconds})
            if (time)
                m_longest = std::max(m_longest, *time);
        m_mostAttempts = std::max(m_mostAttempts, day.attempts);
    }
    // The bests share the axis of times; one beyond its top would be drawn at the edge, as the
    // axis holds heights between 0 and 1.
    for (const BestTime& best : m_trend.bests)
        m_longest = std::max(m_longest, best.seconds);
    describe();
    update();
}

void TrendChart::setShown(const QSet<TrendFigure>& shown)
{
    // Neither the scales nor the description depend on which figures are shown, so a repaint is
    // enough.
    m_shown = shown;
    update();
}

void TrendChart::setTexts(const TrendChartTexts& texts)
{
    m_texts = texts;
    // The description is made of both the texts and the trend, so each of the two setters builds
    // it again and they may be called in either order.
    describe();
    update();
}

QColor TrendChart::colourOf(TrendFigure figure)
{
    for (const FigureRow& row : FigureTable)
        if (row.figure == figure)
            return QColor::fromRgb(row.rgb);
    return Qt::black;
}

QSize TrendChart::sizeHint() const
{
    return {640, 320};
}

int TrendChart::leftMargin() const
{
    const QFontMetrics metrics = fontMetrics();
    // Labels end at a fixed gap before the pane, so the margin must hold the widest duration on
    // the axis; the text for 100 % sets the least width.
    int widest = metrics.horizontalAdvance(m_texts.percent.arg(100));
    for (double seconds : timeAxis().ticks())
        widest = std::max(widest, metrics.horizontalAdvance(durationText(seconds)));
    return widest + Gap + 2;
}

// The legend, then the axis's title, then room for half of the top label.
QRect TrendChart::timeArea() const
{
    const int line = fontMetrics().height();
    const int top = 2 * line + Gap + line / 2 + 2;
    // Below both panes: the labels of the days.
    const int bottom = height() - line - Gap;
    // The lower bounds here and below keep both panes at least a pixel high and wide, however
    // small the widget or large the font.
    const int panes = std::max(2, bottom - top);
    // The times get 65 % of the room, less the one and a half lines and 2 pixels that countArea
    // leaves between the panes. In a widget 320 high with lines of 16, top is 48 and bottom 298,
    // so 250 pixels give 162 - 26 = 136.
    const int timeHeight = std::max(1, int(panes * (1 - CountShare)) - line - line / 2 - 2);
    return {leftMargin(), top, std::max(1, width() - leftMargin() - RightMargin), timeHeight};
}

// Below the pane of times, room for the half of its zero's label and for its own title; above
// the labels of the days.
QRect TrendChart::countArea() const
{
    const QRect time = timeArea();
    const int line = fontMetrics().height();
    // Must agree with what timeArea takes off its height. In the same example the times end at row
    // 183, so the counts start at 210 and get 298 - 210 = 88 pixels, about 35 % of 250.
    const int top = time.bottom() + 1 + line / 2 + line + 2;
    const int bottom = height() - fontMetrics().height() - Gap;
    return {time.left(), top, time.width(), std::max(1, bottom - top)};
}

TrendChart::Layout TrendChart::layout() const
{
    const QRect time = timeArea();
    // Counting at least one day avoids a division by zero for an empty trend. The width is a
    // fraction and may be below a pixel: 580 pixels for 3652 days give about 0.16.
    return {time, countArea(),
            double(time.width()) / double(std::max<qsizetype>(1, m_trend.days.size()))};
}

double TrendChart::xOf(qsizetype day) const
{
    // Works out the whole layout at each call; the drawing methods use the one handed to them
    // instead.
    return layout().xOf(day);
}

TimeAxis TrendChart::timeAxis() const
{
    // A longest time of 0 still gives an axis up to one second, so the pane has a scale before
    // there is a trend.
    return TimeAxis(m_longest);
}

void TrendChart::describe()
{
    if (m_trend.days.isEmpty()) {
        setAccessibleDescription(m_texts.none);
        return;
    }
    int attempts = 0;
    for (const TrendDay& day : m_trend.days)
        attempts += day.attempts;
    const auto& lastRolling = m_trend.days.last().rollingMedianSeconds;
    const QString dash = QStringLiteral("\u2014");
    // Each arg() fills the lowest numbers still open, so the order is fixed: %1 the count of days,
    // %2 and %3 the first and last day, %4 the attempts, %5 the last day's rolling median, %6 the
    // latest best.
    setAccessibleDescription(
        m_texts.summary.arg(m_trend.days.size())
            .arg(m_trend.days.first().day.toString(Qt::ISODate),
                 m_trend.days.last().day.toString(Qt::ISODate))
            .arg(attempts)
            .arg(lastRolling ? durationText(*lastRolling) : dash,
                 m_trend.bests.isEmpty() ? dash : durationText(m_trend.bests.last().seconds)));
}

void TrendChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void TrendChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TimeAxis axis = timeAxis();
    const Layout panes = layout();
    drawLegend(painter);
    drawTimeScale(painter, panes, axis);
    drawCountScale(painter, panes);
    drawDays(painter, panes);
    if (shows(TrendFigure::Attempts))
        drawAttempts(painter, panes);
    // Switched on only after the grid and bars, whose straight edges would blur where they fall
    // between pixels; the lines that follow need it.
    painter.setRenderHint(QPainter::Antialiasing);
    if (shows(TrendFigure::ShareInTime))
        drawShares(painter, panes);
    if (shows(TrendFigure::Bests))
        drawBests(painter, panes, axis);
    if (shows(TrendFigure::RollingMedian))
        drawRolling(painter, panes, axis);
    if (shows(TrendFigure::Median))
        drawMedians(painter, panes, axis);
}

void TrendChart::drawLegend(QPainter& painter) const
{
    const QFontMetrics metrics(font());
    const int box = metrics.ascent();
    int x = 8;
    for (const FigureRow& row : FigureTable) {
        // A hidden figure leaves no hole, as x moves on only for those drawn.
        if (!shows(row.figure))
            continue;
        painter.fillRect(QRect(x, 3, box, box), QColor::fromRgb(row.rgb));
        x += box + 4;
        const QString word = m_texts.legend.value(row.figure);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPoint(x, 3 + metrics.ascent()), word);
        x += metrics.horizontalAdvance(word) + 14;
    }
}

void TrendChart::drawTimeScale(QPainter& painter, const Layout& panes, const TimeAxis& axis) const
{
    const QFontMetrics metrics(font());
    const QRect& pane = panes.time;
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(40);
    painter.setPen(text);
    painter.drawText(QPoint(2, metrics.height() + Gap + metrics.ascent()), m_texts.timeAxis);
    for (double seconds : axis.ticks()) {
        const double y = yOfTime(pane, axis, seconds);
        painter.setPen(grid);
        painter.drawLine(QPointF(pane.left(), y), QPointF(pane.right(), y));
        painter.setPen(text);
        // The box is one line high and centred on the tick's line, so the top label reaches half a
        // line above the pane, for which timeArea leaves room.
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, pane.left() - Gap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, durationText(seconds));
    }
    painter.drawLine(pane.bottomLeft(), pane.topLeft());
}

// Counts on the left, from 0 to a round top; the share's 100 % at the top on the right, as its
// own scale.
void TrendChart::drawCountScale(QPainter& painter, const Layout& panes) const
{
    const QFontMetrics metrics(font());
    const QRect& pane = panes.count;
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(40);
    painter.setPen(grid);
    painter.drawLine(pane.topLeft(), pane.topRight());
    painter.drawLine(pane.bottomLeft(), pane.bottomRight());
    painter.setPen(text);
    painter.drawText(QPoint(2, pane.top() - metrics.descent() - 1),
                     m_texts.attemptsAxis + QStringLiteral(" / ") + m_texts.shareAxis);
    const auto label = [&](double y, const QString& left) {
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, pane.left() - Gap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, left);
    };
    // This has to be the same top that drawAttempts divides by, or the bars would not match the
    // label.
    label(pane.top(), QString::number(countTopFor(m_mostAttempts)));
    label(pane.bottom(), QStringLiteral("0"));
    if (shows(TrendFigure::ShareInTime)) {
        // The colour of the share's line ties this label to it, apart from the counts on the left.
        painter.setPen(colourOf(TrendFigure::ShareInTime));
        painter.drawText(QPointF(pane.right() - metrics.horizontalAdvance(m_texts.percent.arg(100)),
                                 pane.top() - metrics.descent() - 1),
                         m_texts.percent.arg(100));
    }
    painter.setPen(text);
    painter.drawLine(pane.bottomLeft(), pane.topLeft());
}

void TrendChart::drawDays(QPainter& painter, const Layout& panes) const
{
    if (m_trend.days.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const QRect& pane = panes.count;
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(40);
    const QRect& time = panes.time;
    for (const DayTick& tick :
         dayTicks(m_trend.days.first().day, m_trend.days.size(), panes.dayWidth, metrics)) {
        // The left edge of the day's column, where the day begins; its figures are drawn half a
        // day further right, at xOf.
        const double x = pane.left() + panes.dayWidth * double(tick.index);
        painter.setPen(grid);
        // One line through both panes, so that a day can be followed from its times down to its
        // counts.
        painter.drawLine(QPointF(x, time.top()), QPointF(x, pane.bottom()));
        painter.setPen(text);
        painter.drawText(QPointF(x + 2, pane.bottom() + 2 + metrics.ascent()), tick.label);
    }
}

// Squares on whole pixels, which need no smoothing; a day not reached as a triangle pointing up
// and out of the pane, as a time past its top.
void TrendChart::drawMedians(QPainter& painter, const Layout& panes, const TimeAxis& axis) const
{
    const QRect& pane = panes.time;
    // Three fifths of a day's width, between 2 and 6 pixels: a day 5 pixels wide gets a square of
    // 3.
    const int dot = int(std::clamp(panes.dayWidth * 0.6, 2.0, 6.0));
    const QColor colour = colourOf(TrendFigure::Median);
    const std::vector<Mark> medians = marksOf(
        m_trend.days, pane, panes.dayWidth, [](const TrendDay& day) { return day.medianSeconds; });
    const std::vector<Mark> notReached
        = marksOf(m_trend.days, pane, panes.dayWidth, [](const TrendDay& day) {
              // Only the presence of a value matters; 1.0 is never used as a height. Being the
              // same for each such day, it also leaves one mark a column. A day without attempts
              // gets neither square nor triangle.
              return day.attempts > 0 && !day.medianSeconds ? std::optional(1.0) : std::nullopt;
          });
    // Smoothing is off for the squares alone; restore() brings it back for the slanted sides of
    // the triangles.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Mark& mark : medians)
        if (mark.value)
            painter.fillRect(QRect(int(mark.x) - dot / 2,
                                   int(yOfTime(pane, axis, *mark.value)) - dot / 2, dot, dot),
                             colour);
    painter.restore();
    QPainterPath triangles;
    for (const Mark& mark : notReached) {
        if (!mark.value)
            continue;
        triangles.addPolygon(
            QPolygonF{{QPointF(mark.x, pane.top()), QPointF(mark.x - dot / 2.0, pane.top() + dot),
                       QPointF(mark.x + dot / 2.0, pane.top() + dot)}});
        triangles.closeSubpath();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(triangles);
}

void TrendChart::drawRolling(QPainter& painter, const Layout& panes, const TimeAxis& axis) const
{
    // A rolling median alone between gaps becomes a stroke 70 % of a day wide and at least 3
    // pixels: 14 pixels for a day of 20.
    const QRect& pane = panes.time;
    const QPainterPath line
        = lineOf(marksOf(m_trend.days, pane, panes.dayWidth,
                         [](const TrendDay& day) { return day.rollingMedianSeconds; }),
                 Gaps::Break, std::max(1.5, panes.dayWidth * 0.35),
                 [&](double seconds) { return yOfTime(pane, axis, seconds); });
    painter.setPen(QPen(colourOf(TrendFigure::RollingMedian), 2));
    // drawPath also fills with the brush in use, so one left over from another figure would fill
    // the line's shape.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

// Each best holds from its day to the next best's, then steps down to it; the last to the end.
void TrendChart::drawBests(QPainter& painter, const Layout& panes, const TimeAxis& axis) const
{
    if (m_trend.bests.isEmpty() || m_trend.days.isEmpty())
        return;
    const QRect& pane = panes.time;
    const QDate first = m_trend.days.first().day;
    QPainterPath steps;
    for (qsizetype i = 0; i < m_trend.bests.size(); ++i) {
        const BestTime& best = m_trend.bests.at(i);
        // The distance in days serves as the column's index, which holds because the trend lists
        // each day of its span.
        const double x = panes.xOf(first.daysTo(best.day));
        const double y = yOfTime(pane, axis, best.seconds);
        // The stretch before ended at this same x, so the line to the new best runs straight down
        // or up. This needs the bests in order of their days.
        if (i == 0)
            steps.moveTo(x, y);
        else
            steps.lineTo(x, y);
        const double until = i + 1 < m_trend.bests.size()
                                 ? panes.xOf(first.daysTo(m_trend.bests.at(i + 1).day))
                                 : double(pane.right());
        steps.lineTo(until, y);
    }
    painter.setPen(QPen(colourOf(TrendFigure::Bests), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(steps);
}

// A bar a day; where days are narrower than two pixels, a bar a column of pixels, as high as
// the most attempts of its days.
void TrendChart::drawAttempts(QPainter& painter, const Layout& panes) const
{
    if (m_trend.days.isEmpty() || m_mostAttempts == 0)
        return;
    const QRect& pane = panes.count;
    // Held as a double so that heightOf does not divide whole numbers: 37 attempts of 50 in a pane
    // of 88 pixels give 65.12, not 65.
    const double top = countTopFor(m_mostAttempts);
    const double width = panes.dayWidth;
    const QColor colour = colourOf(TrendFigure::Attempts);
    const auto heightOf = [&](int attempts) {
        return pane.height() * attempts / top;
    };
    if (width >= 2) {
        const double barWidth = std::max(1.0, width * 0.7);
        for (qsizetype i = 0; i < m_trend.days.size(); ++i) {
            const double height = heightOf(m_trend.days.at(i).attempts);
            // The lower edge of the pane's last row of pixels is bottom() + 1, so the bars stand
            // on it without a gap.
            painter.fillRect(
                QRectF(panes.xOf(i) - barWidth / 2, pane.bottom() + 1 - height, barWidth, height),
                colour);
        }
        return;
    }
    // countArea is at least one pixel wide, so the vector is not empty and size() - 1 below cannot
    // wrap around.
    std::vector<int> columns(std::size_t(pane.width()), 0);
    for (qsizetype i = 0; i < m_trend.days.size(); ++i) {
        const auto column = std::min(columns.size() - 1, std::size_t(double(i) * width));
        columns[column] = std::max(columns[column], m_trend.days.at(i).attempts);
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const double height = heightOf(columns[column]);
        painter.fillRect(
            QRectF(pane.left() + double(column), pane.bottom() + 1 - height, 1, height), colour);
    }
}

// Shares the pane with the bars but not their scale: a share of 1 reaches the pane's top whatever
// the most attempts are.
void TrendChart::drawShares(QPainter& painter, const Layout& panes) const
{
    const QRect& pane = panes.count;
    // A day without attempts has no share, rather than none solved: the line goes on over it.
    const QPainterPath line
        = lineOf(marksOf(m_trend.days, pane, panes.dayWidth,
                         [](const TrendDay& day) { return day.shareSolvedInTime; }),
                 Gaps::Bridge, std::max(1.5, panes.dayWidth * 0.35),
                 [&](double share) { return yOfShare(pane, share); });
    painter.setPen(QPen(colourOf(TrendFigure::ShareInTime), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

} // namespace tavesko
