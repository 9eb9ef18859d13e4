/*
 * Converts text between UTF-8, the system's ANSI code page and UTF-16, passing through UTF-16
 * whenever both ends are 8-bit.
 */
#include "systemtext_windows.h"

#include <windows.h>

namespace tavesko {

namespace {

std::wstring toWide(UINT codePage, std::string_view text)
{
    // MultiByteToWideChar treats a length of zero as an error, so empty text returns before it is
    // called.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // Without an output buffer this call only returns the size needed; the second call fills it.
    // The explicit length keeps a terminating null out of the count.
    const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

std::string fromWide(UINT codePage, std::wstring_view wide)
{
    // WideCharToMultiByte refuses a zero length too.
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    const int narrowLength
        = WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), length, narrow.data(), narrowLength, nullptr,
                        nullptr);
    return narrow;
}

} // namespace

std::string utf8ToAnsi(std::string_view utf8)
{
    return fromWide(CP_ACP, toWide(CP_UTF8, utf8));
}

std::string ansiToUtf8(std::string_view ansi)
{
    return fromWide(CP_UTF8, toWide(CP_ACP, ansi));
}

std::wstring utf8ToWide(std::string_view utf8)
{
    return toWide(CP_UTF8, utf8);
}

std::string wideToUtf8(std::wstring_view wide)
{
    return fromWide(CP_UTF8, wide);
}

} // namespace tavesko
