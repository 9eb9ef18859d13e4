/*
 * Splits the desktop list at its colons, matches each name against the candidate table and asks
 * the caller's finder for each match, an empty path moving the search on to the next candidate.
 */
#include "systeminfocandidates.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavesko {

namespace {

// The names are views into the caller's text, valid only while it lives. Empty names are dropped:
// "KDE::" gives just "KDE".
std::vector<std::string_view> desktopNames(std::string_view currentDesktops)
{
    std::vector<std::string_view> names;
    while (!currentDesktops.empty()) {
        const std::size_t colon = currentDesktops.find(':');
        if (const std::string_view name = currentDesktops.substr(0, colon); !name.empty())
            names.push_back(name);
        // Without the npos case, npos + 1 would wrap to 0 and the last name would repeat forever.
        currentDesktops = colon == std::string_view::npos ? std::string_view()
                                                          : currentDesktops.substr(colon + 1);
    }
    return names;
}

// Desktops do not agree on the case of their own names ("XFCE", "xfce").
bool sameDesktop(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<ChosenSystemInfo> installed(const SystemInfoCandidate& candidate,
                                          const ProgramFinder& findProgram)
{
    std::string path = findProgram(candidate.program);
    if (path.empty())
        return std::nullopt;
    return ChosenSystemInfo{std::move(path), candidate.arguments};
}

} // namespace

std::optional<ChosenSystemInfo> chooseSystemInfo(std::string_view currentDesktops,
                                                 const ProgramFinder& findProgram)
{
    // The session's order outranks the table's: "Budgie:GNOME" tries budgie-control-center first,
    // though GNOME's row comes earlier.
    for (const std::string_view desktop : desktopNames(currentDesktops))
        for (const SystemInfoCandidate& candidate : SystemInfoCandidates)
            if (!candidate.desktop.empty() && sameDesktop(candidate.desktop, desktop))
                if (auto chosen = installed(candidate, findProgram))
                    return chosen;
    // Rows of other desktops count here too, so kinfocenter is preferred to hardinfo2 even outside
    // KDE.
    for (const SystemInfoCandidate& candidate : SystemInfoCandidates)
        if (auto chosen = installed(candidate, findProgram))
            return chosen;
    return std::nullopt;
}

} // namespace tavesko
