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

QtNotifier::QtNotifier(QWidget* parent, Sound sound, Sound bell)
    : m_parent(parent)
    , m_sound(std::move(sound))
    , m_bell(std::move(bell))
{
}

void QtNotifier::messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QApplication::applicationName() : title,
                    text, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("tavesko_message"));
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
