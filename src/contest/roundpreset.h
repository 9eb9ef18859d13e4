#pragma once

#include "genre.h"
#include "round.h"

#include <QString>
#include <QStringView>
#include <span>

namespace tavesko {

// A contest's round as solvers know it: its problems' genres, in order, and the time for all of
// them.
struct RoundPreset {
    // What the log keeps the round's preset as.
    QStringView key;
    QStringView english;
    QStringView spanish;
    int lengthSeconds;
    std::span<const Genre> genres;
};

// The world championship's six rounds, the international solving contest's round and the
// national finals' two, in that order.
std::span<const RoundPreset> roundPresets();
// None for a key no preset has, such as a later version's.
const RoundPreset* presetOf(QStringView key);
// The preset's name in the language that LanguageFlag selects.
QString presetName(const RoundPreset& preset, int LanguageFlag);
// The round as it starts from the preset: its name in that language, its length, and its
// problems numbered from 1 with the preset's genres.
Round presetRound(const RoundPreset& preset, int LanguageFlag);

} // namespace tavesko
