/*
 * Checks the WAVE reader on files built byte by byte, the two sounds the program ships, and a
 * BeepSound that has nothing to play or nothing to play it on. The helpers nest: le16() and le32()
 * fill fmtChunk(), chunk() wraps a body, and riff() wraps the chunks into a file that
 * readsWave_data() hands to readsWave(). The shipped sounds are judged by their decoded samples,
 * the pitch by counting zero crossings. initTestCase() changes the environment of the whole
 * process, so it has to come before any sound is played.
 */
#include "desktop/beepsound.h"
#include "desktop/wavesound.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace tavesko;

namespace {

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The size counts the body alone, while an odd body gets a zero byte after it: "LIST" with "abc"
// says 3 and takes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id, 4) + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

// The defaults describe a format that readWave() accepts, so a row names only the fields it
// changes. blockAlignChange is added to the right block size to make the header contradict itself.
struct Format {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    int blockAlignChange = 0;
};

QByteArray fmtChunk(const Format& f)
{
    // The defaults give 1 * 16 / 8 + 0 = 2 bytes per frame and 88200 bytes per second. Both are
    // derived, so a row that changes the channels or the sample size still has a consistent
    // header.
    const auto blockAlign = static_cast<quint16>(f.channels * f.bits / 8 + f.blockAlignChange);
    return chunk("fmt ", le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.rate * blockAlign)
                             + le16(blockAlign) + le16(f.bits));
}

QByteArray riff(const QByteArray& chunks, const char* form = "WAVE")
{
    // The size in the header counts the form and the chunks but not the 8 bytes before them: a
    // format chunk of 24 bytes and a data chunk of 12 give 40 in a file of 48.
    const QByteArray body = QByteArray(form, 4) + chunks;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

const QByteArray Frames("\x01\x02\x03\x04", 4);

} // namespace

class TestBeepSound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void readsWave_data();
    void readsWave();

    void shipsAClearShortTone();
    void warningToneIsUnlikeTheBeep();

    void staysSilentWithoutSound_data();
    void staysSilentWithoutSound();

private:
    QTemporaryDir m_dir;
};

