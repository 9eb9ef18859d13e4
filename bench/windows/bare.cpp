// The bare window alone, shown as the program shows its own: the baseline of the start-up under
// Wine.
#include "barewindow.h"

#include <QApplication>
#include <chrono>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavesko::bench::BareWindow window([] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
    window.show();
    return app.exec();
}
