// Prints the program clock and the wall clock each time a line arrives on standard input, so a
// test can move the wall clock between two readings: "<program seconds> <wall seconds>".
#include "countdown/programclock.h"

#include <cstdio>
#include <ctime>

int main()
{
    const tavesko::ProgramClock clock;
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        timespec wall{};
        clock_gettime(CLOCK_REALTIME, &wall);
        std::printf("%.6f %lld\n", clock.ClockSeconds(), static_cast<long long>(wall.tv_sec));
        std::fflush(stdout);
    }
    return 0;
}
