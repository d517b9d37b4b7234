// The music's mixer: sections in the track's order and round again, a crossfade between tracks
// that lets go of the old one's samples, a layer that fades in and out, and resampling to the
// device's rate. The fixtures use a 10 Hz "device" so that a fade lasts a handful of frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/MusicMix.h"

namespace {

using engine::MusicMix;
using engine::Pcm;

constexpr int kRate = 10;
constexpr int kFade = static_cast<int>(MusicMix::kCrossfadeSeconds * kRate);  // frames
constexpr int kLayerFade = static_cast<int>(MusicMix::kLayerFadeSeconds * kRate);

// A section of `frames` samples that all hold `value` (in 1/32768).
std::shared_ptr<const Pcm> flat(int value, int frames, int rate = kRate) {
    auto p = std::make_shared<Pcm>();
    p->rate = rate;
    p->samples.assign(static_cast<size_t>(frames), static_cast<int16_t>(value));
    return p;
}

std::vector<int> render(MusicMix& mix, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mix.render(out.data(), frames, 2, kRate);
    std::vector<int> left;
    for (int f = 0; f < frames; ++f) {
        EXPECT_EQ(out[static_cast<size_t>(f) * 2], out[static_cast<size_t>(f) * 2 + 1]) << "the same on both sides";
        left.push_back(out[static_cast<size_t>(f) * 2]);
    }
    return left;
}

// Steady values come out as they went in (the output scale is 32767 for 32768).
int heard(int value) { return static_cast<int>(value / 32768.0f * 32767.0f); }

MusicMix::Track track(std::vector<int> values, std::vector<int> order, int frames = 3) {
    MusicMix::Track t;
    for (int v : values) t.sections.push_back(flat(v, frames));
    t.order = std::move(order);
    return t;
}

TEST(MusicMix, SectionsPlayInTheTracksOrderThenFromTheStart) {
    MusicMix mix;
    mix.start(track({1000, 2000, 3000}, {0, 2, 1, 2}, 2));
    render(mix, kFade);  // faded in
    const std::vector<int> out = render(mix, 16);
    // The fade-in took kFade frames: the order has moved on by that many frames.
    std::vector<int> expected;
    const int order[] = {1000, 3000, 2000, 3000};
    for (int f = kFade; f < kFade + 16; ++f) expected.push_back(heard(order[(f / 2) % 4]));
    EXPECT_EQ(out, expected);
}

TEST(MusicMix, ANewTrackCrossfadesAndTheOldOneIsLetGo) {
    MusicMix mix;
    std::weak_ptr<const Pcm> old;
    {
        MusicMix::Track a = track({1000}, {0});
        old = a.sections[0];
        mix.start(std::move(a));
    }
    render(mix, kFade);
    mix.start(track({5000}, {0}));
    const std::vector<int> out = render(mix, kFade + 2);
    EXPECT_NEAR(out[0], heard(1000), 300) << "starts from the old track";
    EXPECT_NEAR(out[static_cast<size_t>(kFade / 2)], heard(3000), 300) << "half way: both";
    EXPECT_EQ(out.back(), heard(5000)) << "ends on the new one";
    EXPECT_EQ(mix.state().fadingGain, 0.0f);
    EXPECT_TRUE(old.expired()) << "the faded track's samples are freed";
}

TEST(MusicMix, AThirdTrackCutsTheOldestFadeShort) {
    MusicMix mix;
    mix.start(track({1000}, {0}));
    render(mix, kFade);
    mix.start(track({2000}, {0}));
    render(mix, kFade / 3);
    mix.start(track({4000}, {0}));
    const MusicMix::State s = mix.state();
    EXPECT_GT(s.fadingGain, 0.0f) << "the second one fades out";
    render(mix, kFade * 2);
    EXPECT_EQ(render(mix, 1)[0], heard(4000)) << "nothing of the first is left";
}

TEST(MusicMix, TheLayerFadesInOverTheSectionsAndOutAgain) {
    MusicMix mix;
    MusicMix::Track t = track({1000}, {0});
    t.layer = flat(2000, 3);
    mix.start(std::move(t));
    render(mix, kFade);
    EXPECT_EQ(render(mix, 1)[0], heard(1000)) << "off until asked";
    mix.setLayer(true);
    render(mix, kLayerFade);
    EXPECT_EQ(mix.state().layerGain, 1.0f);
    EXPECT_EQ(render(mix, 1)[0], heard(3000));
    mix.setLayer(false);
    render(mix, kLayerFade);
    EXPECT_EQ(render(mix, 1)[0], heard(1000));

    // A track without a layer, and a new track after a layered one, play without one.
    mix.setLayer(true);
    mix.start(track({1000}, {0}));
    render(mix, kFade + kLayerFade);
    mix.setLayer(true);
    render(mix, kLayerFade);
    EXPECT_EQ(mix.state().layerGain, 0.0f);
}

TEST(MusicMix, SectionsAtHalfTheDevicesRateLastTwiceAsManyFrames) {
    MusicMix mix;
    MusicMix::Track t;
    t.sections = {flat(1000, 4, kRate / 2), flat(2000, 4, kRate / 2)};
    t.order = {0, 1};
    mix.start(std::move(t));
    render(mix, kFade);  // 15 frames: 7.5 samples, in the second section
    EXPECT_EQ(mix.state().slot, 1);
    render(mix, 1);
    EXPECT_EQ(mix.state().slot, 0) << "round again after 16 frames in all";
}

TEST(MusicMix, ATrackThatCannotPlayStopsTheMusic) {
    struct Case {
        const char* what;
        MusicMix::Track track;
    };
    std::vector<Case> cases;
    cases.push_back({"no sections", {}});
    cases.push_back({"an order past its sections", track({1000}, {0, 1})});
    MusicMix::Track missing = track({1000, 2000}, {0, 1});
    missing.sections[1] = nullptr;  // a file that could not be read
    cases.push_back({"a section missing", std::move(missing)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        MusicMix mix;
        mix.start(track({1000}, {0}));
        render(mix, kFade);
        mix.start(std::move(c.track));
        render(mix, kFade + 1);
        EXPECT_FALSE(mix.state().playing);
        EXPECT_EQ(render(mix, 1)[0], 0);
    }
}

TEST(MusicMix, VolumeScalesAndZeroSilencesWhileTheMusicRunsOn) {
    MusicMix mix;
    mix.start(track({1000, 2000}, {0, 1}, 5));
    mix.setVolume(0.0f);
    render(mix, kFade);
    EXPECT_EQ(render(mix, 1)[0], 0);
    EXPECT_EQ(mix.state().slot, 1) << "it went on while silent";
    mix.setVolume(0.5f);
    EXPECT_EQ(render(mix, 1)[0], heard(1000));
}

}  // namespace
