#include "fittedlabel.h"

#include <QFontMetricsF>

namespace tavesko {

FittedLabel::FittedLabel(const QString& text, const QFont& font, QWidget* parent)
    : QLabel(text, parent)
    , m_designFont(font)
{
    setFont(font);
}

void FittedLabel::showText(const QString& text)
{
    // Most ticks show the figure already there; measuring it again would cost the whole tick.
    if (text == this->text())
        return;
    setText(text);
    fitFont();
}

void FittedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitFont();
}

void FittedLabel::fitFont()
{
    const qreal available = contentsRect().width();
    const qreal needed = QFontMetricsF(m_designFont).horizontalAdvance(text());
    QFont fitted = m_designFont;
    if (needed > available && available > 0)
        fitted.setPointSizeF(m_designFont.pointSizeF() * available / needed * 0.98);
    if (fitted != font())
        setFont(fitted);
}

} // namespace tavesko
