#include "desktop/beepsound.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <pulse/simple.h>

namespace tavesko {

namespace {

using namespace std::chrono_literals;

// Written in pieces this long, so that a new play can cut in between any two.
constexpr auto PieceLength = 10ms;
// What the server holds ahead of the speaker: enough to ride out a busy moment of the machine
// without a gap in the sound, short enough for the beep to sound at once.
constexpr auto BufferLength = 50ms;
// Waited for beyond what is still buffered once the sound is written, before the output closes.
constexpr auto Linger = 50ms;

std::optional<WaveSound> readSound(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readWave(file.readAll());
}

// The few calls of the sound server's simple client library, looked up when the first beep
// sounds rather than linked: linking it would load some thirty libraries at every start.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_free) close = nullptr;
};

template <typename Function>
bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loaded once and never unloaded: the library starts threads of its own.
const PulseSimple* pulseSimple()
{
    static const std::optional<PulseSimple> loaded = []() -> std::optional<PulseSimple> {
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return std::nullopt;
        PulseSimple api;
        if (lookUp(library, "pa_simple_new", api.open)
            && lookUp(library, "pa_simple_write", api.write)
            && lookUp(library, "pa_simple_flush", api.flush)
            && lookUp(library, "pa_simple_drain", api.drain)
            && lookUp(library, "pa_simple_get_latency", api.latency)
            && lookUp(library, "pa_simple_free", api.close))
            return api;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

uint32_t bytesFor(std::chrono::microseconds length, const WaveSound& sound)
{
    const auto frames = static_cast<uint32_t>(length.count() * sound.sampleRate / 1'000'000);
    return frames * static_cast<uint32_t>(sound.bytesPerFrame());
}

} // namespace

// One playback stream to the server's default output, open while one sound plays.
class BeepSound::Stream {
public:
    Stream(const PulseSimple& api, const WaveSound& sound, const QByteArray& programName)
        : m_api(api)
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(sound.sampleRate),
                                    static_cast<uint8_t>(sound.channels)};
        constexpr auto Default = static_cast<uint32_t>(-1);
        const pa_buffer_attr buffer{.maxlength = Default,
                                    .tlength = bytesFor(BufferLength, sound),
                                    .prebuf = Default,
                                    .minreq = Default,
                                    .fragsize = Default};
        m_stream = m_api.open(nullptr, programName.constData(), PA_STREAM_PLAYBACK, nullptr, "Beep",
                              &format, nullptr, &buffer, nullptr);
    }
    ~Stream()
    {
        if (m_stream != nullptr)
            m_api.close(m_stream);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool isOpen() const { return m_stream != nullptr; }
    // Blocks while the server's buffer is full.
    bool write(const char* data, qsizetype bytes)
    {
        return m_api.write(m_stream, data, static_cast<size_t>(bytes), nullptr) == 0;
    }
    void flush() { m_api.flush(m_stream, nullptr); }
    void drain() { m_api.drain(m_stream, nullptr); }
    std::chrono::microseconds buffered() const
    {
        return std::chrono::microseconds(m_api.latency(m_stream, nullptr));
    }

private:
    const PulseSimple& m_api;
    pa_simple* m_stream = nullptr;
};

QString BeepSound::programSound()
{
    return QStringLiteral(":/tavesko/sounds/beep.wav");
}

QString BeepSound::warningSound()
{
    return QStringLiteral(":/tavesko/sounds/warning.wav");
}

BeepSound::BeepSound(const QString& fileName)
    : m_sound(readSound(fileName))
    , m_programName(QCoreApplication::applicationName().toUtf8())
{
}

BeepSound::~BeepSound()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void BeepSound::play()
{
    if (!m_sound)
        return;
    {
        const std::lock_guard lock(m_mutex);
        ++m_asked;
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_changed.notify_one();
}

// Each sound gets a stream of its own, so that it goes where the desktop sends sound now, also
// after headphones were plugged in, and the output is closed while nothing sounds.
void BeepSound::run()
{
    while (waitForPlay()) {
        const PulseSimple* api = pulseSimple();
        std::optional<Stream> stream;
        if (api != nullptr)
            stream.emplace(*api, *m_sound, m_programName);
        if (stream && stream->isOpen()) {
            playOut(*stream);
            continue;
        }
        const std::lock_guard lock(m_mutex);
        m_begun = m_asked;
    }
}

bool BeepSound::waitForPlay()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_quit || m_asked != m_begun; });
    return !m_quit;
}

bool BeepSound::playedAgain() const
{
    return m_quit || m_asked != m_begun;
}

// Plays the sound to its end, from the beginning again whenever it is played anew, and waits for
// what is still buffered to be heard, since a new play may still come.
void BeepSound::playOut(Stream& stream)
{
    const QByteArray& frames = m_sound->frames;
    const qsizetype piece
        = std::max<qsizetype>(bytesFor(PieceLength, *m_sound), m_sound->bytesPerFrame());
    qsizetype at = 0;
    for (;;) {
        const auto buffered = at == frames.size() ? stream.buffered() : 0us;
        std::unique_lock lock(m_mutex);
        if (at == frames.size()
            && !m_changed.wait_for(lock, buffered + Linger, [this] { return playedAgain(); }))
            break;
        if (m_quit)
            return;
        if (m_asked != m_begun) {
            m_begun = m_asked;
            lock.unlock();
            if (at > 0)
                stream.flush();
            at = 0;
        } else {
            lock.unlock();
        }
        const qsizetype bytes = std::min(piece, frames.size() - at);
        if (!stream.write(frames.constData() + at, bytes))
            return;
        at += bytes;
    }
    stream.drain();
}

} // namespace tavesko
