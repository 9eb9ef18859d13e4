#pragma once

#include "attemptlog/attemptfilter.h"
#include "logwindowtexts.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QDateEdit;
class QRadioButton;

namespace tavesko {

// Which attempts the export writes: all of them, as the export always did, or those begun on the
// local days from one to another, both included (in either order).
class ExportRangeDialog final : public QDialog {
    Q_OBJECT

public:
    // The days offered at first: from the first to the last.
    ExportRangeDialog(const std::function<QString(LogText)>& text, QDate first, QDate last,
                      QWidget* owner);

    AttemptFilter filter() const;

private:
    QRadioButton* m_all = nullptr;
    QRadioButton* m_days = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

} // namespace tavesko
