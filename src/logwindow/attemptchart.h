#pragma once

#include "attemptlog/attempt.h"
#include "timeaxis.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace tavesko {

// The time used per attempt of one day, oldest on the left, as bars coloured by result, with
// each attempt's length as a line across them, on a labelled axis of time used. A length beyond
// the axis's top, or below zero, is drawn at that edge with a triangle pointing past it. Drawn
// with QPainter alone: no chart library to load at start or to carry into the Windows build, and
// it scales with the screen like any text. Its accessible description sums up its data.
class AttemptChart final : public QWidget {
    Q_OBJECT

public:
    explicit AttemptChart(QWidget* parent = nullptr);

    // The day's attempts, newest first as the log gives them.
    void setAttempts(const QList<Attempt>& newestFirst);
    // The result words for the legend.
    void setResultWords(const QHash<AttemptResult, QString>& words);
    // The legend's word for the line of the lengths.
    void setLengthWord(const QString& word);
    // The axis's title.
    void setAxisWord(const QString& word);
    // The accessible description's texts: see chartSummary.
    void setSummaryTexts(const QString& summary, const QString& none);
    static QColor colourOf(AttemptResult result);

    QSize sizeHint() const override;
    // Where the bars are drawn, the axis's zero at its bottom and its top at its top.
    QRect plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TimeAxis axis() const;
    int labelWidth() const;
    void describe();
    void drawLegend(QPainter& painter, const QRect& area) const;
    void drawScale(QPainter& painter, const QRect& plot, const TimeAxis& axis) const;
    void drawBars(QPainter& painter, const QRect& plot, const TimeAxis& axis) const;
    void drawLengths(QPainter& painter, const QRect& plot, const TimeAxis& axis) const;

    QList<Attempt> m_oldestFirst;
    QHash<AttemptResult, QString> m_resultWords;
    QString m_lengthWord;
    QString m_axisWord;
    QString m_summary;
    QString m_none;
};

} // namespace tavesko
