#include "desktop/beepsound.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <chrono>

namespace tavesko {

namespace {

// Enough to ride out a busy moment of the machine without a gap in the sound.
constexpr qint64 OutputBufferMicroseconds = 200'000;
// What the audio server may still hold after the output's own buffer has drained.
constexpr auto ServerLatencyAllowance = std::chrono::milliseconds(500);

std::optional<WaveSound> readSound(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readWave(file.readAll());
}

} // namespace

QString BeepSound::programSound()
{
    return QStringLiteral(":/tavesko/sounds/beep.wav");
}

BeepSound::BeepSound(const QString& fileName)
    : m_sound(readSound(fileName))
{
    if (!m_sound)
        return;
    m_reader.setData(m_sound->frames);
    m_reader.open(QIODevice::ReadOnly);
    m_close.setSingleShot(true);
    QObject::connect(&m_close, &QTimer::timeout, &m_reader, [this] {
        if (m_sink && m_sink->state() == QAudio::IdleState)
            m_sink->stop();
    });
    followDefaultOutput();
}

BeepSound::~BeepSound()
{
    closeOutput();
}

void BeepSound::play()
{
    if (!m_sound)
        return;
    followDefaultOutput();
    if (!m_sink)
        return;
    m_close.stop();
    m_sink->stop();
    m_reader.seek(0);
    // Set before every start: after a stop the sink reports, and would reuse, a smaller size.
    m_sink->setBufferSize(m_sound->format.bytesForDuration(OutputBufferMicroseconds));
    m_sink->start(&m_reader);
}

// The output goes where the desktop sends sound now, also after headphones were plugged in.
void BeepSound::followDefaultOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (m_sink && device == m_device)
        return;
    closeOutput();
    m_device = device;
    if (device.isNull())
        return;
    m_sink = std::make_unique<QAudioSink>(device, m_sound->format);
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_reader,
                     [this](QAudio::State state) { outputStateChanged(state); });
}

// A sink being destroyed still reports that it stopped: by then nobody must be listening.
void BeepSound::closeOutput()
{
    if (!m_sink)
        return;
    QObject::disconnect(m_sink.get(), nullptr, &m_reader, nullptr);
    m_close.stop();
    m_sink.reset();
}

// Idle means every sample has been handed over, not that it has been heard: stopping now would
// drop what is still buffered, so the output is closed only once that has surely played.
void BeepSound::outputStateChanged(QAudio::State state)
{
    if (state != QAudio::IdleState) {
        m_close.stop();
        return;
    }
    const auto bufferBytes = static_cast<qint32>(m_sink->bufferSize());
    const auto buffered = std::chrono::microseconds(m_sound->format.durationForBytes(bufferBytes));
    m_close.start(std::chrono::duration_cast<std::chrono::milliseconds>(buffered)
                  + ServerLatencyAllowance);
}

} // namespace tavesko
