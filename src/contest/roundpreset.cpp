/*
 * Keeps the contest rounds as a table built at compile time and makes a fresh Round from a row of
 * it. A static_assert checks the table, so the lookup and presetRound can rely on rows that are
 * filled in and have keys of their own. The span and pointers handed out lead into that constant
 * table and stay valid for the whole run, while a Round gets copies of the texts and genres.
 */
#include "roundpreset.h"

#include "language/texttable.h"
#include "wordtable.h"

#include <algorithm>
#include <array>

namespace tavesko {

namespace {

constexpr int minutes(int count)
{
    return count * 60;
}

// The presets hold only spans over these arrays, so the arrays must outlive them, as constants at
// namespace scope do. One array can serve several presets: ThreeMatesIn2 is used by both wcsc-1
// and national-1.
constexpr std::array ThreeMatesIn2{Genre::MateIn2, Genre::MateIn2, Genre::MateIn2};
constexpr std::array ThreeMatesIn3{Genre::MateIn3, Genre::MateIn3, Genre::MateIn3};
constexpr std::array ThreeStudies{Genre::Study, Genre::Study, Genre::Study};
constexpr std::array ThreeHelpmates{Genre::Helpmate, Genre::Helpmate, Genre::Helpmate};
constexpr std::array ThreeLongerMates{Genre::MateInN, Genre::MateInN, Genre::MateInN};
constexpr std::array ThreeSelfmates{Genre::Selfmate, Genre::Selfmate, Genre::Selfmate};
constexpr std::array OneOfEach{Genre::MateIn2, Genre::MateIn3,  Genre::MateInN,
                               Genre::Study,   Genre::Helpmate, Genre::Selfmate};
constexpr std::array TwoMatesIn3{Genre::MateIn3, Genre::MateIn3};

// Rounds are matched to their preset by the key, so changing a key here leaves rounds kept under
// the old one without a preset. The size goes with the rows: with 9 given and only eight written,
// the last would be empty and fail the check below.
constexpr std::array<RoundPreset, 9> Presets{{
    {u"wcsc-1", u"World championship, round 1: three mates in 2",
     u"Campeonato del mundo, ronda 1: tres mates en 2", minutes(20), ThreeMatesIn2},
    {u"wcsc-2", u"World championship, round 2: three mates in 3",
     u"Campeonato del mundo, ronda 2: tres mates en 3", minutes(60), ThreeMatesIn3},
    {u"wcsc-3", u"World championship, round 3: three studies",
     u"Campeonato del mundo, ronda 3: tres estudios", minutes(100), ThreeStudies},
    {u"wcsc-4", u"World championship, round 4: three helpmates",
     u"Campeonato del mundo, ronda 4: tres mates ayudados", minutes(50), ThreeHelpmates},
    {u"wcsc-5", u"World championship, round 5: three longer mates",
     u"Campeonato del mundo, ronda 5: tres mates en n", minutes(80), ThreeLongerMates},
    {u"wcsc-6", u"World championship, round 6: three selfmates",
     u"Campeonato del mundo, ronda 6: tres mates inversos", minutes(50), ThreeSelfmates},
    {u"isc", u"International solving contest: six problems, one of each genre",
     u"Concurso internacional de resolución: seis problemas, uno de cada género", minutes(120),
     OneOfEach},
    {u"national-1", u"National final, round 1: three mates in 2",
     u"Final nacional, ronda 1: tres mates en 2", minutes(20), ThreeMatesIn2},
    {u"national-2", u"National final, round 2: two mates in 3",
     u"Final nacional, ronda 2: dos mates en 3", minutes(40), TwoMatesIn3},
}};

constexpr bool everyPresetWhole()
{
    for (auto preset = Presets.begin(); preset != Presets.end(); ++preset) {
        if (preset->key.isEmpty() || preset->english.isEmpty() || preset->spanish.isEmpty()
            || preset->lengthSeconds <= 0 || preset->genres.empty())
            return false;
        const auto sameKey = [preset](const RoundPreset& other) {
            return sameText(other.key, preset->key);
        };
        // Looking only at the rows after this one is enough, as each pair is then compared once.
        if (std::any_of(preset + 1, Presets.end(), sameKey))
            return false;
    }
    return true;
}

static_assert(everyPresetWhole(), "each preset has a key of its own, two names, a length and"
                                  " problems");

} // namespace

std::span<const RoundPreset> roundPresets()
{
    return Presets;
}

const RoundPreset* presetOf(QStringView key)
{
    const auto found = std::ranges::find_if(
        Presets, [key](const RoundPreset& preset) { return preset.key == key; });
    return found == Presets.end() ? nullptr : &*found;
}

QString presetName(const RoundPreset& preset, int LanguageFlag)
{
    // Any flag other than EnglishFlag gives the Spanish name.
    return (LanguageFlag == EnglishFlag ? preset.english : preset.spanish).toString();
}

Round presetRound(const RoundPreset& preset, int LanguageFlag)
{
    // The id, attemptId, began, usedSeconds and finished keep their defaults: the round is neither
    // begun nor stored yet.
    Round round;
    round.presetKey = preset.key.toString();
    round.name = presetName(preset, LanguageFlag);
    round.lengthSeconds = preset.lengthSeconds;
    // The isc preset gives six problems labelled 1 to 6, the fifth taking genres[4], a helpmate;
    // outcomes stay not marked, and splits and points unset.
    for (std::size_t i = 0; i < preset.genres.size(); ++i) {
        RoundProblem problem;
        problem.problem.label = QString::number(i + 1);
        problem.problem.genre = preset.genres[i];
        round.problems.append(problem);
    }
    return round;
}

} // namespace tavesko
