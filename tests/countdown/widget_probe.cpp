// Built only by the tests that check what the Qt Core libraries offer: the header
// and class are given by the build, a widget for the probes that must fail, a plain object for the
// one that shows the probe itself builds.
#include PROBE_HEADER

int main()
{
    PROBE_CLASS object;
    return object.objectName().isEmpty() ? 0 : 1;
}
