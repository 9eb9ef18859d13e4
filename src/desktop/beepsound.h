#pragma once

#include "desktop/beeper.h"
#include "desktop/wavesound.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tavesko {

// The beep played through the desktop's sound server (PulseAudio, or PipeWire in its place),
// because the system bell is silent on Wayland, on many X11 desktops and on machines without a
// PC speaker.
//
// The sound library is loaded, and the server spoken to, on a thread of the beep's own and only
// once a beep is first played: the program starts without any audio library, and the window
// thread never waits for the sound server.
class BeepSound final : public Beeper {
public:
    // The sound the program ships with.
    static QString programSound();
    // The warning ten seconds before the end, unlike the beep.
    static QString warningSound();

    // Reads the sound here, once, so that a button press never waits for it. A file that cannot
    // be read or is no 16-bit WAV leaves the beep silent.
    explicit BeepSound(const QString& fileName = programSound());
    ~BeepSound() override;
    BeepSound(const BeepSound&) = delete;
    BeepSound& operator=(const BeepSound&) = delete;

    // Starts the sound from its beginning, cutting off one still sounding. Without a sound server
    // it does nothing.
    void play() override;

private:
    class Stream;

    void run();
    bool waitForPlay();
    void playOut(Stream& stream);
    bool playedAgain() const;

    const std::optional<WaveSound> m_sound;
    const QByteArray m_programName;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Plays asked for and plays begun; the thread is started by the first play.
    unsigned m_asked = 0;
    unsigned m_begun = 0;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace tavesko
