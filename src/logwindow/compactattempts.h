#pragma once

#include "attemptlog/attempt.h"

#include <QHash>
#include <QList>
#include <QString>
#include <bit>
#include <deque>
#include <vector>

namespace tavesko {

// Attempts held in little room, newest first, as the log window keeps half a million of them: the
// numbers as plain fields, the moment begun as milliseconds, the labels and notes each kept once
// (a log has thousands of problems over its hundreds of thousands of attempts), the length, round
// and set place together kept once (a round's attempts share them, and lengths are few). An
// Attempt is made whole only when asked for. A text or context stays kept once no attempt has it
// any more, until all are cleared: there are few, and an edit rarely leaves one behind.
class CompactAttempts {
public:
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    Attempt at(std::size_t index) const;
    qint64 idAt(std::size_t index) const { return m_rows[index].id; }
    QDateTime beganAt(std::size_t index) const;
    qint64 beganMsAt(std::size_t index) const { return m_rows[index].beganMs; }
    double lengthAt(std::size_t index) const
    {
        return m_contexts[m_rows[index].context].lengthSeconds;
    }
    double usedAt(std::size_t index) const { return m_rows[index].usedSeconds; }
    double overtimeAt(std::size_t index) const { return m_rows[index].overtimeSeconds; }
    AttemptResult resultAt(std::size_t index) const;
    // Empty without a problem.
    const QString& labelAt(std::size_t index) const;
    const QString& noteAt(std::size_t index) const;
    // The place in its table; -1 without a problem.
    int genrePlaceAt(std::size_t index) const;
    int outcomePlaceAt(std::size_t index) const;
    // Each label's and note's number in the texts kept, to order them once for each text.
    quint32 labelNumberAt(std::size_t index) const { return m_rows[index].label; }
    quint32 noteNumberAt(std::size_t index) const { return m_rows[index].note; }
    const QList<QString>& texts() const { return m_texts.texts; }

    void clear();
    void pushBack(const Attempt& attempt);
    void pushFront(const Attempt& attempt);
    void insert(std::size_t index, const Attempt& attempt);
    void set(std::size_t index, const Attempt& attempt);
    // Those whose id is among the given, each handed whole to the last argument as it goes.
    template <typename Ids, typename Gone>
    void removeIds(const Ids& ids, Gone gone)
    {
        std::erase_if(m_rows, [this, &ids, &gone](const Row& row) {
            if (!ids.contains(row.id))
                return false;
            gone(attemptOf(row));
            return true;
        });
    }

private:
    struct Row {
        qint64 id = 0;
        qint64 beganMs = 0;
        double usedSeconds = 0.0;
        double overtimeSeconds = 0.0;
        quint32 label = 0;
        quint32 note = 0;
        quint32 context = 0;
        quint8 result = 0;
        quint8 genre = 0;
        quint8 outcome = 0;
        quint8 flags = 0;
    };
    enum Flag : quint8 { HasProblem = 1, HasBegan = 2 };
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
    friend size_t qHash(const Context& context, size_t seed)
    {
        return qHashMulti(seed, context.lengthBits(), context.roundId, context.setPlace.setId,
                          context.setPlace.cycle, context.setPlace.position, context.hasSetPlace);
    }
    struct Texts {
        QList<QString> texts{QString()};
        QHash<QString, quint32> numbers{{QString(), 0}};

        quint32 numberOf(const QString& text);
        void clear();
    };

    Row rowOf(const Attempt& attempt);
    Attempt attemptOf(const Row& row) const;
    quint32 contextOf(const Attempt& attempt);

    std::deque<Row> m_rows;
    Texts m_texts;
    std::vector<Context> m_contexts{Context{}};
    QHash<Context, quint32> m_contextNumbers{{Context{}, 0}};
    quint32 m_lastContext = 0;
};

} // namespace tavesko
