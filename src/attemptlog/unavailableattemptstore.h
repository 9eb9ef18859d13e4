/*
 * Answers every store call at once and touches no storage: changes report failure, lists come back
 * empty, and the status is fixed from construction. No call alters the object, so the calls need
 * no order and a repeated open() fails just the same.
 */
#pragma once

#include "attemptstore.h"

namespace tavesko {

// Stands for a store whose code could not be had: the log behaves as one whose folder cannot be
// written, so that the window says attempts are not recorded and the countdown goes on.
class UnavailableAttemptStore final : public AttemptStore {
public:
    UnavailableAttemptStore() = default;

    bool open() override { return false; }
    std::optional<qint64> insert(const Attempt&) override { return std::nullopt; }
    bool update(const Attempt&) override { return false; }
    bool setNote(qint64, const QString&) override { return false; }
    bool setProblem(qint64, const std::optional<Problem>&) override { return false; }
    bool remove(const QList<qint64>&) override { return false; }
    bool restore(const QList<Attempt>&) override { return false; }
    bool clear() override { return false; }
    // The list itself carries no error: it looks like that of a log without attempts.
    QList<Attempt> attempts() override { return {}; }
    bool forEachAttempt(const AttemptFilter&, qsizetype,
                        const std::function<bool(const QList<Attempt>&)>&) override
    {
        // The callback is never called, so false is the only sign that nothing was passed on.
        return false;
    }
    // None says the count is not known, where 0 would claim an empty log.
    std::optional<qint64> countAttempts(const AttemptFilter&) override { return std::nullopt; }
    std::optional<qint64> importAttempts(const std::function<ImportStep(QList<Attempt>&)>&) override
    {
        // The source is never asked for a batch, so nothing of it is used up.
        return std::nullopt;
    }
    // None rather than 0, which a Round already uses for not yet stored.
    std::optional<qint64> insertRound(const Round&) override { return std::nullopt; }
    bool updateRound(const Round&) override { return false; }
    QList<Round> rounds() override { return {}; }
    bool removeRounds(const QList<qint64>&) override { return false; }
    std::optional<qint64> insertSet(const ProblemSet&) override { return std::nullopt; }
    bool updateSet(const ProblemSet&) override { return false; }
    QList<ProblemSet> sets() override { return {}; }
    bool removeSet(qint64) override { return false; }
    QList<Attempt> attemptsOfSet(qint64) override { return {}; }

    const AttemptLogStatus& status() const override { return m_status; }
    bool changedElsewhere() override { return false; }
    void setClosingFlag(const std::atomic<bool>*) override {}

private:
    // status() hands out a reference to this, valid only while the store lives.
    const AttemptLogStatus m_status{.readable = true, .movedAsideTo = {}, .writable = false};
};

} // namespace tavesko
