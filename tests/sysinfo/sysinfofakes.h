/*
 * Doubles for the registry, the file test, the program start and the message display, so that a
 * launcher can run without touching the system it runs on. A test scripts the answers first, runs
 * the code under test, then compares what was recorded, which is kept in call order. The registry
 * double ties its calls together by handle: an open hands one out, queries need it to be still
 * open, and a close ends it. Calls with unexpected arguments are noted in `misuse` rather than
 * stopping the run, so a test has to look at that list and at `unbalancedKeys` afterwards.
 */
#pragma once

#include "sysinfo/fileprobe.h"
#include "sysinfo/messageshower.h"
#include "sysinfo/programstarter.h"
#include "sysinfo/registrylayer.h"
#include "sysinfo/systeminfolauncher.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One value as a scripted registry answers for it.
struct ScriptedValue {
    std::uint32_t type = tavesko::RegSz;
    std::string data;
    tavesko::RegistryResult result = tavesko::ErrorSuccess;
    // A size other than the data's own, as a faulty layer might report.
    std::optional<std::uint32_t> reportedSize;
    // What the layer leaves in the buffer right after the data.
    std::string trailing;

    // Changes a copy, as the two functions below do, so the calls can be chained after `storedAs`
    // and the value they start from stays as it was.
    ScriptedValue followedBy(std::string bytes) const
    {
        ScriptedValue value = *this;
        value.trailing = std::move(bytes);
        return value;
    }
    ScriptedValue failingWith(tavesko::RegistryResult error) const
    {
        ScriptedValue value = *this;
        value.result = error;
        return value;
    }
    ScriptedValue reportingSize(std::uint32_t size) const
    {
        ScriptedValue value = *this;
        value.reportedSize = size;
        return value;
    }
};

inline ScriptedValue storedAs(std::uint32_t type, std::string data)
{
    ScriptedValue value;
    value.type = type;
    value.data = std::move(data);
    return value;
}

// The values of one key, by name.
using ScriptedKey = std::map<std::string, ScriptedValue>;

// A registry that answers from a script and records every call, so that a test sees which keys
// were opened, that each was closed once, and that every call had the arguments it must have.
class ScriptedRegistry final : public tavesko::RegistryLayer {
public:
    std::map<std::string, ScriptedKey> keys;
    std::vector<std::string> opened;
    std::vector<std::string> misuse;

    tavesko::RegistryResult openKey(tavesko::RegistryRoot root, const std::string& subKey,
                                    std::uint32_t access, tavesko::RegistryHandle& key) override
    {
        opened.push_back(subKey);
        if (root != tavesko::HkeyLocalMachine)
            misuse.push_back("opened under root " + std::to_string(root));
        // HKEY_LOCAL_MACHINE refuses every right beyond reading to a user who is not an
        // administrator.
        if ((access & tavesko::KeyQueryValue) == 0 || (access & ~tavesko::KeyRead) != 0)
            misuse.push_back("opened with access " + std::to_string(access));
        const auto found = keys.find(subKey);
        // `opened` already holds this call, so the first open that succeeds at once gets 0x101,
        // and no number comes twice as long as `opened` only grows. Handle 0 stands for a key that
        // does not exist.
        key = found == keys.end() ? 0 : 0x100 + opened.size();
        // A failed open is counted too, under handle 0, so the counts balance only if the caller
        // also closes the key it failed to open.
        ++m_opens[key];
        if (key == 0)
            return tavesko::ErrorFileNotFound;
        // This points into `keys`, so a test must not remove the entry while the key is open.
        m_open[key] = &found->second;
        return tavesko::ErrorSuccess;
    }

