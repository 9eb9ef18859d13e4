#pragma once

#include <QStyledItemDelegate>

namespace tavesko {

// Edits an attempt's genre and outcome with a list of their names in the window's language, and
// any other cell as the view's own delegate does. The list is given and read as the value's place
// in its table (AttemptTableModel's edit role), so that no name is ever parsed back.
class ProblemDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ProblemDelegate(QObject* parent = nullptr);

    void setLanguage(int LanguageFlag);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    int m_language;
};

} // namespace tavesko
