#pragma once

#include <QByteArray>
#include <optional>

namespace tavesko {

// A sound as the audio system takes it: 16-bit little-endian integer samples, interleaved, as in
// the file, with their rate and channel count.
struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    QByteArray frames;

    int bytesPerFrame() const { return channels * 2; }
};

// Reads a WAV file of 16-bit integer samples, the form the program's own sounds are made in.
// Anything else, damaged or cut short, gives no sound rather than noise.
std::optional<WaveSound> readWave(const QByteArray& file);

} // namespace tavesko
