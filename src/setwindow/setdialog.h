#pragma once

#include "attemptlog/attempt.h"
#include "setwindowtexts.h"
#include "training/problemset.h"
#include "training/setprogress.h"
#include "training/setreading.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tavesko {

class AttemptLog;

// Choosing the set to work through, or making one, and its cycle: the sets and their attempts
// come from the log's thread, and a set made goes there. Nothing changes until a cycle is chosen,
// or no set.
class SetDialog final : public QDialog {
    Q_OBJECT

public:
    // The platform's dialog for a file to open: the file chosen, or empty if cancelled.
    using ChooseFile
        = std::function<QString(QWidget* owner, const QString& title, const QString& fileType)>;

    // The set now worked through, 0 for none, is the one chosen first.
    SetDialog(AttemptLog& log, qint64 setOn, int LanguageFlag, ChooseFile chooseFile,
              QWidget* parent = nullptr);

Q_SIGNALS:
    // The set to work through from the given cycle, with its attempts so far.
    void workChosen(const tavesko::ProblemSet& set, int cycle,
                    const QList<tavesko::Attempt>& attempts);
    void noSetChosen();

private:
    QLayout* createSetsPart();
    QLayout* createNewSetPart();
    void showSets(const QList<ProblemSet>& sets);
    void addSet(const ProblemSet& set);
    void setMade(const ProblemSet& set);
    void showChosenSet();
    void showAttempts(qint64 setId, const QList<Attempt>& attempts);
    void nameCycleChoices();
    void choose(int cycle);
    void openFile();
    void makeSet();
    // A set made where the log cannot be written is not kept: the user is told so.
    void sayIfNotWritten();
    std::optional<QList<SetProblem>> problemsGiven();
    void sourceEdited();
    QString text(SetWindowText target) const;
    const ProblemSet* chosenSet() const;

    AttemptLog& m_log;
    qint64 m_setOn;
    int m_LanguageFlag;
    ChooseFile m_chooseFile;
    QList<ProblemSet> m_sets;
    // The chosen set's attempts, once read; its progress from them.
    qint64 m_attemptsOf = 0;
    QList<Attempt> m_attempts;
    SetProgress m_progress;
    // What the file opened gave, until the range or the list is edited.
    std::optional<SetReading> m_fileReading;
    QString m_fileName;
    // The name filled in from the file opened last, until the user types another.
    QString m_nameFromFile;

    QListWidget* m_setList = nullptr;
    QLabel* m_progressText = nullptr;
    QPushButton* m_goOn = nullptr;
    QPushButton* m_beginCycle = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_range = nullptr;
    QPlainTextEdit* m_list = nullptr;
    QLabel* m_fileText = nullptr;
    QLabel* m_fault = nullptr;
};

} // namespace tavesko
