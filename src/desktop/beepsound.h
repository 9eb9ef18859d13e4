#pragma once

#include "desktop/beeper.h"
#include "desktop/wavesound.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QAudioSink;

namespace tavesko {

// The beep played through the audio system (PulseAudio or PipeWire, WASAPI), because the system
// bell is silent on Wayland, on many X11 desktops and on machines without a PC speaker.
//
// Built on QAudioSink rather than QSoundEffect: QSoundEffect stops its output as soon as the last
// samples are handed over, which cuts off the end of a short sound still in the audio buffer.
class BeepSound final : public Beeper {
public:
    // The sound the program ships with.
    static QString programSound();

    // Reads the sound here, once, so that a button press never waits for it. A file that cannot
    // be read or is no 16-bit WAV leaves the beep silent.
    explicit BeepSound(const QString& fileName = programSound());
    ~BeepSound() override;

    // Starts the sound from its beginning, cutting off one still sounding. Without an audio
    // device it does nothing.
    void play() override;

private:
    void followDefaultOutput();
    void closeOutput();
    void outputStateChanged(QAudio::State state);

    std::optional<WaveSound> m_sound;
    QBuffer m_reader;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    // Closes the output once the sound has played out, so that the audio device can go idle.
    QTimer m_close;
};

} // namespace tavesko
