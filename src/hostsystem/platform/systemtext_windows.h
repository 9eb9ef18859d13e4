#pragma once

#include <string>
#include <string_view>

namespace tavesko {

// Conversions between this program's UTF-8 texts and the UTF-16 texts of the Windows functions.
std::wstring utf8ToWide(std::string_view utf8);
std::string wideToUtf8(std::wstring_view wide);

} // namespace tavesko
