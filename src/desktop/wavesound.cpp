/*
 * Walks the chunks of a WAV file held in memory and returns the samples of its first data chunk.
 * readWave checks the outer header, steps from chunk to chunk by their stated sizes and passes
 * over names it does not use, while readFormat judges the format chunk. The format must come
 * before the data, whose length is checked against the channel count.
 */
#include "desktop/wavesound.h"

#include <QtEndian>

namespace tavesko {

namespace {

constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype FormatChunkSize = 16;
constexpr quint16 PcmFormatTag = 1;
constexpr quint16 BitsPerSample = 16;
constexpr int MaxChannels = 8;
constexpr quint32 MinRate = 8000;
constexpr quint32 MaxRate = 192000;

quint16 read16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}
quint32 read32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

struct Format {
    int channels;
    int sampleRate;
};

// The "fmt " chunk's fields, accepted only for what the audio system is given as it is.
std::optional<Format> readFormat(const char* chunk, qsizetype size)
{
    if (size < FormatChunkSize)
        return std::nullopt;
    const quint16 tag = read16(chunk);
    const quint16 channels = read16(chunk + 2);
    const quint32 rate = read32(chunk + 4);
    const quint32 byteRate = read32(chunk + 8);
    const quint16 blockAlign = read16(chunk + 12);
    const quint16 bits = read16(chunk + 14);
    // Stereo at 44100 must state a block of 2 * 2 = 4 bytes and 44100 * 4 = 176400 bytes a second;
    // fields that disagree are refused.
    if (tag != PcmFormatTag || bits != BitsPerSample || channels == 0 || channels > MaxChannels
        || rate < MinRate || rate > MaxRate || blockAlign != channels * 2u
        || byteRate != rate * blockAlign)
        return std::nullopt;
    return Format{channels, static_cast<int>(rate)};
}

} // namespace

std::optional<WaveSound> readWave(const QByteArray& file)
{
    const char* bytes = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.sliced(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<Format> format;
    qsizetype at = 12;
    // If the last chunk lacks its pad byte, at ends one past size: the signed difference is -1 and
    // the loop stops.
    while (size - at >= ChunkHeaderSize) {
        const QByteArray id = file.sliced(at, 4);
        const qint64 chunkSize = read32(bytes + at + 4);
        const qsizetype body = at + ChunkHeaderSize;
        // Compared with the bytes left, not added to body, so a huge stated size cannot overflow.
        if (chunkSize > size - body)
            return std::nullopt;
        const auto length = static_cast<qsizetype>(chunkSize);
        if (id == "fmt ") {
            format = readFormat(bytes + body, length);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            // Whole frames only: in stereo 12 bytes make 3 frames, and 10 are refused.
            if (!format || length == 0 || length % (format->channels * 2) != 0)
                return std::nullopt;
            return WaveSound{format->channels, format->sampleRate, file.sliced(body, length)};
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace tavesko
