// Stands in for a system information program: writes the arguments it was given, program name
// first, each ended by a NUL, to the file that TAVESKO_RECORD_FILE names. The file appears whole
// or not at all, so that a test waiting for it never reads half of it.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* target = std::getenv("TAVESKO_RECORD_FILE");
    if (!target)
        return 2;
    const std::string partial = std::string(target) + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 3;
    for (int i = 0; i < argc; ++i) {
        std::fputs(argv[i], file);
        std::fputc('\0', file);
    }
    if (std::fclose(file) != 0)
        return 4;
    return std::rename(partial.c_str(), target) == 0 ? 0 : 5;
}