// No audio server can be reached from this process, whatever runs on the machine: every test here
// is about doing nothing, quickly and quietly.
void TestBeepSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString clientConfig = m_dir.filePath(QStringLiteral("client.conf"));
    QFile config(clientConfig);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    // The socket named here is never created, and the configuration above keeps the client library
    // from starting a server of its own.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));

    // The first four bytes match a real file, but where the form "WAVE" would stand there is "t
    // no".
    QFile junk(m_dir.filePath(QStringLiteral("junk.wav")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF, but nothing a sound is made of");
}

void TestBeepSound::readsWave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels"); // 0: no sound
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("frames");

    const QByteArray mono = fmtChunk({});
    const QByteArray data = chunk("data", Frames);
    QTest::newRow("mono") << riff(mono + data) << 1 << 44100 << Frames;
    QTest::newRow("stereo 48 kHz")
        << riff(fmtChunk({.channels = 2, .rate = 48000}) + data) << 2 << 48000 << Frames;
    QTest::newRow("odd chunk padded before the data")
        << riff(mono + chunk("LIST", "abc") + data) << 1 << 44100 << Frames;
    // sliced(8) drops the chunk's id and size and leaves the 16-byte body, which le16(0) lengthens
    // to 18 with an extension of no bytes.
    QTest::newRow("format with an extension")
        << riff(chunk("fmt ", mono.sliced(8) + le16(0)) + data) << 1 << 44100 << Frames;
    QTest::newRow("chunks after the data")
        << riff(mono + data + chunk("LIST", "abcd")) << 1 << 44100 << Frames;

    QTest::newRow("empty file") << QByteArray() << 0 << 0 << QByteArray();
    QTest::newRow("not RIFF") << "RIFX" + riff(mono + data).sliced(4) << 0 << 0 << QByteArray();
    QTest::newRow("RIFF but not WAVE") << riff(mono + data, "AVI ") << 0 << 0 << QByteArray();
    QTest::newRow("no data") << riff(mono) << 0 << 0 << QByteArray();
    QTest::newRow("data before format") << riff(data + mono) << 0 << 0 << QByteArray();
    QTest::newRow("empty data") << riff(mono + chunk("data", {})) << 0 << 0 << QByteArray();
    QTest::newRow("compressed") << riff(fmtChunk({.tag = 2}) + data) << 0 << 0 << QByteArray();
    QTest::newRow("floating point")
        << riff(fmtChunk({.tag = 3, .bits = 32}) + data) << 0 << 0 << QByteArray();
    QTest::newRow("8-bit") << riff(fmtChunk({.bits = 8}) + data) << 0 << 0 << QByteArray();
    // Block size and byte rate come out as 0 too, so nothing but the missing channels is wrong
    // with the header.
    QTest::newRow("no channels") << riff(fmtChunk({.channels = 0}) + data) << 0 << 0
                                 << QByteArray();
    QTest::newRow("rate far too low")
        << riff(fmtChunk({.rate = 100}) + data) << 0 << 0 << QByteArray();
    // The header claims 4 bytes per frame instead of 2. The 4 bytes of data are whole frames
    // either way, so only the disagreement can reject the file.
    QTest::newRow("block size disagrees")
        << riff(fmtChunk({.blockAlignChange = 2}) + data) << 0 << 0 << QByteArray();
    QTest::newRow("format chunk too short")
        << riff(chunk("fmt ", mono.sliced(8, 14)) + data) << 0 << 0 << QByteArray();
    QTest::newRow("data not whole frames")
        << riff(fmtChunk({.channels = 2}) + chunk("data", "\x01\x02")) << 0 << 0 << QByteArray();
    QTest::newRow("data cut short") << riff(mono + data).chopped(1) << 0 << 0 << QByteArray();
    // The data would begin at byte 44, and 44 + 0xFFFFFFFF wraps round to 43 in 32 bits, so a sum
    // of that width would make the chunk seem to fit.
    QTest::newRow("chunk size beyond any file")
        << riff(mono + "data" + le32(0xFFFFFFFF) + Frames) << 0 << 0 << QByteArray();
    QTest::newRow("file ends inside a chunk header")
        << riff(mono + QByteArray("da", 2)) << 0 << 0 << QByteArray();
}

void TestBeepSound::readsWave()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, frames);

    const std::optional<WaveSound> sound = readWave(file);
    QCOMPARE(sound.has_value(), channels != 0);
    if (!sound)
        return;
    QCOMPARE(sound->channels, channels);
    QCOMPARE(sound->sampleRate, rate);
    QCOMPARE(sound->frames, frames);
}

// The sound comes out of the library's resources, where a static library can easily lose it.
void TestBeepSound::shipsAClearShortTone()
{
    QFile file(BeepSound::programSound());
    QVERIFY2(file.open(QIODevice::ReadOnly), "the beep is not among the program's resources");
    const std::optional<WaveSound> sound = readWave(file.readAll());
    QVERIFY(sound);
    QCOMPARE(sound->channels, 1);
    // Worked from left to right in whole numbers: 22050 bytes at 2 per frame are 11025 frames,
    // which at 44100 a second last 250000 microseconds. Dividing by the rate first would lose the
    // fraction of a second.
    const qint64 duration
        = sound->frames.size() / sound->bytesPerFrame() * 1'000'000 / sound->sampleRate;
    QVERIFY2(duration >= 200'000 && duration <= 300'000, QByteArray::number(duration));

    QList<qint16> samples(sound->frames.size() / 2);
    qFromLittleEndian<qint16>(sound->frames.constData(), samples.size(), samples.data());
    // Faded in and out, so that the speaker does not click.
    QVERIFY(std::abs(samples.first()) < 100);
    QVERIFY(std::abs(samples.last()) < 100);
    int peak = 0;
    int crossings = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(int{samples[i]}));
        // Zero counts as positive, so -5, 0, 5 is one crossing, not two.
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    // Loud enough to be heard across a room, with room left before clipping.
    QVERIFY2(peak > 10000 && peak < 30000, QByteArray::number(peak));
    // Each cycle crosses zero twice: 440 crossings in 0.25 s are 220 cycles, hence 880 Hz.
    const double hertz = crossings / 2.0 / (static_cast<double>(duration) / 1e6);
    QVERIFY2(std::abs(hertz - 880) < 5, QByteArray::number(hertz));
}

