#include "desktop/programbeep.h"
#include "desktop/wavesound.h"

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

// The file as Windows takes it; one that is no 16-bit WAV, damaged or cut short, gives no sound
// rather than noise, as on Linux.
QByteArray readProgramSound(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return readWave(bytes) ? bytes : QByteArray();
}

} // namespace

std::unique_ptr<Beeper> makeProgramBeep()
{
    return std::make_unique<MemorySound>(
        readProgramSound(QStringLiteral(":/tavesko/sounds/beep.wav")));
}

// Windows plays one sound of a program at a time: a warning cuts off a beep still sounding.
std::unique_ptr<Beeper> makeWarningTone()
{
    return std::make_unique<MemorySound>(
        readProgramSound(QStringLiteral(":/tavesko/sounds/warning.wav")));
}

} // namespace tavesko
