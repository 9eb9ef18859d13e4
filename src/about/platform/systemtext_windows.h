#pragma once

#include <string>
#include <string_view>

namespace tavesko {

// Conversions between this program's UTF-8 texts and the texts of the Windows functions: the
// system's 8-bit code page for the ANSI functions, UTF-16 for the wide ones. Characters that the
// code page lacks become its default character.
std::string utf8ToAnsi(std::string_view utf8);
std::string ansiToUtf8(std::string_view ansi);
std::wstring utf8ToWide(std::string_view utf8);
std::string wideToUtf8(std::wstring_view wide);

} // namespace tavesko