// The warning must not be taken for the beep: higher, and broken into two pips.
void TestBeepSound::warningToneIsUnlikeTheBeep()
{
    QFile file(BeepSound::warningSound());
    QVERIFY2(file.open(QIODevice::ReadOnly), "the warning is not among the program's resources");
    const std::optional<WaveSound> sound = readWave(file.readAll());
    QVERIFY(sound);
    QList<qint16> samples(sound->frames.size() / 2);
    qFromLittleEndian<qint16>(sound->frames.constData(), samples.size(), samples.data());
    QVERIFY(std::abs(samples.first()) < 100);
    QVERIFY(std::abs(samples.last()) < 100);

    // Runs of sound and of silence, a millisecond of quiet samples making silence.
    const qsizetype quietRun = sound->sampleRate / 1000;
    int pips = 0;
    // Starting as if after silence lets the first loud sample open the first pip.
    qsizetype quiet = quietRun;
    int crossings = 0;
    qsizetype loudSamples = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const bool loud = std::abs(int{samples[i]}) > 1000;
        // At 44100 Hz a pip needs 44 quiet samples before it. The wave's own passes through zero
        // are shorter than that, so they do not split a pip.
        if (loud && quiet >= quietRun)
            ++pips;
        quiet = loud ? 0 : quiet + 1;
        // The gap between the pips is silence itself.
        if (samples[i] != 0) {
            // Counts each sample that is not 0, quiet ones too, so that the pitch is taken over
            // sounding time alone: 300 crossings in 4410 such samples at 44100 Hz are 1500 Hz.
            ++loudSamples;
            if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
    }
    QCOMPARE(pips, 2);
    const double hertz = crossings / 2.0 / (static_cast<double>(loudSamples) / sound->sampleRate);
    QVERIFY2(hertz > 1200, QByteArray::number(hertz));
}

namespace {

// Whether this process has the sound server's client library loaded.
bool soundLibraryLoaded()
{
    // The kernel lists the files mapped into the process here; where the list cannot be opened,
    // the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse-simple.so");
}

} // namespace

// A sound that cannot be read never even loads the sound library; a good sound with no server to
// play it on loads it, finds no server and stays silent. The library is never unloaded, so the
// rows that must not load it come first.
void TestBeepSound::staysSilentWithoutSound_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("loadsLibrary");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.wav")) << false;
    QTest::newRow("not a sound") << m_dir.filePath(QStringLiteral("junk.wav")) << false;
    QTest::newRow("no audio server") << BeepSound::programSound() << true;
}

void TestBeepSound::staysSilentWithoutSound()
{
    QFETCH(QString, fileName);
    QFETCH(bool, loadsLibrary);
    {
        // The block destroys the beep before the last check, so a library loaded as late as that
        // is seen too. Rows that expect the library wait for it first, as it may be loaded after
        // play() has returned.
        BeepSound beep(fileName);
        for (int i = 0; i < 3; ++i)
            beep.play();
        if (loadsLibrary)
            QTRY_VERIFY(soundLibraryLoaded());
    }
    QCOMPARE(soundLibraryLoaded(), loadsLibrary);
}

QTEST_MAIN(TestBeepSound)
#include "tst_beepsound.moc"
