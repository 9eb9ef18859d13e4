/*
 * Shows modal messages and sounds beeps. A message blocks its caller until the box is closed, but
 * its nested event loop keeps running, so timers can still fire meanwhile.
 */
#include "qtnotifier.h"

#include "desktop/beeper.h"

#include <QApplication>
#include <QMessageBox>

namespace tavesko {

QtNotifier::QtNotifier(QWidget* parent, Beeper* sound)
    : m_parent(parent)
    , m_sound(sound)
{
}

void QtNotifier::messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QApplication::applicationName() : title,
                    text, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("tavesko_message"));
    box.exec();
}

void QtNotifier::beep()
{
    QApplication::beep();
    if (m_sound)
        m_sound->play();
}

} // namespace tavesko
