// Writes the language setting from a separate process, so the test can run it with fewer
// rights or a file size limit: "settingswriter <path> <LanguageFlag>"; exit 0 when written.
#include "language/languagesettings.h"

#include <QString>
#include <csignal>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    // Under a file size limit a write fails with an error instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return tavesko::writeLanguageSetting(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2])) ? 0
                                                                                              : 1;
}
