#pragma once

#include "attempt.h"

#include <QtGlobal>
#include <unordered_set>

namespace tavesko {

// The attempts an import finds already in the log, to tell each of the file's attempts that is one
// of them: the same beginning to the millisecond, length, time used and result. A beginning
// without milliseconds, as files written before they were kept have it, is the same as any within
// its second. Only those four are kept, not the attempts.
class KnownAttempts {
public:
    // Room for as many, made at once rather than grown.
    void reserve(qsizetype count);
    void add(const Attempt& attempt);
    bool contains(const Attempt& attempt) const;

    struct Key {
        qint64 began = 0;
        double length = 0;
        double used = 0;
        AttemptResult result = AttemptResult::Open;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

private:
    std::unordered_set<Key, KeyHash> m_exact;
    // Each key with its beginning to the second, made only once a beginning without milliseconds
    // is looked for.
    mutable std::unordered_set<Key, KeyHash> m_bySecond;
    mutable bool m_bySecondMade = false;
};

} // namespace tavesko
