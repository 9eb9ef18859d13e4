/*
 * Restarts a one-shot timer at each key, click or focus on the entry; when it runs out, the cursor
 * flash time is set to 0, which stops the blinking.
 */
#include "caretrest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace tavesko {

// The usual flash time is read here, before rest() can change it, so that wake() has a value to go
// back to.
CaretRest::CaretRest(QLineEdit* entry, std::chrono::milliseconds rest)
    : QObject(entry)
    , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(rest);
    connect(&m_timer, &QTimer::timeout, this, &CaretRest::rest);
    entry->installEventFilter(this);
    m_timer.start();
}

CaretRest::~CaretRest()
{
    // The flash time belongs to the whole application, so a caret still resting must not leave it
    // at 0 for other entries.
    wake();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        wake();
        m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest()
{
    m_resting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

} // namespace tavesko
