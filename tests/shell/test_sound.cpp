// SPDX-License-Identifier: GPL-3.0-or-later
// The sound cues: which file each cue comes from, how the game's wave reader
// takes each kind of file, what is handed to the output and when, and that
// nothing in it waits. The tests play on an output of their own that notes
// what it is handed, so they need no sound server.
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <cstring>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "SoundCues.h"
#include "base/Cues.h"

namespace zonkball {
namespace {

// A cue of our own whose every sample says which file it is and where in it
// it lies, so a read shows exactly what the stream is playing.
std::vector<qint16> pattern(int id, int length) {
    std::vector<qint16> samples(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) samples[std::size_t(i)] = qint16(id * 1000 + i % 997);
    return samples;
}

void writeWave(const QString& path, const std::vector<qint16>& samples, int rate = 22050, int channels = 1) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    ASSERT_EQ(sf_write_short(file, samples.data(), sf_count_t(samples.size())), sf_count_t(samples.size()));
    sf_close(file);
}

QByteArray bytes(const std::vector<qint16>& samples) {
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(qint16)));
}

// An output that notes each play it is handed: the samples, or an empty
// array for a cut alone.
struct NotedOutput : CueOutput {
    void play(std::shared_ptr<const QByteArray> samples) override { plays.push_back(samples ? *samples : QByteArray()); }
    // What was handed over once the event loop has come round, taken.
    std::vector<QByteArray> take() {
        QCoreApplication::processEvents();
        return std::exchange(plays, {});
    }
    std::vector<QByteArray> plays;
};

using Plays = std::vector<QByteArray>;

// Waits until `cues` has had the time to play its cue whole.
void heardOut(const SoundCues& cues) {
    QElapsedTimer clock;
    clock.start();
    while (!cues.currentCue().isEmpty() && clock.elapsed() < 5000) QTest::qWait(5);
}

// Two sound folders: `near` holds drop.wav only, `far` every cue. Cue k of
// cueNames() in `far` is pattern(k + 1, 300 + 37 * k); drop.wav in `near` is
// pattern(50, 500).
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(nearDir.isValid() && farDir.isValid());
        for (std::size_t k = 0; k < cueNames().size(); ++k)
            writeWave(farDir.filePath(cueNames()[k]), farCue(int(k)));
        writeWave(nearDir.filePath(QStringLiteral("drop.wav")), nearDrop());
    }
    static std::vector<qint16> farCue(int k) { return pattern(k + 1, 300 + 37 * k); }
    static std::vector<qint16> farCue(const QString& name) {
        const auto& names = cueNames();
        return farCue(int(std::find(names.begin(), names.end(), name) - names.begin()));
    }
    static std::vector<qint16> nearDrop() { return pattern(50, 500); }
    QStringList folders() const { return {nearDir.path(), farDir.path()}; }

    QTemporaryDir nearDir, farDir;
};

TEST_F(SoundFixture, EachCueComesFromTheFirstFolderThatHasIt) {
    SoundCues cues(folders(), SoundCues::Output::None);
    EXPECT_EQ(cues.decodedCount(), 14);
    EXPECT_EQ(cues.cueFile(QStringLiteral("drop.wav")), nearDir.filePath(QStringLiteral("drop.wav")));
    EXPECT_EQ(cues.cueFile(QStringLiteral("goodjob.wav")), farDir.filePath(QStringLiteral("goodjob.wav")));
    EXPECT_EQ(cues.cueSamples(QStringLiteral("drop.wav")), bytes(nearDrop()));
    for (const QString& name : cueNames())
        if (name != QLatin1String("drop.wav")) {
            EXPECT_EQ(cues.cueSamples(name), bytes(farCue(name))) << name.toStdString();
        }
}

TEST_F(SoundFixture, TheWorkingDirectoryComesFirst) {
    const QStringList folders = soundFolders();
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0], QDir::currentPath());
    EXPECT_EQ(folders[1], QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"));
    EXPECT_EQ(folders[2], QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zonkball/sounds")));

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(nearDir.path()));
    SoundCues cues(soundFolders() + QStringList{farDir.path()}, SoundCues::Output::None);
    QDir::setCurrent(before);
    EXPECT_EQ(cues.cueSamples(QStringLiteral("drop.wav")), bytes(nearDrop()));
    EXPECT_EQ(cues.cueSamples(QStringLiteral("begin.wav")), bytes(farCue(QStringLiteral("begin.wav"))));
}

