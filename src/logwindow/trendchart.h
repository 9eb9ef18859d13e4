#pragma once

#include "training/trend.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

namespace tavesko {

class TimeAxis;

// What the trend chart can draw, each shown or not as the user chooses.
enum class TrendFigure { Attempts, Median, ShareInTime, RollingMedian, Bests };

// The words the chart is drawn with, in the window's language.
struct TrendChartTexts {
    QString timeAxis;
    QString attemptsAxis;
    QString shareAxis;
    QHash<TrendFigure, QString> legend;
    // "%1" and on as TrendText::ChartSummary; with a duration's words for what is not reached.
    QString summary;
    QString none;
    QString percent;
};

// The trend by day, every day of its span on the axis along the bottom: above, on an axis of
// time, each day's median as a dot (a triangle at the top where it is not reached), the rolling
// median as a line and the best time as steps down from each new best; below, each day's
// attempts as bars on a scale of counts, with the share solved in time as a line on a scale of
// 0 to 100 %. Drawn with QPainter, like the day's chart; where there are more days than pixels,
// each column of pixels shows the most attempts of its days and the least and the most of their
// other figures, so ten years draw about as fast as a month.
class TrendChart final : public QWidget {
    Q_OBJECT

public:
    explicit TrendChart(QWidget* parent = nullptr);

    void setTrend(const Trend& trend);
    void setShown(const QSet<TrendFigure>& shown);
    void setTexts(const TrendChartTexts& texts);
    static QColor colourOf(TrendFigure figure);

    QSize sizeHint() const override;
    // The pane of times, its zero at its bottom; the pane of counts and shares below it.
    QRect timeArea() const;
    QRect countArea() const;
    // The middle of the day's column, the first day 0.
    double xOf(qsizetype day) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Both panes and the width of a day, found once for each drawing.
    struct Layout {
        QRect time;
        QRect count;
        double dayWidth;
        double xOf(qsizetype day) const { return time.left() + dayWidth * (double(day) + 0.5); }
    };

    Layout layout() const;
    TimeAxis timeAxis() const;
    int leftMargin() const;
    void describe();
    bool shows(TrendFigure figure) const { return m_shown.contains(figure); }

    void drawLegend(QPainter& painter) const;
    void drawTimeScale(QPainter& painter, const Layout& panes, const TimeAxis& axis) const;
    void drawCountScale(QPainter& painter, const Layout& panes) const;
    void drawDays(QPainter& painter, const Layout& panes) const;
    void drawMedians(QPainter& painter, const Layout& panes, const TimeAxis& axis) const;
    void drawRolling(QPainter& painter, const Layout& panes, const TimeAxis& axis) const;
    void drawBests(QPainter& painter, const Layout& panes, const TimeAxis& axis) const;
    void drawAttempts(QPainter& painter, const Layout& panes) const;
    void drawShares(QPainter& painter, const Layout& panes) const;

    Trend m_trend;
    QSet<TrendFigure> m_shown;
    TrendChartTexts m_texts;
    // Found once for each trend: the longest time drawn and the most attempts of a day.
    double m_longest = 0.0;
    int m_mostAttempts = 0;
};

} // namespace tavesko
