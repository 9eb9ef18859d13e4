/*
 * Asks which attempts to export and turns the answer into an AttemptFilter. The constructor builds
 * three radio buttons in one group box, which makes them exclude each other, and ties the day and
 * set fields to their buttons so that using a field also picks its choice. The caller reads
 * filter() for the choice; it looks at the widgets as they stand and keeps no state of its own.
 */
#include "exportrangedialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavesko {

namespace {

QDateEdit* dayEdit(const char* name, QDate day, QWidget* parent)
{
    auto* edit = new QDateEdit(day, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

// The ampersand marks the access key in a label, but would be part of the name a screen reader is
// given.
QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

ExportRangeDialog::ExportRangeDialog(const std::function<QString(LogText)>& text, QDate first,
                                     QDate last, const QMap<qint64, QString>& sets, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmExportar"));
    setWindowTitle(text(LogText::ExportTitle));
    auto* which = new QGroupBox(text(LogText::ExportWhich), this);
    m_all = new QRadioButton(text(LogText::ExportAll), which);
    m_all->setObjectName(QStringLiteral("optTodos"));
    m_all->setChecked(true);
    m_days = new QRadioButton(text(LogText::ExportDays), which);
    m_days->setObjectName(QStringLiteral("optDias"));
    m_from = dayEdit("dtpDesde", first, which);
    m_from->setAccessibleName(withoutAccessKey(text(LogText::ExportDays)));
    auto* to = new QLabel(text(LogText::ExportDaysTo), which);
    m_to = dayEdit("dtpHasta", last, which);
    m_to->setAccessibleName(withoutAccessKey(text(LogText::ExportDaysTo)));
    to->setBuddy(m_to);
    // Choosing a day is choosing to export days.
    for (QDateEdit* edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, m_days, [this] { m_days->setChecked(true); });

    m_ofSet = new QRadioButton(text(LogText::ExportSet), which);
    m_ofSet->setObjectName(QStringLiteral("optSerie"));
    m_sets = new QComboBox(which);
    m_sets->setObjectName(QStringLiteral("cboSerie"));
    m_sets->setAccessibleName(withoutAccessKey(text(LogText::ExportSet)));
    // The map runs by ascending id, and each id travels as the item's data, so filter() does not
    // depend on the names, which may repeat.
    for (auto set = sets.constBegin(); set != sets.constEnd(); ++set)
        m_sets->addItem(*set, set.key());
    // activated comes only from the user's own choice. currentIndexChanged would also come from
    // code that changes the index, such as filling the list.
    connect(m_sets, &QComboBox::activated, m_ofSet, [this] { m_ofSet->setChecked(true); });
    // A log without sets offers none.
    m_ofSet->setVisible(!sets.isEmpty());
    m_sets->setVisible(!sets.isEmpty());

    auto* grid = new QGridLayout(which);
    grid->addWidget(m_all, 0, 0, 1, 4);
    grid->addWidget(m_days, 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(to, 1, 2);
    grid->addWidget(m_to, 1, 3);
    grid->addWidget(m_ofSet, 2, 0);
    grid->addWidget(m_sets, 2, 1, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(which);
    layout->addWidget(buttons);
}

AttemptFilter ExportRangeDialog::filter() const
{
    // The index is -1 when the list is empty, and then there is no id to filter by.
    if (m_ofSet->isChecked() && m_sets->currentIndex() >= 0)
        return {.from = {}, .until = {}, .setId = m_sets->currentData().toLongLong()};
    // Neither days nor a set: the default filter stands for all attempts.
    if (!m_days->isChecked())
        return {};
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    // The two fields do not limit each other, so the days may come in reverse: from 2026-03-29 to
    // 2026-03-01 is put in order here.
    return attemptsOfDays(std::min(from, to), std::max(from, to));
}

} // namespace tavesko
