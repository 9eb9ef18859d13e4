#include "desktop/programbeep.h"

#include <QByteArray>
#include <QFile>
#include <utility>

#include <windows.h>

namespace tavesko {

namespace {

// The whole WAV file in memory, handed to Windows' own sound player, which plays it on a thread
// of its own: no audio library is linked, and a beep costs nothing until it is played.
class MemorySound final : public Beeper {
public:
    explicit MemorySound(QByteArray file)
        : m_file(std::move(file))
    {
    }
    MemorySound(const MemorySound&) = delete;
    MemorySound& operator=(const MemorySound&) = delete;
    // Windows reads the sound while it plays: stop it before the memory goes.
    ~MemorySound() override { PlaySoundW(nullptr, nullptr, 0); }

    // A new beep stops one still sounding and starts from the beginning. No default sound: where
    // the file cannot be played, the system bell beside it is the beep.
    void play() override
    {
        if (m_file.isEmpty())
            return;
        PlaySoundW(reinterpret_cast<LPCWSTR>(m_file.constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }

private:
    const QByteArray m_file;
};

QByteArray readProgramSound()
{
    QFile file(QStringLiteral(":/tavesko/sounds/beep.wav"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

std::unique_ptr<Beeper> makeProgramBeep()
{
    return std::make_unique<MemorySound>(readProgramSound());
}

} // namespace tavesko
