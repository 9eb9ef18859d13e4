#pragma once

#include "attemptlog/attempt.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace tavesko {

// The time used per attempt of one day, oldest on the left, as bars coloured by result, with
// each attempt's length as a line across them. Drawn with QPainter alone: no chart library to
// load at start or to carry into the Windows build, and it scales with the screen like any text.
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
    static QColor colourOf(AttemptResult result);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double highestSeconds() const;
    void drawLegend(QPainter& painter, const QRect& area) const;
    void drawScale(QPainter& painter, const QRect& plot, double top) const;
    void drawBars(QPainter& painter, const QRect& plot, double top) const;

    QList<Attempt> m_oldestFirst;
    QHash<AttemptResult, QString> m_resultWords;
    QString m_lengthWord;
};

} // namespace tavesko
