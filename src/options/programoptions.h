#pragma once

#include <array>

class QSettings;

namespace tavesko {

// The choices of the Options menu, all off until the user turns them on.
enum class ProgramOption { AlwaysOnTop, WarnBeforeEnd, RepeatAlarm, CountPastZero };

// Each option and its key in the settings store, in the order of the enum: an option is its row.
struct ProgramOptionKey {
    ProgramOption option;
    const char* key;
};
inline constexpr std::array ProgramOptionKeys{
    ProgramOptionKey{ProgramOption::AlwaysOnTop, "options/alwaysOnTop"},
    ProgramOptionKey{ProgramOption::WarnBeforeEnd, "options/warnBeforeEnd"},
    ProgramOptionKey{ProgramOption::RepeatAlarm, "options/repeatAlarm"},
    ProgramOptionKey{ProgramOption::CountPastZero, "options/countPastZero"},
};

// The options, remembered per user in the system's own settings store (the registry on Windows,
// a file in the user's configuration folder elsewhere), never in pelmo.ini, whose bytes stay the
// language alone. Without a store they last for this run only.
class ProgramOptions {
public:
    explicit ProgramOptions(QSettings* store = nullptr);

    bool isOn(ProgramOption option) const;
    void set(ProgramOption option, bool on);

private:
    static constexpr std::size_t OptionCount = ProgramOptionKeys.size();

    QSettings* m_store;
    std::array<bool, OptionCount> m_on{};
};

} // namespace tavesko
