#pragma once

#include "attemptlog/attemptfilter.h"
#include "logwindowtexts.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <functional>

class QComboBox;
class QDateEdit;
class QRadioButton;

namespace tavesko {

// Which attempts the export writes: all of them, as the export always did, those begun on the
// local days from one to another, both included (in either order), or those done in one set, where
// the log has sets.
class ExportRangeDialog final : public QDialog {
    Q_OBJECT

public:
    // The days offered at first: from the first to the last; the sets by id, oldest first.
    ExportRangeDialog(const std::function<QString(LogText)>& text, QDate first, QDate last,
                      const QMap<qint64, QString>& sets, QWidget* owner);

    AttemptFilter filter() const;

private:
    QRadioButton* m_all = nullptr;
    QRadioButton* m_days = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QRadioButton* m_ofSet = nullptr;
    QComboBox* m_sets = nullptr;
};

} // namespace tavesko
