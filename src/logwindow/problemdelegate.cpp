/*
 * Lets genre and outcome cells be edited by picking from a combo box, while other columns go to
 * the base delegate. createEditor fills the box with each entry carrying its enum value as item
 * data; setEditorData finds the entry to show by that data, and setModelData hands the chosen data
 * back under the edit role. The translated names are for display alone and take no part in what is
 * stored.
 */
#include "problemdelegate.h"

#include "attempttablemodel.h"
#include "contest/genre.h"
#include "contest/outcome.h"
#include "language/texttable.h"

#include <QComboBox>

namespace tavesko {

namespace {

bool choosesFromList(const QModelIndex& index)
{
    return index.column() == AttemptTableModel::ProblemGenre
           || index.column() == AttemptTableModel::ProblemOutcome;
}

// The number comes from the row's value and not from its index, so findData() matches whatever
// order the table has.
template <typename Table, typename Name>
void fill(QComboBox* list, const Table& table, Name name, int LanguageFlag)
{
    for (const auto& row : table)
        list->addItem(name(row.value, LanguageFlag), static_cast<int>(row.value));
}

} // namespace

ProblemDelegate::ProblemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_language(EnglishFlag)
{
}

void ProblemDelegate::setLanguage(int LanguageFlag)
{
    // A list already open keeps the names it was filled with.
    m_language = LanguageFlag;
}

QWidget* ProblemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (!choosesFromList(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboProblema"));
    if (index.column() == AttemptTableModel::ProblemGenre)
        fill(list, GenreTable, &genreName, m_language);
    else
        fill(list, OutcomeTable, &outcomeName, m_language);
    // A choice made with the mouse or Enter is the edit's end, as a typed cell's Enter is.
    connect(list, &QComboBox::activated, this, [this, list] {
        // This method is const but the two signals are not, hence the cast.
        auto* self = const_cast<ProblemDelegate*>(this);
        // The value is committed before the close, since closing lets the view dispose of the
        // list.
        Q_EMIT self->commitData(list);
        Q_EMIT self->closeEditor(list);
    });
    return list;
}

void ProblemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list || !choosesFromList(index)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Without a problem yet, the list starts at the value a new problem has.
    const int place = index.data(Qt::EditRole).toInt();
    // Only a negative number counts as no value; 0 is looked up as an entry of its own.
    const int fallback = index.column() == AttemptTableModel::ProblemGenre
                             ? static_cast<int>(Genre::Other)
                             : static_cast<int>(Outcome::NotMarked);
    list->setCurrentIndex(list->findData(place < 0 ? fallback : place));
}

void ProblemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const
{
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list || !choosesFromList(index)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, list->currentData(), Qt::EditRole);
}

} // namespace tavesko
