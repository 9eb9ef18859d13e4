/*
 * Shows minutes and seconds as one line of figures scaled to the window, with a problem line
 * above. Text comes in by the show methods; a text of a new shape, a resize or a call to
 * showProblem leads to fitFigures, while an ordinary tick only replaces the label's text. Keys go
 * out as signals, so the window changes no countdown itself. The geometry is read from the store
 * at the first open and written at each hide.
 */
#include "largedisplay.h"

#include "figurefit.h"
#include "firstplace.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace tavesko {

namespace {

const QString GeometryKey = QStringLiteral("LargeDisplay/Geometry");
// The problem's line takes this share of the height while a problem or round runs.
constexpr int ProblemLineShare = 8;

// The figures' shape without measuring: "05:00" and "04:59" share one, "+00:01" has its own.
QString shapeOf(QString text)
{
    for (QChar& c : text) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return text;
}

} // namespace

LargeDisplay::LargeDisplay(const QFont& face, QSettings* store, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_problem(new QLabel(this))
    , m_figures(new QLabel(this))
{
    setObjectName(QStringLiteral("LargeDisplay"));
    setMinimumSize(160, 90);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->hide();
    m_figures->setObjectName(QStringLiteral("figures"));
    m_figures->setAlignment(Qt::AlignCenter);
    m_figures->setFont(face);
    // The fitted shape is still empty here, so the default "05:00" is bound to differ from it and
    // gets its first fit.
    showFigures();
}

void LargeDisplay::showMinutes(const QString& text)
{
    if (text == m_minutes)
        return;
    m_minutes = text;
    showFigures();
}

void LargeDisplay::showSeconds(const QString& text)
{
    if (text == m_seconds)
        return;
    m_seconds = text;
    showFigures();
}

void LargeDisplay::showFigures()
{
    m_figures->setText(m_minutes + QLatin1Char(':') + m_seconds);
    // "05:00" and "04:59" both reduce to "00:00", so the font stays; "+00:01" gives "+00:00" and
    // is fitted anew.
    if (shapeOf(m_figures->text()) != m_fittedShape)
        fitFigures();
}

void LargeDisplay::showWarningColour(bool shown)
{
    // The main window's orange-red, so that both say the same at a glance.
    QPalette warning;
    warning.setColor(QPalette::WindowText, QColor(0xd0, 0x40, 0x00));
    // A default palette sets no colour of its own, so the label inherits the window's again.
    m_figures->setPalette(shown ? warning : QPalette());
}

void LargeDisplay::showProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
    placeControls();
}

void LargeDisplay::open()
{
    if (!m_placed) {
        m_placed = true;
        // restoreGeometry returns false for the empty bytes of a missing key, so a first run, like
        // a null store, goes on to placeFirstTime.
        if (!m_store || !restoreGeometry(m_store->value(GeometryKey).toByteArray()))
            placeFirstTime();
    }
    show();
    raise();
    activateWindow();
}

void LargeDisplay::placeFirstTime()
{
    QList<QRect> screens;
    // Available geometry here and for the main screen below: firstPlace tells screens apart by
    // their rectangles, so mixing in the full geometry could make the main screen look like
    // another.
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QWidget* main = parentWidget();
    const QScreen* mainScreen = main ? main->screen() : QGuiApplication::primaryScreen();
    setGeometry(firstPlace(screens, mainScreen->availableGeometry()));
}

void LargeDisplay::rememberPlace()
{
    if (m_store)
        m_store->setValue(GeometryKey, saveGeometry());
}

// The keys of the main window's buttons, so that the display can be used alone: Enter starts,
// Space stops, R resumes.
void LargeDisplay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Q_EMIT startPressed();
    case Qt::Key_Space:
        return Q_EMIT stopPressed();
    case Qt::Key_R:
        return Q_EMIT resumePressed();
    case Qt::Key_F11:
        return setWindowState(windowState() ^ Qt::WindowFullScreen);
    case Qt::Key_Escape:
        if (isFullScreen())
            return setWindowState(windowState() & ~Qt::WindowFullScreen);
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void LargeDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void LargeDisplay::hideEvent(QHideEvent* event)
{
    rememberPlace();
    QWidget::hideEvent(event);
}

void LargeDisplay::placeControls()
{
    // In a window 900 pixels high a visible problem gets 900 / 8 = 112 pixels and a font of 112 *
    // 2 / 3 = 74, leaving 788 to the figures. A hidden one gets 0, and the font size is then held
    // at 1, as Qt takes only pixel sizes above zero.
    const int problemHeight = m_problem->isVisible() ? height() / ProblemLineShare : 0;
    m_problem->setGeometry(0, 0, width(), problemHeight);
    QFont problemFont = m_problem->font();
    problemFont.setPixelSize(std::max(1, problemHeight * 2 / 3));
    m_problem->setFont(problemFont);
    m_figures->setGeometry(0, problemHeight, width(), height() - problemHeight);
    fitFigures();
}

// Measured once per size and shape from the face's metrics, never per tick.
void LargeDisplay::fitFigures()
{
    m_fittedShape = shapeOf(m_figures->text());
    QFont fitted = m_figures->font();
    // The font's present size does not matter, as the measuring sets its own, so repeated fits do
    // not drift.
    fitted.setPixelSize(fittedPixelSize(widestShape(m_figures->text(), fitted), fitted,
                                        m_figures->contentsRect().size()));
    m_figures->setFont(fitted);
}

} // namespace tavesko
