#pragma once

#include "attemptlog/attempt.h"

#include <QHash>
#include <QList>
#include <QString>
#include <bit>
#include <deque>
#include <vector>

namespace tavesko {

// Attempts held in little room, as the log window keeps half a million of them: the numbers as
// plain fields, the moment begun as milliseconds, the labels and notes each kept once (a log has
// thousands of problems over its hundreds of thousands of attempts), the length, round and set
// place together kept once (a round's attempts share them, and lengths are few). Each attempt
// keeps its slot while it is held, whatever comes and goes around it, so that the orders over
// them are lists of slots, never renumbered; a slot let go is taken by the next attempt. An
// Attempt is made whole only when asked for. A text or context stays kept once no attempt has it
// any more, until all are cleared: there are few, and an edit rarely leaves one behind.
class CompactAttempts {
public:
    using Slot = quint32;

    Attempt at(Slot slot) const;
    qint64 idAt(Slot slot) const { return m_rows[slot].id; }
    QDateTime beganAt(Slot slot) const;
    qint64 beganMsAt(Slot slot) const { return m_rows[slot].beganMs; }
    double lengthAt(Slot slot) const { return m_contexts[m_rows[slot].context].lengthSeconds; }
    double usedAt(Slot slot) const { return m_rows[slot].usedSeconds; }
    double overtimeAt(Slot slot) const;
    AttemptResult resultAt(Slot slot) const;
    // Empty without a problem.
    const QString& labelAt(Slot slot) const;
    const QString& noteAt(Slot slot) const;
    // The place in its table; -1 without a problem.
    int genrePlaceAt(Slot slot) const;
    int outcomePlaceAt(Slot slot) const;
    // Each label's and note's number in the texts kept, to order them once for each text.
    quint32 labelNumberAt(Slot slot) const { return m_rows[slot].label; }
    quint32 noteNumberAt(Slot slot) const { return m_rows[slot].note; }
    const QList<QString>& texts() const { return m_texts.texts; }

    void clear();
    Slot add(const Attempt& attempt);
    void set(Slot slot, const Attempt& attempt);
    void release(Slot slot);

private:
    struct Row {
        qint64 id = 0;
        qint64 beganMs = 0;
        double usedSeconds = 0.0;
        quint32 label = 0;
        quint32 note = 0;
        quint32 context = 0;
        quint8 result = 0;
        quint8 genre = 0;
        quint8 outcome = 0;
        quint8 flags = 0;
    };
    // The overtime is the time used past the length, as the recorder counts it, or kept apart: an
    // imported attempt may give any.
    enum Flag : quint8 { HasProblem = 1, HasBegan = 2, OvertimePastLength = 4, OvertimeApart = 8 };
    // How an attempt ran: its length, its round and its place in a set. The length is told apart
    // bit by bit, so that each comes back as it went in.
    struct Context {
        double lengthSeconds = 0.0;
        qint64 roundId = 0;
        SetPlace setPlace;
        bool hasSetPlace = false;

        quint64 lengthBits() const { return std::bit_cast<quint64>(lengthSeconds); }
        friend bool operator==(const Context& one, const Context& other)
        {
            return one.lengthBits() == other.lengthBits() && one.roundId == other.roundId
                   && one.setPlace == other.setPlace && one.hasSetPlace == other.hasSetPlace;
        }
    };
    struct Texts {
        QList<QString> texts{QString()};
        QHash<QString, quint32> numbers{{QString(), 0}};

        quint32 numberOf(const QString& text);
        void clear();
    };

    Row rowOf(const Attempt& attempt);
    void keepOvertime(Slot slot, const Attempt& attempt);
    quint32 contextOf(const Attempt& attempt);

    // A deque grows without a copy of all, nor room kept for as many again.
    std::deque<Row> m_rows;
    std::vector<Slot> m_released;
    QHash<Slot, double> m_overtimesApart;
    Texts m_texts;
    std::vector<Context> m_contexts{Context{}};
    // The contexts of attempts of no round and no set, by their length's bits.
    QHash<quint64, quint32> m_plainContexts{{Context{}.lengthBits(), 0}};
    quint32 m_lastContext = 0;
};

} // namespace tavesko
