#include "qtnotifier.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <utility>

namespace tavesko {

namespace {

// Room the title bar takes beside the title: the window's icon and its buttons.
constexpr int TitleBarControlsRoom = 160;

// A short text makes a narrow box, and the window manager would cut its title short. QMessageBox
// offers no public way to widen itself: each time it is shown it fixes its own size from its
// layout's minimum (a minimum width set on the box is overwritten), so the one widening it keeps
// is an item in that layout, a grid of its own. The item is as wide as the title in the box's
// font plus the title bar's controls.
void keepTitleVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int titleRoom
        = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarControlsRoom;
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

bool QtNotifier::confirm(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question,
                    title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName(QStringLiteral("tavesko_question"));
    box.setDefaultButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    keepTitleVisible(box);
    return box.exec() == QMessageBox::Yes;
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
