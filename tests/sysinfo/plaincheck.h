#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Checks for the tests of the launcher's portable code, which build without Qt and also run as
// Windows programs: each failure prints its case and what differed, and the program's exit code
// is not 0 when any check failed.
class PlainCheck {
public:
    void verify(bool ok, const std::string& where, const std::string& what)
    {
        if (!ok)
            fail(where, what);
    }

    void equal(const std::string& actual, const std::string& expected, const std::string& where,
               const std::string& what)
    {
        if (actual != expected)
            fail(where, what + ": got " + shown(actual) + ", expected " + shown(expected));
    }

    void equal(long long actual, long long expected, const std::string& where,
               const std::string& what)
    {
        if (actual != expected)
            fail(where, what + ": got " + std::to_string(actual) + ", expected "
                            + std::to_string(expected));
    }

    void equal(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
               const std::string& where, const std::string& what)
    {
        if (actual != expected)
            fail(where, what + ": got " + shown(actual) + ", expected " + shown(expected));
    }

    int finish(const char* program) const
    {
        if (m_failures == 0) {
            std::printf("PASS %s\n", program);
            return 0;
        }
        std::printf("FAILED %s: %d failed checks\n", program, m_failures);
        return 1;
    }

    // Texts as C would write them, so that NULs, control bytes and UTF-8 show as bytes.
    static std::string shown(const std::string& text)
    {
        std::string out = "\"";
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte >= 0x20 && byte < 0x7f) {
                out += c;
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                out += escaped;
            }
        }
        return out + "\"";
    }

    static std::string shown(const std::vector<std::string>& texts)
    {
        std::string out = "[";
        for (const std::string& text : texts)
            out += (out.size() > 1 ? ", " : "") + shown(text);
        return out + "]";
    }

private:
    void fail(const std::string& where, const std::string& what)
    {
        ++m_failures;
        std::printf("FAIL %s: %s\n", where.c_str(), what.c_str());
        std::fflush(stdout);
    }

    int m_failures = 0;
};
