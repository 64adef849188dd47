/*
 * Checks the mixer by listening to the samples it makes and by the rules it keeps for channels,
 * volumes, fades and the lifetime of sounds. The fixtures write generated tones as sound files
 * into a scratch folder and load them through the mixer. Time moves when a test calls advance, and
 * with captured output the samples made meanwhile are collected until takeCaptured hands them
 * over. The rules run with silent and with captured output, and the last two tests open a device
 * through SDL.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "engine/audio/mixer.h"
#include "engine/device/scratchFolder.h"
#include "support/environment.h"
#include "support/listening.h"

namespace engine {
namespace {

using namespace support;

constexpr double toneHertz = 220;
constexpr double toneAmplitude = 0.5;
const double toneLevel = toneAmplitude / std::sqrt(2.0);

/// Begins and ends on a crest, where a careless start or seam clicks the loudest.
Signal tone(double hertz, Millis length, int rate = mixRate) {
    Signal samples(std::lround(length / 1s * rate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = toneAmplitude * std::cos(2 * std::numbers::pi * hertz * index / rate);
    }
    return samples;
}

class MixerFixture : public testing::Test {
protected:
    explicit MixerFixture(AudioOutput output) : mixer(folder.path(), output) {}

    // Picks the format by the end of the name: Vorbis for .ogg, 24-bit PCM in a CAF file for
    // anything else. The samples are interleaved, so for two channels there are twice as many as
    // there are frames.
    Sound make(const std::string& name, const Signal& samples, int channels = 1, int rate = mixRate) {
        const int format = name.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_CAF | SF_FORMAT_PCM_24;
        // The handle is a temporary, so the file is complete and closed before it is loaded.
        SndfileHandle(folder.path() / name, SFM_WRITE, format, channels, rate).write(samples.data(), samples.size());
        return mixer.loadSound(name);
    }

    // At 220 Hz, 500ms holds exactly 110 cycles, so a looped tone meets its own beginning without
    // a jump.
    Sound makeTone(Millis length = 500ms) { return make("tone.caf", tone(toneHertz, length)); }

    // Declared before the mixer, which gets its path on construction and is destroyed first.
    ScratchFolder folder;
    Mixer mixer;
};

class MixerSound : public MixerFixture {
protected:
    MixerSound() : MixerFixture(AudioOutput::captured) {}

    // Returns all that was captured since the last call, so samples from an advance made by the
    // test itself are included.
    Stereo hear(Millis length) {
        mixer.advance(length);
        return splitSides(mixer.takeCaptured());
    }

    /// Lets a change of level finish first.
    Stereo hearSettled() {
        hear(50ms);
        return hear(200ms);
    }
};

TEST_F(MixerSound, PlaysBothFormatsAtAnyRateInTune) {
    const std::array sounds{make("a.ogg", tone(toneHertz, 1s)), make("b.caf", tone(toneHertz, 1s, 48000), 1, 48000)};
    for (const Sound& sound : sounds) {
        mixer.play(sound, {.channel = 20, .looped = true, .pitch = 1.25});
        EXPECT_NEAR(centsFrom(hearSettled().left, toneHertz * 1.25), 0, 1) << sound->path;
        mixer.setPitch(20, 3.8);
        EXPECT_NEAR(centsFrom(hearSettled().left, toneHertz * 3.8), 0, 1) << sound->path;
    }
}

TEST_F(MixerSound, HighNotesDoNotAlias) {
    constexpr double partial = 9000;
    constexpr double pitch = 3.75;
    // 9000 Hz at pitch 3.75 becomes 33750 Hz, too high for the mix rate to carry. Unfiltered, it
    // would fold back to the mix rate less 33750 Hz, so that is where the amplitude is measured;
    // -55 dB is about 0.0018 of the tone.
    mixer.play(make("bright.caf", tone(partial, 1s)), {.looped = true, .pitch = pitch, .pan = -1});
    EXPECT_LT(decibels(amplitudeAt(hearSettled().left, mixRate - partial * pitch) / toneAmplitude), -55);
}

TEST_F(MixerSound, PlacesEachPlaybackAndScalesItByChannelAndMaster) {
    const Sound sound = makeTone();
    mixer.play(sound, {.channel = 20, .looped = true, .pan = -1});
    mixer.play(sound, {.channel = 22, .looped = true, .pitch = 1.5, .pan = 1});
    mixer.setVolume(22, 0.5);
    mixer.setMasterVolume(0.8);
    const Stereo apart = hearSettled();
    // The left tone is 0.5 * 0.8 = 0.4, and the right one is halved by its channel as well: 0.5 *
    // 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(amplitudeAt(apart.left, toneHertz), toneAmplitude * 0.8, 0.005);
    EXPECT_NEAR(amplitudeAt(apart.right, toneHertz * 1.5), toneAmplitude * 0.4, 0.005);
    EXPECT_LT(amplitudeAt(apart.left, toneHertz * 1.5), 0.001);
    EXPECT_LT(amplitudeAt(apart.right, toneHertz), 0.001);

    mixer.stop(22);
    mixer.play(sound, {.channel = 20, .looped = true, .pitch = 2});
    const Stereo centred = hearSettled();
    // A centred sound reaches each side at 0.6 of its level, so 0.354 * 0.8 * 0.6 gives about
    // 0.170.
    EXPECT_NEAR(level(centred.left), toneLevel * 0.8 * 0.6, 0.005);
    EXPECT_NEAR(level(centred.right), level(centred.left), 0.001);
    EXPECT_LT(amplitudeAt(centred.left, toneHertz), 0.001) << "the replaced playback must be gone";
}

TEST_F(MixerSound, MusicKeepsItsSidesAndSeeks) {
    Signal music;
    for (const double hertz : {300, 400, 500}) {
        for (const float sample : tone(hertz, 3s)) music.insert(music.end(), {sample, 0});
    }
    mixer.play(make("music.ogg", music, 2), {.channel = 1, .looped = true});

    // The music lasts 9s, three for each tone. 19s wraps twice to 1s, in the first tone. 8980ms is
    // 20ms before the end, and hearSettled drops the first 50ms, so what is heard starts 30ms into
    // the next round.
    const std::pair<Millis, double> places[]{{7s, 500}, {4s, 400}, {19s, 300}, {8980ms, 300}};
    for (const auto& [position, hertz] : places) {
        mixer.seek(1, position);
        const Stereo heard = hearSettled();
        EXPECT_NEAR(amplitudeAt(heard.left, hertz), toneAmplitude, 0.02) << position.count();
        EXPECT_LT(level(heard.right), 0.001);
    }
}

TEST_F(MixerSound, LoopsRepeatSampleForSample) {
    for (const char* name : {"loop.ogg", "loop.caf"}) {
        mixer.play(make(name, tone(toneHertz, 3s)), {.channel = 10, .looped = true, .pan = -1});
        hear(100ms);
        // The 100ms before this took the start with them. Each window is as long as the loop, so
        // both cover the same samples from the same place and can be compared exactly.
        const Signal first = hear(3s).left;
        EXPECT_TRUE(hear(3s).left == first) << name;
        EXPECT_NEAR(level(first), toneLevel, 0.01) << name;
    }
}

TEST_F(MixerSound, NothingClicks) {
    const Sound sound = makeTone();
    const auto start = [&] { mixer.play(sound, {.channel = 3, .looped = true, .pan = -1}); };
    // The order matters: each change works on the state left by the ones before, such as unmute
    // after mute, and stop comes last so that the final silence can be checked.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"start", start},
        {"seam", [&] { mixer.advance(500ms); }},
        {"mute", [&] { mixer.setVolume(3, 0); }},
        {"unmute", [&] { mixer.setVolume(3, 1); }},
        {"pause", [&] { mixer.pause(3); }},
        {"resume", [&] { mixer.resume(3); }},
        {"pause all", [&] { mixer.pauseAll(); }},
        {"resume all", [&] { mixer.resumeAll(); }},
        {"seek", [&] { mixer.seek(3, 123ms); }},
        {"replace", start},
        {"pitch", [&] { mixer.setPitch(3, 0.9); }},
        {"master", [&] { mixer.setMasterVolume(0.7); }},
        {"stop", [&] { mixer.stop(3); }},
    };
    const double ownStep = largestStep(tone(toneHertz, 100ms));
    float lastSample = 0;
    for (const auto& [name, change] : changes) {
        change();
        Signal heard = hear(101ms).left;
        // Puts the last sample of the previous window in front, so a jump exactly where the change
        // was made is counted too.
        heard.insert(heard.begin(), std::exchange(lastSample, heard.back()));
        EXPECT_LT(largestStep(heard), ownStep * 1.1) << name;
    }
    EXPECT_EQ(level(hear(100ms).left), 0);
}

TEST_F(MixerSound, AVolumeSetEveryFrameRisesWithoutStairs) {
    mixer.play(make("flat.caf", Signal(mixRate, 0.5F)), {.channel = 20, .looped = true, .pan = -1});
    for (int frame = 1; frame <= 30; ++frame) {
        mixer.setVolume(20, frame / 30.0);
        mixer.advance(frameLength);
    }
    const Signal heard = splitSides(mixer.takeCaptured()).left;
    ASSERT_EQ(heard.size(), mixRate / 2);
    EXPECT_NEAR(heard.back(), 0.5, 0.005);
    // An even rise to 0.5 takes steps of 0.5 / heard.size(), and three times that is allowed. A
    // volume applied once a frame would jump by 0.5 / 30, about 0.017. The first step is left out.
    EXPECT_LT(largestStep(std::span(heard).subspan(1)), 3 * 0.5 / heard.size());
}

TEST_F(MixerSound, AOneShotKeepsItsAttackAndItsPlaceAcrossAPause) {
    mixer.play(makeTone(), {.channel = 2, .pan = -1});
    EXPECT_NEAR(level(hear(200ms).left), toneLevel, 0.003);
    mixer.pauseAll();
    EXPECT_EQ(level(hearSettled().left), 0);
    mixer.resumeAll();
    EXPECT_NEAR(level(hearSettled().left), toneLevel, 0.003);
    // The sound lasts 500ms: 200ms were heard before the pause and 250ms after it. The last 50ms
    // fall in the part that hearSettled drops, so only silence is left.
    EXPECT_EQ(level(hearSettled().left), 0);
}

TEST_F(MixerSound, TwoMixersMakeTheSameMixSideBySideAndItSavesAsAWav) {
    Mixer twin(folder.path(), AudioOutput::captured);
    mixer.play(make("tone.ogg", tone(toneHertz, 1s)), {.pitch = 1.5});
    twin.play(twin.loadSound("tone.ogg"), {.pitch = 1.5});
    for (int frame = 0; frame < 12; ++frame) {
        mixer.advance(frameLength);
        twin.advance(frameLength);
    }
    writeWav(folder.path() / "twin.wav", twin.takeCaptured());

    const std::vector<float> mix = mixer.takeCaptured();
    std::vector<float> saved(mix.size());
    SndfileHandle(folder.path() / "twin.wav").read(saved.data(), saved.size());
    // Two silent mixes would be equal too, so the mix must have some level.
    EXPECT_GT(level(mix), 0.1);
    EXPECT_TRUE(saved == mix);
}

/// The rules hold whether or not any samples are made.
class MixerRules : public MixerFixture, public testing::WithParamInterface<AudioOutput> {
protected:
    MixerRules() : MixerFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Outputs, MixerRules, testing::Values(AudioOutput::silent, AudioOutput::captured),
                         [](const auto& run) { return run.param == AudioOutput::silent ? "silent" : "captured"; });

TEST_P(MixerRules, ASoundLastsUntilItsLastHolderAndPlaybackAreDone) {
    std::vector<std::string> started;
    mixer.onPlay = [&](const Playback& playback) { started.push_back(playback.sound->path); };
    mixer.play(makeTone(1s), {.channel = 2, .pitch = 2});
    Sound held = make("held.ogg", tone(toneHertz, 100ms));
    // Loading the same name again shares the sound already held, which is why two are counted
    // below and not three.
    mixer.play(mixer.loadSound("held.ogg"), {.channel = 3, .looped = true});
    EXPECT_THAT(started, testing::ElementsAre("tone.caf", "held.ogg"));

    // 1s at pitch 2 lasts 500ms, which is 30 frames: the sound still plays after 29 and is over
    // after one more.
    mixer.advance(29 * frameLength);
    EXPECT_TRUE(mixer.isPlaying(2));
    EXPECT_EQ(mixer.loadedSoundCount(), 2);
    mixer.advance(frameLength);
    EXPECT_FALSE(mixer.isPlaying(2));
    EXPECT_TRUE(mixer.isPlaying(3));

    mixer.stop(3);
    EXPECT_EQ(mixer.loadedSoundCount(), 1);
    held.reset();
    EXPECT_EQ(mixer.loadedSoundCount(), 0);
}

TEST_P(MixerRules, AFadeLeavesTheSoundPlayingAndAFadeOutStopsIt) {
    for (const int channel : {1, 18}) mixer.play(makeTone(), {.channel = channel, .looped = true});
    mixer.fade(1, 0, 500ms);
    mixer.fadeOut(18, 500ms);
    mixer.advance(250ms);
    EXPECT_NEAR(mixer.volume(1), 0.5, 1e-9);
    EXPECT_TRUE(mixer.isPlaying(18));
    mixer.advance(250ms);
    EXPECT_TRUE(mixer.isPlaying(1));
    EXPECT_FALSE(mixer.isPlaying(18));

    mixer.play(makeTone(), {.channel = 1});
    EXPECT_EQ(mixer.volume(1), 0) << "the volume belongs to the channel";
}

TEST_P(MixerRules, ARunningFadeGivesWay) {
    const Sound sound = makeTone();
    for (int channel = 1; channel <= 4; ++channel) {
        mixer.play(sound, {.channel = channel, .looped = true});
        mixer.fadeOut(channel, 200ms);
    }
    // Halfway through the 200ms, each volume is at 0.5. Channel 3 keeps that when stopped, and so
    // does channel 4 when a new playback ends its fade; the 300ms below outlast both the old fades
    // and the new one.
    mixer.advance(100ms);
    mixer.fade(1, 0.9, 200ms);
    mixer.setVolume(2, 0.7);
    mixer.stop(3);
    mixer.play(sound, {.channel = 4, .looped = true});
    mixer.advance(300ms);

    const std::array volumes{0.9, 0.7, 0.5, 0.5};
    for (int channel = 1; channel <= 4; ++channel) {
        EXPECT_NEAR(mixer.volume(channel), volumes[channel - 1], 1e-9) << channel;
        EXPECT_EQ(mixer.isPlaying(channel), channel != 3) << channel;
    }
}

TEST_P(MixerRules, PausingAllHoldsEverythingAndSparesAChannelsOwnPause) {
    for (const int channel : {1, 2}) mixer.play(makeTone(), {.channel = channel});
    mixer.pause(1);
    mixer.fade(2, 0, 100ms);
    mixer.pauseAll();
    // Longer than both the sound and the fade, so the volume of 1 below shows that neither moved.
    mixer.advance(1s);
    mixer.resumeAll();
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_TRUE(mixer.isPlaying(2));
    EXPECT_EQ(mixer.volume(2), 1);

    mixer.advance(1s);
    mixer.resume(1);
    EXPECT_TRUE(mixer.isPlaying(1));
}

TEST_P(MixerRules, AnyFreeChannelIsOutsideThePlanAndAtFullVolume) {
    const Sound sound = makeTone();
    int previous = 0;
    // Time does not advance here, so no sound plays to its end. The low volume set at the end of
    // each round must not carry over to a channel chosen later.
    for (int count = 0; count < 50; ++count) {
        const int channel = mixer.play(sound);
        EXPECT_GT(channel, Mixer::planChannels);
        EXPECT_NE(std::exchange(previous, channel), channel);
        EXPECT_EQ(mixer.volume(channel), 1);
        mixer.setVolume(channel, 0.1);
    }
}

TEST_P(MixerRules, MistakesThrow) {
    std::ofstream(folder.path() / "broken.ogg") << "not a sound";
    EXPECT_THROW(std::ignore = mixer.loadSound("broken.ogg"), std::runtime_error);
    EXPECT_THROW(std::ignore = mixer.loadSound("missing.ogg"), std::runtime_error);
    EXPECT_THROW(mixer.setVolume(0, 1), std::out_of_range);
}

// The inherited mixer is silent and only makes the sounds; each test opens the device with a Mixer
// of its own, after setting the variables that SDL reads.
class MixerDevice : public MixerFixture {
protected:
    MixerDevice() : MixerFixture(AudioOutput::silent) {}
};

TEST_F(MixerDevice, HearsTheMixAndFallsSilentWithoutAClickWhenTheAppIsSuspended) {
    // SDL's disk driver stands in for a sound card: it pulls the mix on its own thread and in its own time.
    const std::filesystem::path recording = folder.path() / "recording.raw";
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "disk");
    const EnvironmentVariable file("SDL_DISKAUDIOFILE", recording);
    const auto record = [&](Millis length) {
        const auto size = file_size(recording) + length / 1s * mixRate * mixChannels * sizeof(float);
        while (file_size(recording) < size) std::this_thread::yield();
    };
    Mixer real(folder.path(), AudioOutput::device);
    real.play(makeTone(), {.looped = true, .pan = -1});
    real.advance(frameLength);
    record(200ms);
    real.pauseAll();
    record(200ms);

    std::vector<float> mix(file_size(recording) / sizeof(float));
    std::ifstream(recording, std::ios::binary).read(reinterpret_cast<char*>(mix.data()), mix.size() * sizeof(float));
    const Signal heard = splitSides(mix).left;
    EXPECT_NEAR(std::ranges::max(heard), toneAmplitude, 0.005);
    EXPECT_LT(largestStep(heard), largestStep(tone(toneHertz, 100ms)) * 1.1);
    // The last 100ms lie within the 200ms recorded after the pause.
    EXPECT_EQ(level(std::span(heard).last(mixRate / 10)), 0);
}

TEST_F(MixerDevice, WithoutOneThereIsOneWarningAndTheGameGoesOn) {
    const EnvironmentVariable driver("SDL_AUDIODRIVER", "alsa");
    const EnvironmentVariable card("AUDIODEV", "none-such");
    // Starts before the mixer is made so that a warning from its constructor is caught. The
    // pattern below has to match all of the output, and it allows one line, so a second warning
    // would fail.
    testing::internal::CaptureStderr();
    Mixer real(folder.path(), AudioOutput::device);
    const int channel = real.play(makeTone());
    real.advance(1s);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Warning: no sound device[^\n]*\n"));
    EXPECT_FALSE(real.isPlaying(channel));
    EXPECT_TRUE(real.takeCaptured().empty());
}

}  // namespace
}  // namespace engine