    tavesko::RegistryResult queryValue(tavesko::RegistryHandle key, const std::string& valueName,
                                       std::uint32_t& type, std::string& buffer,
                                       std::uint32_t& size) override
    {
        const auto open = m_open.find(key);
        if (open == m_open.end()) {
            misuse.push_back("queried a key that is not open");
            return tavesko::ErrorInvalidHandle;
        }
        // Bytes that the answer does not overwrite stay as the caller left them, so a buffer
        // reused from an earlier query is noted as well as one of the wrong length.
        if (buffer != std::string(1024, '\0') || size != 1024)
            misuse.push_back("queried without a buffer of 1024 NULs");
        const auto found = open->second->find(valueName);
        if (found == open->second->end())
            return tavesko::ErrorFileNotFound;
        const ScriptedValue& value = found->second;
        // Data longer than the buffer is cut here, yet the size reported below is still the full
        // one: 1101 bytes fill the 1024 and report 1101.
        const std::size_t copied = std::min(value.data.size(), buffer.size());
        buffer.replace(0, copied, value.data, 0, copied);
        // Lies beyond the reported size, to catch a reader that goes too far: "abc" followed by
        // "junk" leaves "abcjunk" in the buffer and reports 3.
        buffer.replace(copied, std::min(value.trailing.size(), buffer.size() - copied),
                       value.trailing);
        type = value.type;
        size = value.reportedSize.value_or(static_cast<std::uint32_t>(value.data.size()));
        // Type, size and buffer are filled in even when the scripted result is an error, so a
        // caller that overlooks the result is given data it should not use.
        return value.result;
    }

    tavesko::RegistryResult closeKey(tavesko::RegistryHandle key) noexcept override
    {
        // Counted before the handle is looked at, so closing a key twice shows up as an imbalance
        // although the second call also returns success.
        ++m_closes[key];
        m_open.erase(key);
        return key == 0 ? tavesko::ErrorInvalidHandle : tavesko::ErrorSuccess;
    }

    // Keys not closed exactly once for each time they were opened (0 stands for failed opens).
    std::vector<std::string> unbalancedKeys() const
    {
        std::vector<std::string> unbalanced;
        // Handles of both counts are merged, so a key closed without having been opened is found
        // as well as one left open.
        std::set<tavesko::RegistryHandle> handles;
        for (const auto& [handle, count] : m_opens)
            handles.insert(handle);
        for (const auto& [handle, count] : m_closes)
            handles.insert(handle);
        for (const tavesko::RegistryHandle handle : handles) {
            const int opens = countOf(m_opens, handle);
            const int closes = countOf(m_closes, handle);
            if (opens != closes)
                unbalanced.push_back("key " + std::to_string(handle) + " opened "
                                     + std::to_string(opens) + ", closed "
                                     + std::to_string(closes));
        }
        return unbalanced;
    }

private:
    static int countOf(const std::map<tavesko::RegistryHandle, int>& counts,
                       tavesko::RegistryHandle handle)
    {
        const auto found = counts.find(handle);
        return found == counts.end() ? 0 : found->second;
    }

    // Holds only the keys open at the moment, while the two counts below keep their entries after
    // a close.
    std::map<tavesko::RegistryHandle, const ScriptedKey*> m_open;
    std::map<tavesko::RegistryHandle, int> m_opens;
    std::map<tavesko::RegistryHandle, int> m_closes;
};

class RecordingFiles final : public tavesko::FileProbe {
public:
    std::set<std::string> existing;
    std::vector<std::string> asked;

    bool isOrdinaryFile(const std::string& path) override
    {
        asked.push_back(path);
        // Paths are compared byte for byte, so a difference in case or in the slashes makes a file
        // missing.
        return existing.count(path) == 1;
    }
};

class RecordingStarter final : public tavesko::ProgramStarter {
public:
    // The answer to each start; the command is recorded whether it succeeds or not.
    bool succeeds = true;
    std::vector<std::string> started;

    bool start(const std::string& commandLine) override
    {
        started.push_back(commandLine);
        return succeeds;
    }
};

class RecordingMessages final : public tavesko::MessageShower {
public:
    std::vector<std::string> shown;

    void showMessage(const std::string& text, const std::string& title) override
    {
        // Text and title go into one string, so a single comparison covers both.
        shown.push_back(text + " | " + title);
    }
};
