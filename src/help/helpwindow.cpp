/*
 * Shows the built-in help in a dialog that belongs to the parent window. showFor searches the
 * parent's direct children, keeps a help window whose title fits the language or builds a new one,
 * and brings the result to the front.
 */
#include "helpwindow.h"

#include "helptext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tavesko {

HelpWindow::HelpWindow(int LanguageFlag, const SettingsLocation& settings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(helpTitle(LanguageFlag));

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setHtml(helpText(LanguageFlag, settings));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(420, 340);
}

HelpWindow* HelpWindow::showFor(QWidget* parent, int LanguageFlag, const SettingsLocation& settings)
{
    auto* window = parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window && window->windowTitle() != helpTitle(LanguageFlag)) {
        // WA_DeleteOnClose makes closing delete the window too, so the pointer is dropped here and
        // a new window is built in the other language.
        window->close();
        window = nullptr;
    }
    if (!window)
        window = new HelpWindow(LanguageFlag, settings, parent);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace tavesko
