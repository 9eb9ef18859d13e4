/*
 * Builds a fixed-size dialog with the program's title, version, description and distribution
 * terms, plus a button that hands over to the system information launcher. The constructor sets up
 * the window, then createControls places the controls at positions looked up by name in
 * FrmAboutLayout, and load fills in the title and version. load writes through label pointers that
 * createControls sets, so that order must stay. Both ways out, Aceptar and Esc, end in the same
 * close.
 */
#include "frmabout.h"

#include "frmaboutlayout.h"
#include "resources/pictures.h"
#include "sysinfo/systeminfolauncher.h"
#include "toolkit/formdesign.h"
#include "version.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tavesko {

namespace {

QFont titleFont()
{
    QFont font = dialogFont();
    font.setBold(true);
    return font;
}

// The parent owns the label, so callers may drop the returned pointer. The text is fixed to black
// whatever the desktop's palette says.
QLabel* label(const TwipsRect& design, QWidget* parent, const QString& text = {})
{
    auto* label = placed(new QLabel(text, parent), design);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QWidget* line(const TwipsRect& design, const QColor& colour, QWidget* parent)
{
    auto* line = placed(new QWidget(parent), design);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // Without this a plain child widget lets its parent's background show and the colour never
    // appears.
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

FrmAbout::FrmAbout(Notifier& notifier, SystemInfoLauncher& launcher, QWidget* parent)
    : QDialog(parent)
    , m_messages(notifier, this)
    , m_launcher(launcher)
{
    setObjectName(QStringLiteral("frmAbout"));
    // CustomizeWindowHint drops the default decorations, leaving just those listed here: no
    // minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the dialog, so it must be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(pictureIcon(u"tavesko"));
    setFont(dialogFont());
    setFixedSize(twips(FrmAboutClientWidth), twips(FrmAboutClientHeight));

    createControls();
    connect(m_cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::StartSysInfo);
    load();
}

void FrmAbout::createControls()
{
    // Created in tab order: the focus starts on Aceptar.
    m_cmdOK = placed(new QPushButton(QStringLiteral("Aceptar"), this),
                     designed(FrmAboutLayout, "cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdSysInfo = placed(new QPushButton(QStringLiteral("&Info. del sistema..."), this),
                          designed(FrmAboutLayout, "cmdSysInfo"));

    m_Picture1 = placed(new QLabel(this), designed(FrmAboutLayout, "Picture1"));
    // The label's size picks the pixmap's size, so the label has to be placed first.
    m_Picture1->setPixmap(pictureIcon(u"about").pixmap(m_Picture1->size()));

    m_lblTitle = label(designed(FrmAboutLayout, "lblTitle"), this);
    m_lblTitle->setFont(titleFont());
    m_lblVersion = label(designed(FrmAboutLayout, "lblVersion"), this, QStringLiteral("Versión"));
    label(designed(FrmAboutLayout, "lblDescription"), this,
          QStringLiteral("Tavesko de cuenta atrás útil para el control de "
                         "tiempo al resolver problemas de ajedrez o similares"));
    // Later siblings stack on top: where the two lines overlap, white covers grey.
    line(designed(FrmAboutLayout, "Line1_1"), QColor(128, 128, 128), this);
    line(designed(FrmAboutLayout, "Line1_0"), Qt::white, this);
    label(designed(FrmAboutLayout, "lblDisclaimer"), this,
          QStringLiteral("© 2026 Los desarrolladores de Tavesko. Programa de libre "
                         "distribución: puede copiarlo y repartirlo sin coste, sin "
                         "garantía de ninguna clase."));
}

void FrmAbout::load()
{
    const QString title = QString::fromUtf8(ProgramTitle);
    setWindowTitle(QStringLiteral("Acerca de ") + title);
    // Each arg fills the lowest marker left: 2, 0 and 5 give "Versión 2.0.5".
    m_lblVersion->setText(QStringLiteral("Versión %1.%2.%3")
                              .arg(VersionMajor)
                              .arg(VersionMinor)
                              .arg(VersionRevision));
    m_lblTitle->setText(title);
}

void FrmAbout::StartSysInfo()
{
    m_launcher.StartSysInfo(m_messages);
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Aceptar is the cancel button too: Esc presses it, as Enter does.
    if (event->matches(QKeySequence::Cancel)) {
        // Returning after the click keeps QDialog from also rejecting the dialog for the same key.
        m_cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavesko
