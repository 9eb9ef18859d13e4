/*
 * Keeps values in nested maps under folded key and value names, so storing and looking up must
 * fold alike. openKey gives out a handle bound to the key's value map, queryValue reads through
 * it, and closeKey forgets it. A value set later shows through handles already open.
 */
#include "memoryregistry.h"

#include <algorithm>
#include <utility>

namespace tavesko {

namespace {

// The registry's names are compared without regard to case.
std::string foldedName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

} // namespace

void MemoryRegistry::setValue(const std::string& subKey, const std::string& valueName,
                              std::uint32_t type, std::string data)
{
    m_keys[foldedName(subKey)][foldedName(valueName)] = Value{type, std::move(data)};
}

void MemoryRegistry::setText(const std::string& subKey, const std::string& valueName,
                             const std::string& text)
{
    setValue(subKey, valueName, RegSz, text + '\0');
}

RegistryResult MemoryRegistry::openKey(RegistryRoot root, const std::string& subKey,
                                       std::uint32_t access, RegistryHandle& key)
{
    // Handles count up from 1, so the 0 left by a failed open matches none.
    key = 0;
    const auto found = m_keys.find(foldedName(subKey));
    if (root != HkeyLocalMachine || found == m_keys.end())
        return ErrorFileNotFound;
    if ((access & ~KeyRead) != 0)
        return ErrorAccessDenied;
    key = ++m_lastHandle;
    // The pointer stays good as keys are added: std::map does not move its elements, and no key is
    // erased.
    m_open.emplace(key, &found->second);
    return ErrorSuccess;
}

RegistryResult MemoryRegistry::queryValue(RegistryHandle key, const std::string& valueName,
                                          std::uint32_t& type, std::string& buffer,
                                          std::uint32_t& size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return ErrorInvalidHandle;
    const auto found = open->second->find(foldedName(valueName));
    if (found == open->second->end())
        return ErrorFileNotFound;
    const Value& value = found->second;
    const std::size_t room = std::min<std::size_t>(size, buffer.size());
    type = value.type;
    // Set before the room is checked, so the caller learns what to offer: 10 bytes with room for 4
    // give ErrorMoreData and size 10.
    size = static_cast<std::uint32_t>(value.data.size());
    if (value.data.size() > room)
        return ErrorMoreData;
    // The buffer keeps its length; bytes beyond size are whatever it held before.
    buffer.replace(0, value.data.size(), value.data);
    return ErrorSuccess;
}

RegistryResult MemoryRegistry::closeKey(RegistryHandle key) noexcept
{
    return m_open.erase(key) == 1 ? ErrorSuccess : ErrorInvalidHandle;
}

} // namespace tavesko
