// Which system information program the stand-in registry names, by desktop and by what is
// installed.
#include "plaincheck.h"

#include "sysinfo/systeminfocandidates.h"

#include <set>
#include <vector>

using namespace tavesko;

namespace {

// One row of the table. `desktops` is a list of names separated by colons, in order of preference,
// and may be empty or contain empty names.
struct ChoiceCase {
    const char* name;
    const char* desktops;
    std::set<std::string> installed;
    // The program's full path and its arguments; empty when none is chosen.
    std::string chosen;
};

std::vector<ChoiceCase> choiceCases()
{
    // With all of these installed, the result of a row depends on the desktop names alone. Rows
    // that test a fallback list a smaller set of their own.
    const std::set<std::string> every
        = {"kinfocenter", "gnome-control-center", "xfce4-about",          "hardinfo2",
           "hardinfo",    "cinnamon-settings",    "budgie-control-center"};
    return {
        {"KDE", "KDE", every, "/usr/bin/kinfocenter"},
        {"GNOME opens its About panel", "GNOME", every,
         "/usr/bin/gnome-control-center info-overview"},
        {"the desktop's own program comes before the table's order", "XFCE", every,
         "/usr/bin/xfce4-about"},
        {"the first desktop named that has a program wins", "ubuntu:GNOME", every,
         "/usr/bin/gnome-control-center info-overview"},
        {"Budgie's own settings before GNOME's", "Budgie:GNOME", every,
         "/usr/bin/budgie-control-center info-overview"},
        {"a desktop whose program is missing falls back to the next desktop named",
         "Budgie:GNOME",
         {"gnome-control-center", "hardinfo"},
         "/usr/bin/gnome-control-center info-overview"},
        {"names in another case", "xfce", every, "/usr/bin/xfce4-about"},
        {"Cinnamon", "X-Cinnamon", every, "/usr/bin/cinnamon-settings info"},
        {"the desktop's program missing: what is installed",
         "KDE",
         {"hardinfo"},
         "/usr/bin/hardinfo"},
        {"no desktop named: the table's order",
         "",
         {"hardinfo", "hardinfo2"},
         "/usr/bin/hardinfo2"},
        {"an unknown desktop: another desktop's program is better than none",
         "LXQt",
         {"xfce4-about"},
         "/usr/bin/xfce4-about"},
        {"empty names between colons are skipped", "::KDE:", every, "/usr/bin/kinfocenter"},
        {"nothing installed", "KDE", {}, ""},
    };
}

} // namespace

int main()
{
    PlainCheck check;
    for (const ChoiceCase& row : choiceCases()) {
        // Takes the place of the search for programs: an installed one is found in /usr/bin, and
        // any other gives an empty path, which stands for not found.
        const auto find = [&](std::string_view program) {
            std::string path;
            // The set compares with the default order for `std::string` and cannot be searched
            // with a `string_view`, hence the conversion.
            if (row.installed.count(std::string(program)) == 1)
                path.append("/usr/bin/").append(program);
            return path;
        };
        const auto chosen = chooseSystemInfo(row.desktops, find);
        // Stays empty when nothing is chosen, which is what the row with nothing installed
        // expects.
        std::string got;
        if (chosen) {
            got = chosen->path;
            // The blank is added only before arguments, so a program without any compares as
            // "/usr/bin/hardinfo" with nothing after it, while GNOME's gives
            // "/usr/bin/gnome-control-center info-overview".
            if (!chosen->arguments.empty())
                got.append(" ").append(chosen->arguments);
        }
        check.equal(got, row.chosen, row.name, "chosen");
    }
    return check.finish("tst_sysinfocandidates");
}
