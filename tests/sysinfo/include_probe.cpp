// Built only by the tests that check what the launcher's room may include: the header is given by
// the build, one of the launcher's own for the probe that must build, one from a room above it
// for the probes that must fail.
#include PROBE_HEADER

int main()
{
    return 0;
}
