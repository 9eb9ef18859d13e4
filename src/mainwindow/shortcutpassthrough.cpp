/*
 * Keeps a watched widget from claiming one key combination, by catching the ShortcutOverride event
 * that Qt sends before the key press. It acts only on objects it has been installed on as an event
 * filter.
 */
#include "shortcutpassthrough.h"

#include <QKeyEvent>
#include <utility>

namespace tavesko {

ShortcutPassThrough::ShortcutPassThrough(QKeySequence shortcut, QObject* parent)
    : QObject(parent)
    , m_shortcut(std::move(shortcut))
{
}

bool ShortcutPassThrough::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == m_shortcut) {
            // Left unaccepted, the key goes on to the window's shortcut.
            event->ignore();
            // True ends delivery here, so the widget never gets the chance to accept the key for
            // itself.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavesko
