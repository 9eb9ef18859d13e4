#pragma once

#include <QtGlobal>
#include <optional>

class QSettings;

namespace tavesko {

// The set worked through and its cycle.
struct SetInWork {
    qint64 setId = 0;
    int cycle = 1;

    friend bool operator==(const SetInWork&, const SetInWork&) = default;
};

// Which set is worked through, remembered per user in the store of the options, never in
// pelmo.ini; without a store, for this run only.
class RememberedSet {
public:
    explicit RememberedSet(QSettings* store);

    std::optional<SetInWork> read() const;
    void write(const SetInWork& work);
    void forget();

private:
    QSettings* m_store;
};

} // namespace tavesko
