// Built only by the tests that check the design table's names: the control's name is given by
// the build, one the table has for the probe that must build, a misspelt one for the probe that
// must fail.
#include "mainwindow/form1layout.h"
#include "toolkit/formdesign.h"

int main()
{
    return tavesko::designed(tavesko::Form1Layout, PROBE_CONTROL).width > 0 ? 0 : 1;
}
