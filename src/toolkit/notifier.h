#pragma once

#include <QString>

class QWidget;

namespace tavesko {

// The message box and the beep of the windowing toolkit, behind one seam so that tests can
// record them instead of blocking on a modal box.
class Notifier {
public:
    virtual ~Notifier() = default;

    // Modal for the whole program, with the text and title given, one OK button and no icon;
    // returns once closed. It belongs to the owner window: centred on it and kept above it. An
    // empty title stands for the program's title.
    virtual void messageBox(QWidget* owner, const QString& text, const QString& title) = 0;
    // Modal like the message box, with Yes and No, No the default so that Enter changes
    // nothing; true for Yes.
    virtual bool confirm(QWidget* owner, const QString& text, const QString& title) = 0;
    virtual void beep() = 0;
};

} // namespace tavesko
