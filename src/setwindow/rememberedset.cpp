/*
 * Keeps the id and cycle of the set in work under two keys of a QSettings store owned elsewhere;
 * with a null store, reading gives nothing, and writing and forgetting do nothing.
 */
#include "rememberedset.h"

#include <QSettings>
#include <QString>

namespace tavesko {

namespace {

const QString SetKey = QStringLiteral("sets/on");
const QString CycleKey = QStringLiteral("sets/cycle");

} // namespace

RememberedSet::RememberedSet(QSettings* store)
    : m_store(store)
{
}

std::optional<SetInWork> RememberedSet::read() const
{
    if (!m_store)
        return std::nullopt;
    const qint64 setId = m_store->value(SetKey).toLongLong();
    if (setId <= 0)
        return std::nullopt;
    // A stored cycle of 0, below 0 or no number at all reads as 1.
    return SetInWork{.setId = setId, .cycle = std::max(1, m_store->value(CycleKey, 1).toInt())};
}

void RememberedSet::write(const SetInWork& work)
{
    if (!m_store || read() == work)
        return;
    m_store->setValue(SetKey, work.setId);
    m_store->setValue(CycleKey, work.cycle);
}

void RememberedSet::forget()
{
    if (!m_store)
        return;
    m_store->remove(SetKey);
    m_store->remove(CycleKey);
}

} // namespace tavesko