TEST_F(SoundFixture, CuesAreDecodedAtStartUpNotWhenPlayed) {
    NotedOutput output;
    SoundCues cues(folders(), output);
    // The files go away (or change) after start-up: the game still plays what it decoded.
    ASSERT_TRUE(QFile::remove(nearDir.filePath(QStringLiteral("drop.wav"))));
    writeWave(farDir.filePath(QStringLiteral("begin.wav")), pattern(9, 50));

    ASSERT_TRUE(cues.sndPlaySoundA("drop.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{bytes(nearDrop())});
    ASSERT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{bytes(farCue(QStringLiteral("begin.wav")))});
}

TEST_F(SoundFixture, ACuePlayedBeforeTheCuesAreLoadedPlaysWhenTheyAre) {
    NotedOutput output;
    SoundCues cues(folders(), output, SoundCues::Loading::Later);
    EXPECT_EQ(cues.decodedCount(), 0);
    EXPECT_FALSE(cues.sndPlaySoundA("nosuch.wav", SND_ASYNC));
    EXPECT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{});
    cues.load();
    EXPECT_EQ(cues.decodedCount(), int(cueNames().size()));
    EXPECT_EQ(cues.currentCue(), QStringLiteral("begin.wav"));
    EXPECT_EQ(output.take(), Plays{bytes(farCue(QStringLiteral("begin.wav")))});
    heardOut(cues);
    cues.load();  // once only: nothing starts again
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{});
}

