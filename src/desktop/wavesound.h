#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace tavesko {

// A sound as the audio system takes it: its format and its sample frames.
struct WaveSound {
    QAudioFormat format;
    QByteArray frames;
};

// Reads a WAV file of 16-bit integer samples, the form the program's own sounds are made in.
// Anything else, damaged or cut short, gives no sound rather than noise.
std::optional<WaveSound> readWave(const QByteArray& file);

} // namespace tavesko
