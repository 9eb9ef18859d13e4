#include "qtnotifier.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <utility>

namespace tavesko {

namespace {

// A short text makes a narrow box, and the window manager would cut its title short.
void keepTitleVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int titleRoom = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160;
    grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QtNotifier::QtNotifier(Sound sound, Sound bell)
    : m_sound(std::move(sound))
    , m_bell(std::move(bell))
{
}

void QtNotifier::messageBox(QWidget* owner, const QString& text, const QString& title)
{
    // A box with its owner as parent is centred on it, and the window system keeps it above it;
    // without one it may go anywhere, and on Wayland behind the window it speaks for.
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QApplication::applicationName() : title,
                    text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("tavesko_message"));
    box.setWindowModality(Qt::ApplicationModal);
    keepTitleVisible(box);
    box.exec();
}

void QtNotifier::beep()
{
    m_bell();
    if (m_sound)
        m_sound();
}

void QtNotifier::systemBell()
{
    QApplication::beep();
}

} // namespace tavesko