TEST_F(SoundFixture, AFileThatDoesNotDecodeFallsThroughToTheNextFolder) {
    QFile broken(nearDir.filePath(QStringLiteral("drop.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("RIFF, but not a wave file at all");
    broken.close();
    ASSERT_TRUE(QFile::remove(farDir.filePath(QStringLiteral("seeker3.wav"))));

    NotedOutput output;
    SoundCues cues(folders(), output);
    EXPECT_EQ(cues.decodedCount(), 13);
    EXPECT_EQ(cues.cueSamples(QStringLiteral("drop.wav")), bytes(farCue(QStringLiteral("drop.wav"))));
    EXPECT_FALSE(cues.hasCue(QStringLiteral("seeker3.wav")));
    EXPECT_FALSE(cues.sndPlaySoundA("seeker3.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{QByteArray()});  // a cut, and nothing played
}

TEST_F(SoundFixture, EveryKindOfWaveFileIsReadAsTheCueFormat) {
    // The same cue, 0.1 s of a ramp at the cue rate in steps that 8 bits
    // hold, in each kind of wave file libsndfile writes and the game reads:
    // every sample comes back as it was.
    std::vector<int> ramp(2205);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = (-115 + int(230 * i / ramp.size())) * 256;
    std::vector<int> full(ramp.size());  // libsndfile's integers are 32-bit
    std::transform(ramp.begin(), ramp.end(), full.begin(), [](int s) { return s * 65536; });
    const struct {
        const char* what;
        int format;
    } kinds[] = {{"8-bit", SF_FORMAT_PCM_U8}, {"16-bit", SF_FORMAT_PCM_16}, {"24-bit", SF_FORMAT_PCM_24},
                 {"32-bit", SF_FORMAT_PCM_32}, {"float", SF_FORMAT_FLOAT}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | kind.format;
        const QString path = nearDir.filePath(QStringLiteral("drop.wav"));
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        if (kind.format == SF_FORMAT_FLOAT) {
            // Floats from doubles, which libsndfile takes as -1..1.
            std::vector<double> scaled(ramp.size());
            std::transform(ramp.begin(), ramp.end(), scaled.begin(), [](int s) { return s / 32768.0; });
            ASSERT_EQ(sf_write_double(file, scaled.data(), sf_count_t(scaled.size())), sf_count_t(scaled.size()));
        } else {
            ASSERT_EQ(sf_write_int(file, full.data(), sf_count_t(full.size())), sf_count_t(full.size()));
        }
        sf_close(file);
        SoundCues cues(folders(), SoundCues::Output::None);
        const QByteArray bytes = cues.cueSamples(QStringLiteral("drop.wav"));
        ASSERT_EQ(bytes.size(), qsizetype(ramp.size() * 2));
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        for (std::size_t i = 0; i < ramp.size(); ++i) ASSERT_EQ(samples[i], ramp[i]) << "sample " << i;
    }
}

TEST_F(SoundFixture, OtherRatesAndLayoutsAreConvertedToTheCueFormat) {
    // 44100 Hz stereo: left 0.5, right -0.25 full scale, for 0.1 s.
    std::vector<qint16> stereo;
    for (int i = 0; i < 4410; ++i) stereo.insert(stereo.end(), {qint16(16384), qint16(-8192)});
    writeWave(nearDir.filePath(QStringLiteral("drop.wav")), stereo, 44100, 2);

    SoundCues cues(folders(), SoundCues::Output::None);
    const QByteArray bytes = cues.cueSamples(QStringLiteral("drop.wav"));
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    EXPECT_NEAR(double(count), 2205, 1);  // still 0.1 s, at half the rate
    EXPECT_TRUE(std::all_of(samples, samples + count, [](qint16 s) { return s == 4096; }));  // the two sides mixed
}

TEST_F(SoundFixture, ANewCueCutsOffTheOneStillPlaying) {
    NotedOutput output;
    SoundCues cues(folders(), output);
    const QByteArray drop = bytes(nearDrop());
    const QByteArray begin = bytes(farCue(QStringLiteral("begin.wav")));

    // Part way through one cue, another starts: the output is handed the new
    // one whole (and cuts the old off).
    ASSERT_TRUE(cues.sndPlaySoundA("drop.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{drop});
    EXPECT_EQ(cues.currentCue(), QStringLiteral("drop.wav"));
    ASSERT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(cues.currentCue(), QStringLiteral("begin.wav"));
    EXPECT_EQ(output.take(), Plays{begin});

    // Two cues in one tick, before the event loop comes round: only the second goes out.
    ASSERT_TRUE(cues.sndPlaySoundA("drop.wav", SND_ASYNC));
    ASSERT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{begin});

    // The same cue again starts it over.
    ASSERT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{begin});
    ASSERT_TRUE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{begin});
}

TEST_F(SoundFixture, ACueIsPlayingForItsWholeLengthAndNoLonger) {
    NotedOutput output;
    SoundCues cues(folders(), output);
    // gameover.wav: 300 + 37 * 2 samples, some 17 ms.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(cues.sndPlaySoundA("gameover.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{cues.cueSamples(QStringLiteral("gameover.wav"))});
    EXPECT_EQ(cues.currentCue(), QStringLiteral("gameover.wav"));
    heardOut(cues);
    const qint64 heard = clock.nsecsElapsed();
    EXPECT_GE(heard, qint64(374) * 1'000'000'000 / CueRate);
    EXPECT_LT(heard, 1'000'000'000);
}

TEST_F(SoundFixture, BetweenCuesNothingIsHandedToTheOutput) {
    NotedOutput output;
    SoundCues cues(folders(), output);
    // Before any cue, and once one has played out: no play, no timer of the
    // sound's left running.
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{});
    ASSERT_TRUE(cues.sndPlaySoundA("sidebounce.wav", SND_ASYNC));
    EXPECT_EQ(output.take(), Plays{bytes(farCue(QStringLiteral("sidebounce.wav")))});
    heardOut(cues);
    QTest::qWait(30);
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{});
    // The player turning the sound off then cuts nothing: nothing plays.
    cues.silence();
    EXPECT_EQ(output.take(), Plays{});
}

TEST_F(SoundFixture, AnUnknownNameOrTheSoundTurnedOffCutsTheCue) {
    NotedOutput output;
    SoundCues cues(folders(), output);
    for (const char* name : {"nosuch.wav", "", "DROP.WAV", "../drop.wav", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name ? name : "(null)");
        ASSERT_TRUE(cues.sndPlaySoundA("paddlebounce.wav", SND_ASYNC));
        EXPECT_EQ(output.take().size(), 1u);
        EXPECT_FALSE(cues.sndPlaySoundA(name, SND_ASYNC));
        EXPECT_EQ(cues.currentCue(), QString());
        EXPECT_EQ(output.take(), Plays{QByteArray()});
    }
    ASSERT_TRUE(cues.sndPlaySoundA("paddlebounce.wav", SND_ASYNC));
    cues.silence();
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{QByteArray()});
}

TEST_F(SoundFixture, PlayingNeverWaits) {
    // A generous bound: a thousand play calls, known and unknown, are a
    // pointer swap each; anything that waited on the audio system, decoded
    // or touched the disk would take far longer.
    for (const SoundCues::Output output : {SoundCues::Output::None, SoundCues::Output::DefaultDevice}) {
        SoundCues cues(folders(), output);
        if (output == SoundCues::Output::None) {
            EXPECT_FALSE(cues.hasOutput());
        }
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 500; ++i) {
            EXPECT_TRUE(cues.sndPlaySoundA(i % 2 ? "blowup.wav" : "drop.wav", SND_ASYNC));
            EXPECT_FALSE(cues.sndPlaySoundA("missing.wav", SND_ASYNC));
        }
        EXPECT_LT(clock.elapsed(), 2000) << (cues.hasOutput() ? "with" : "without") << " a sound card";
    }
}

TEST_F(SoundFixture, AHungSoundServerMeansASilentRunSaidOnce) {
    // A sound server that takes the connection and never answers: libpulse
    // would wait on it some 30 s on the GUI thread. The run goes silent.
    QTemporaryDir runtime;
    const QByteArray path = QFile::encodeName(runtime.filePath(QStringLiteral("native")));
    const int hung = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::bind(hung, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(hung, 8), 0);
    const QByteArray was = qgetenv("PULSE_SERVER");
    const bool wasSet = qEnvironmentVariableIsSet("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + path);
    testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    {
        SoundCues cues(folders(), SoundCues::Output::DefaultDevice);
        EXPECT_TRUE(cues.outputOpened());
        EXPECT_FALSE(cues.hasOutput());
        EXPECT_TRUE(cues.sndPlaySoundA("drop.wav", SND_ASYNC));
        EXPECT_EQ(cues.currentCue(), QStringLiteral("drop.wav"));
        EXPECT_TRUE(cues.sndPlaySoundA("blowup.wav", SND_ASYNC));
    }
    // A generous bound, against a wait on the server: it is asked for 250 ms.
    EXPECT_LT(clock.elapsed(), 5000);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "zonkball: the sound server (unix:path=" + path.toStdString() +
                        ") does not answer: the game plays without sound\n");
    if (wasSet) qputenv("PULSE_SERVER", was);
    else qunsetenv("PULSE_SERVER");
    ::close(hung);
}

TEST(SoundCues, NoSoundFilesMeansASilentGame) {
    QTemporaryDir empty;
    NotedOutput output;
    SoundCues cues(QStringList{empty.path(), QString()}, output);
    EXPECT_EQ(cues.decodedCount(), 0);
    EXPECT_FALSE(cues.sndPlaySoundA("begin.wav", SND_ASYNC));
    EXPECT_EQ(cues.currentCue(), QString());
    EXPECT_EQ(output.take(), Plays{QByteArray()});
}

// The wave files the game ships with.
TEST(SoundCues, TheGamesOwnCuesAreShortCleanAndDistinct) {
    const QString folder = QStringLiteral(ZONKBALL_SOURCE_SOUNDS);
    SoundCues cues(QStringList{folder}, SoundCues::Output::None);
    ASSERT_EQ(cues.decodedCount(), 14) << folder.toStdString();
    // Every cue the rules can play is one of these.
    for (std::size_t i = 0; i < CueFiles.size(); ++i)
        EXPECT_TRUE(cues.hasCue(QString::fromLatin1(cueFile(Cue(i))))) << CueFiles[i];
    std::vector<QByteArray> seen;
    int short_ = 0;
    for (const QString& name : cueNames()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = cues.cueSamples(name);
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype count = bytes.size() / 2;
        const double seconds = double(count) / CueRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.0);
        if (seconds < 0.5) ++short_;
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        EXPECT_GT(peak, 8000);   // loud enough to hear
        EXPECT_LT(peak, 32000);  // and not clipped
        // Faded in and out: no click at either end.
        EXPECT_LT(std::abs(int(samples[0])), 300);
        EXPECT_LT(std::abs(int(samples[count - 1])), 300);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0);
        seen.push_back(bytes);
    }
    EXPECT_GE(short_, 7);  // most cues are over in well under a second
}

}  // namespace
}  // namespace zonkball
