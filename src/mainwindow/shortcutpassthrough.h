#pragma once

#include <QKeySequence>
#include <QObject>

namespace tavesko {

// A focused line edit claims Ctrl+X as Cut; this lets one window shortcut through it instead.
class ShortcutPassThrough final : public QObject {
    Q_OBJECT

public:
    ShortcutPassThrough(QKeySequence shortcut, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeySequence m_shortcut;
};

} // namespace tavesko
