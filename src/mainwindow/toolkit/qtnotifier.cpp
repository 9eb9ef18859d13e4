#include "qtnotifier.h"

#include <QApplication>
#include <QMessageBox>

namespace tavesko {

QtNotifier::QtNotifier(QWidget* parent)
    : m_parent(parent)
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
}

} // namespace tavesko
