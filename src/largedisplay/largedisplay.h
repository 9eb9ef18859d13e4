#pragma once

#include <QWidget>

class QLabel;
class QSettings;

namespace tavesko {

// A window of any size that mirrors the main window's countdown: its figures fill it, in the
// warning colour when the main window shows it, under the round and problem in hand. Its keys
// ask for Start, Stop and Resume; F11 fills the screen and Escape leaves it.
class LargeDisplay final : public QWidget {
    Q_OBJECT

public:
    // The place is remembered in the store, which may be null.
    LargeDisplay(const QFont& face, QSettings* store, QWidget* parent);

    void showMinutes(const QString& text);
    void showSeconds(const QString& text);
    void showWarningColour(bool shown);
    // The round and problem in hand; empty when neither runs.
    void showProblem(const QString& text);
    // Opens where it was last, or the first time on a screen beside the main window's.
    void open();

Q_SIGNALS:
    void startPressed();
    void stopPressed();
    void resumePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showFigures();
    void placeControls();
    void fitFigures();
    void placeFirstTime();
    void rememberPlace();

    QSettings* m_store;
    QLabel* m_problem;
    QLabel* m_figures;
    QString m_minutes = QStringLiteral("05");
    QString m_seconds = QStringLiteral("00");
    // The figures' shape their size was fitted for: a new size only when it changes.
    QString m_fittedShape;
    bool m_placed = false;
};

} // namespace tavesko
