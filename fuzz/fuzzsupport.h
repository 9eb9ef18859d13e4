#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tavesko::fuzz {

// A broken promise is a crash, so that the fuzzer keeps the input that showed it.
inline void expect(bool promise, const char* what, const QString& input)
{
    if (promise)
        return;
    std::fprintf(stderr, "Broken promise: %s\nInput: \"%s\"\n", what, qUtf8Printable(input));
    std::abort();
}

inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Users' locales that differ where number reading can go wrong: the decimal comma, a dot or
// blank or apostrophe grouping the digits, a minus that is not '-', digits that are not ASCII.
inline const std::array<QLocale, 10>& userLocales()
{
    static const std::array<QLocale, 10> locales{
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
    };
    return locales;
}

} // namespace tavesko::fuzz
