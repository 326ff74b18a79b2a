// Sound, judged by the mix that a loopback device hears.
#include "support/OnStage.h"

namespace mira {
namespace {

constexpr const char* kClick = "Other button.mp3";
constexpr const char* kTune = "main music.mp3";
constexpr float kAudible = 0.01f;
// A peak between the two limits passes neither check, so a faint sound can't count as silence.
constexpr float kSilent = 0.0005f;

class Listening : public OnStage {
protected:
    Listening() : OnStage(AudioOutput::Loopback) {}

    /// The peak of the next stretch, after the moment that a change needs to fade in.
    static float peak(float seconds = 0.5f) {
        // Mixing is what moves the sound on, so each call uses up 0.03 s more than it measures.
        audio().mixer()->mix(0.03f);
        const std::vector<float> mix = audio().mixer()->mix(seconds);
        return std::max(std::ranges::max(mix), -std::ranges::min(mix));
    }
};

TEST_F(Listening, AnEffectEndsButALoopedOneGoesOnUntilItsOwnIdIsStopped) {
    const EffectId once = audio().playEffect(kClick);
    EXPECT_EQ(once, 1);
    EXPECT_GT(peak(3), kAudible);
    EXPECT_LT(peak(), kSilent);

    const EffectId looped = audio().playEffect(kClick, true);
    // Called just to let 5.03 s of sound go by, past the click's own end, so that what is heard
    // next comes from the loop.
    peak(5);
    // This id belongs to an effect that has ended; stopping it must leave the loop alone.
    audio().stopEffect(once);
    EXPECT_GT(peak(), kAudible);
    audio().stopEffect(looped);
    audio().playEffect("");
    EXPECT_LT(peak(), kSilent);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Listening, MusicLoopsPausesAndKeepsItsVolumeAcrossScenesAndTracks) {
    audio().playMusic(kTune);
    // Plays the tune's whole length and 0.03 s more, so what is heard next is its second round.
    peak(Sound::load(kTune)->seconds());
    audio().stopAllEffects();
    EXPECT_GT(peak(), kAudible);
    audio().pauseMusic();
    EXPECT_LT(peak(), kSilent);
    audio().resumeMusic();
    EXPECT_GT(peak(), kAudible);

    audio().setMusicVolume(0);
    director().replaceScene(make<Scene>());
    step();
    audio().playMusic("level music.mp3");
    EXPECT_LT(peak(), kSilent);
    // Looped, so that it still sounds when the effects' volume drops to 0, which must reach
    // effects already playing.
    audio().playEffect(kClick, true);
    EXPECT_GT(peak(), kAudible);
    audio().setEffectsVolume(0);
    EXPECT_LT(peak(), kSilent);
}

TEST_F(Listening, AMissingOrDamagedAssetGivesOneLogLineThatNamesIt) {
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {"RoundFadeMask.png", [&](const auto& file) { scene->addChild(make<Sprite>(file)); }},
        {kTune, [](const auto& file) { audio().playEffect(file); }},
        {"ToolCompleteParticle.plist",
         [&](const auto& file) { scene->addChild(make<ParticleSystem>(file)); }},
        {"Girl.json",
         [&](const auto& file) {
             scene->addChild(make<Skeleton>(file, "Girl.atlas"))->setAnimation(0, "Idle", true);
         }},
        {"Girl.atlas",
         [&](const auto& file) {
             // The skeleton file gets a random name and must log nothing itself, as the one line
             // expected has to name the atlas.
             scene->addChild(make<Skeleton>(writeFile(std::to_string(chance().next()), "{}"), file));
         }},
        {"Quicksand-Bold.ttf", [&](const auto& file) { scene->addChild(make<Label>("Hello", file, 40)); }},
    };
    for (const auto& [asset, use] : kinds) {
        const std::string whole = files().readAsset(asset).value();
        // Missing, empty, text of the wrong shape, and the real asset cut to half its size or 9000
        // bytes, whichever is less: 4000 bytes become 2000, and 100000 become 9000.
        for (const std::string& file :
             {"no-" + asset, writeFile("empty-" + asset, ""), writeFile("text-" + asset, "[1, 2]"),
              writeFile("cut-" + asset, whole.substr(0, std::min<size_t>(whole.size() / 2, 9000)))}) {
            errors.clear();
            use(file);
            // The second use must add no line, since exactly one is expected for both.
            use(file);
            step();
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(file)));
        }
    }
    EXPECT_EQ(pixelAt({1, 1}), kBlack);
    EXPECT_LT(peak(), kSilent);
}

}  // namespace
}  // namespace mira
