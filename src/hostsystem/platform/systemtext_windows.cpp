/*
 * Each conversion calls the system function twice, first without a buffer to learn the length,
 * then to fill a string of exactly that size.
 */
#include "systemtext_windows.h"

#include <windows.h>

namespace tavesko {

std::wstring utf8ToWide(std::string_view utf8)
{
    // The system functions treat a source length of zero as an error, so an empty text returns
    // before the first call.
    if (utf8.empty())
        return {};
    // With the length given, the view needs no terminating null and the result counts none.
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

std::string wideToUtf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    const int narrowLength
        = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, narrow.data(), narrowLength, nullptr,
                        nullptr);
    return narrow;
}

} // namespace tavesko
