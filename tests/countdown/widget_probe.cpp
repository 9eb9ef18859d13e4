// Built only by a test that expects it to fail: the countdown library offers no widgets.
#include <QWidget>

int main()
{
    QWidget window;
    return 0;
}
