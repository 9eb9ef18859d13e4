#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavesko {

// A desktop's own system information program, for systems without a registry that names one.
struct SystemInfoCandidate {
    // The desktop's name as XDG_CURRENT_DESKTOP gives it; empty for a program of no one desktop.
    std::string_view desktop;
    std::string_view program;
    std::string_view arguments;
};

// In order of preference among the programs that are installed.
inline constexpr SystemInfoCandidate SystemInfoCandidates[] = {
    {"KDE", "kinfocenter", ""},
    {"GNOME", "gnome-control-center", "info-overview"},
    {"Budgie", "budgie-control-center", "info-overview"},
    {"X-Cinnamon", "cinnamon-settings", "info"},
    {"XFCE", "xfce4-about", ""},
    {"", "hardinfo2", ""},
    {"", "hardinfo", ""},
};

struct ChosenSystemInfo {
    // The program as found, a full path.
    std::string path;
    std::string_view arguments;
};

// The full path of a program found on PATH, or empty when it is not there.
using ProgramFinder = std::function<std::string(std::string_view program)>;

// The running desktop's own program when it is installed; failing that, the first candidate
// that is installed; nothing when none is. currentDesktops is XDG_CURRENT_DESKTOP: names
// separated by colons, the most specific first.
std::optional<ChosenSystemInfo> chooseSystemInfo(std::string_view currentDesktops,
                                                 const ProgramFinder& findProgram);

} // namespace tavesko
