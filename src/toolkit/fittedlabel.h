#pragma once

#include <QLabel>

namespace tavesko {

// A label that keeps its font until a text would not fit its fixed width, and only then
// shrinks the font just enough, so that figures such as "-00" or "123" are never cut off.
class FittedLabel final : public QLabel {
    Q_OBJECT

public:
    FittedLabel(const QString& text, const QFont& font, QWidget* parent);

    void showText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    QFont m_designFont;
};

} // namespace tavesko
