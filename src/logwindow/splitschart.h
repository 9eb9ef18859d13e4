#pragma once

#include "contest/round.h"
#include "language/texttable.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

namespace tavesko {

// One round's time as the solver shared it among its problems: along the round's clock, from 0 to
// past its length, each problem done as a bar from the split before it to its own, coloured by
// its outcome and numbered, and the round's length as a dashed line across; a labelled axis of the
// round's time below. Drawn with QPainter, as the attempts' chart is; its accessible description
// says each problem's time in words.
class SplitsChart final : public QWidget {
    Q_OBJECT

public:
    explicit SplitsChart(QWidget* parent = nullptr);

    // None draws the axis alone.
    void setRound(const std::optional<Round>& round);
    // The axis's title, the legend's word for the length, and the description's texts: the
    // summary "%1" (the round), "%2" (its length), "%3" (each problem's time); the text for none.
    void setTexts(const QString& axis, const QString& length, const QString& summary,
                  const QString& none, int LanguageFlag);
    static QColor colourOf(Outcome outcome);
    // Each problem done's time: from the split before it (or the start) to its own.
    static QList<double> timesOf(const Round& round);

    QSize sizeHint() const override;
    // Where the bars are drawn: the round's zero at its left.
    QRect plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double axisEnd() const;
    void describe();
    void drawAxis(QPainter& painter, const QRect& plot) const;
    void drawBars(QPainter& painter, const QRect& plot) const;
    void drawLength(QPainter& painter, const QRect& plot) const;

    std::optional<Round> m_round;
    QString m_axisWord;
    QString m_lengthWord;
    QString m_summary;
    QString m_none;
    int m_language = EnglishFlag;
};

} // namespace tavesko
