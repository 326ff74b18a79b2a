// Everything that the baker made loads through the engine, and the recordings keep what their script
// promises.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/host/Launching.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "support/OnStage.h"

namespace {

using namespace engine;

// Shares its extension with the particle effects, so their test has to skip it.
constexpr char kTextTable[] = "MultiLanguage.plist";
// The index of the English wording in each row, counted from 0; a row thus needs at least 14
// wordings.
constexpr size_t kEnglish = 13;
constexpr float kFullScale = 32768;

class Content : public mira::OnStage {
protected:
    // Fails a test that leaves an error in the list, even if its own checks passed.
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }
};

// Looks in the folder itself, not in subfolders. The extension includes its dot. An empty result
// is a failure, since a test that loops over no files would otherwise pass.
std::vector<std::string> bakedFiles(const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assetFolderOfProgram())) {
        if (entry.path().extension() == extension) names.push_back(entry.path().filename());
    }
    EXPECT_FALSE(names.empty()) << "no " << extension << " file was baked";
    return names;
}

// From 0 to 1 whatever the sign: -32768 gives 1, and both 16384 and -16384 give 0.5.
float loudness(int16_t sample) { return std::abs(float(sample)) / kFullScale; }

struct ScriptEntry {
    std::string file;
    // Empty when the script sets no limit, written as "-".
    std::optional<float> limit;
    bool loops;
};

/// Without the blanks at either end.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of nothing but blanks has to stop here, as substr() throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    // For "  ab " the first letter is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A line that names a sound reads "file.mp3 | seconds | words or recipe", where the seconds may follow
/// "loop " or be "-" for no limit. Other lines are comments, blank or go on the line before.
std::optional<ScriptEntry> scriptEntry(std::string_view line) {
    // The cast matters because isspace() is undefined for negative values, which a plain char can
    // hold in UTF-8 text.
    if (line.empty() || line.front() == '#' || std::isspace(static_cast<unsigned char>(line.front())))
        return std::nullopt;
    const size_t first = line.find('|');
    // Without a first bar, first + 1 wraps round to 0 and this search finds nothing either, so one
    // test covers both bars.
    const size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view file = trimmed(line.substr(0, first));
    // In "a.mp3 | loop 2.5 | words" the bars are at 6 and 17, so the ten characters between them
    // are taken and trimmed to "loop 2.5"; the prefix is then cut off and "2.5" is left.
    std::string_view limit = trimmed(line.substr(first + 1, second - first - 1));
    const bool loops = limit.starts_with("loop ");
    if (loops) limit = trimmed(limit.substr(std::string_view("loop ").size()));
    if (!file.ends_with(".mp3") || limit.empty()) return std::nullopt;
    if (limit == "-") return ScriptEntry{.file = std::string(file), .limit = std::nullopt, .loops = loops};
    // Rejects fields such as "5s" or "-1", so that prose with two bars in it is not taken for an
    // entry.
    if (limit.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    return ScriptEntry{.file = std::string(file), .limit = std::stof(std::string(limit)), .loops = loops};
}

std::vector<ScriptEntry> soundScript() {
    // An unreadable script gives no entries here; the comparison with the number of recordings is
    // what exposes it.
    std::istringstream script(readFile("assets/sounds/script.txt").value_or(""));
    std::vector<ScriptEntry> entries;
    for (std::string line; std::getline(script, line);) {
        if (std::optional<ScriptEntry> entry = scriptEntry(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

TEST_F(Content, EveryPictureLoads) {
    for (const std::string& file : bakedFiles(".png")) EXPECT_TRUE(Image::load(file)) << file;
}

/// The pictures that a sheet's source names.
std::vector<std::string> picturesOf(const std::string& sheet) {
    constexpr std::string_view kAttribute = "data-picture=\"";
    const std::string source = readFile(sheet).value_or("");
    EXPECT_FALSE(source.empty()) << sheet;
    std::vector<std::string> names;
    // Each search resumes at the start of the name just read, beyond the attribute that was found,
    // so the loop moves on.
    for (size_t at = source.find(kAttribute); at != std::string::npos; at = source.find(kAttribute, at)) {
        at += kAttribute.size();
        const size_t end = source.find('"', at);
        // A name without its closing quote ends the search.
        if (end == std::string::npos) break;
        if (const std::string name = source.substr(at, end - at); name.ends_with(".png"))
            names.push_back(name);
    }
    return names;
}

/// The most opaque pixels in a row along one of the picture's edges.
int longestOpaqueRun(const std::function<Color(int)>& along, int length) {
    constexpr uint8_t kOpaque = 128;
    int longest = 0;
    for (int i = 0, run = 0; i < length; ++i)
        longest = std::max(longest, run = along(i).a > kOpaque ? run + 1 : 0);
    return longest;
}

// A tool drawn into the edge of its frame ends in a straight cut, on the tray, in the hand and on the
// boards.
TEST_F(Content, NoToolRunsIntoTheEdgeOfItsPicture) {
    const char* kToolSheets[] = {"nose/bruise.svg",   "nose/wound.svg",     "nose/bone.svg",
                                 "nose/bandages.svg", "hand/tools.svg",     "hand/bandages.svg",
                                 "leg/tools.svg",     "leg/knee-caps.svg",  "pimple/tools.svg",
                                 "pimple/masks.svg",  "makeup/products.svg"};
    // These lead on out of the picture: the gauze from its roll, the suction hose to its pump, the
    // laser's cord to the table; and the mask chooser is a panel.
    const std::set<std::string> kMeantToRunOn{"Noseview4_movetool5.png", "Pannl_items6_use.png",
                                              "Pannl_items6Fix.png", "PV_moveing_laser.png",
                                              "PV_maskpanel.png"};
    // A touch of antialiasing is no cut.
    constexpr int kLongestTouch = 2;
    for (const char* sheet : kToolSheets) {
        for (const std::string& name : picturesOf(std::string("assets/") + sheet)) {
            if (kMeantToRunOn.contains(name)) continue;
            const std::optional<Image> picture = Image::load(name);
            // Stops the whole test, as the picture is dereferenced next.
            ASSERT_TRUE(picture) << name;
            const int w = picture->width, h = picture->height;
            // Row 0 is the top. Corner pixels count towards both edges that they touch.
            const std::pair<const char*, int> edges[] = {
                {"left", longestOpaqueRun([&](int y) { return picture->at(0, y); }, h)},
                {"right", longestOpaqueRun([&](int y) { return picture->at(w - 1, y); }, h)},
                {"top", longestOpaqueRun([&](int x) { return picture->at(x, 0); }, w)},
                {"bottom", longestOpaqueRun([&](int x) { return picture->at(x, h - 1); }, w)}};
            for (const auto& [edge, run] : edges) {
                // A run of 2 pixels passes, one of 3 fails.
                EXPECT_LE(run, kLongestTouch)
                    << name << " runs " << run << " pixels into its " << edge << " edge";
            }
        }
    }
}

TEST_F(Content, EverySkeletonLoadsWithItsPictures) {
    for (const std::string& atlas : bakedFiles(".atlas")) {
        SCOPED_TRACE(atlas);
        // A skeleton's two files share their stem: "Girl.atlas" goes with "Girl.json".
        const auto data = SkeletonData::load(std::filesystem::path(atlas).replace_extension(".json"), atlas);
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->page);
        EXPECT_FALSE(data->attachments.empty());
        EXPECT_FALSE(data->animations.empty());
    }
}

/// With MIRA_SHOTS set to a folder, leaves a picture of each effect there, a moment after it starts and
/// later.
void saveShots(Scene& scene, const std::string& file, const std::function<void(float)>& run) {
    const char* folder = std::getenv("MIRA_SHOTS");
    // Without the variable nothing is added to the scene, so the test does no extra work.
    if (!folder) return;
    Ref<ParticleSystem> effect = scene.addChild(make<ParticleSystem>(file));
    effect->setPosition(mira::kWindowCentre);
    // Twice the window's width, for two shots side by side.
    Image shots(int(mira::kWindow.width) * 2, int(mira::kWindow.height));
    for (int i = 0; i < 2; ++i) {
        // The times add up: the shots are taken 0.3 and 1.0 seconds after the start.
        run(i == 0 ? 0.3f : 0.7f);
        const Image shot = RenderTexture(mira::kWindow).capture(scene, {40, 60, 90, 255});
        for (int row = 0; row < shot.height; ++row) {
            // The second shot's columns begin one shot's width to the right.
            for (int x = 0; x < shot.width; ++x) shots.at(i * shot.width + x, row) = shot.at(x, row);
        }
    }
    EXPECT_TRUE(shots.savePng(std::string(folder) + "/" + file + ".png"));
    // Otherwise this effect would show in the next one's pictures.
    effect->removeFromParent();
}

TEST_F(Content, EveryParticleEffectLoadsWithItsTexture) {
    for (const std::string& file : bakedFiles(".plist")) {
        if (file == kTextTable) continue;
        EXPECT_TRUE(make<ParticleSystem>(file)->isEmitting()) << file;
        // The fixture's run() is handed over as a callback because saveShots() is a free function.
        saveShots(*scene, file, [this](float seconds) { run(seconds); });
    }
}

TEST_F(Content, EveryTextHasItsEnglishWording) {
    const std::optional<Plist> table = Plist::load(kTextTable);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->items().empty());
    for (const Plist& wordings : table->items()) {
        // Guards the index in the next line.
        ASSERT_GT(wordings.items().size(), kEnglish);
        EXPECT_NE(wordings.items()[kEnglish].text(), "");
    }
}

TEST_F(Content, EverySoundIsAudibleAtOnceAndNotClipped) {
    constexpr float kLatestStart = 0.1f;
    for (const std::string& file : bakedFiles(".mp3")) {
        SCOPED_TRACE(file);
        const std::optional<Sound> sound = Sound::load(file);
        ASSERT_TRUE(sound);
        // The projection compares loudness, not value, so a deep negative sample can be the peak.
        // It returns the sample itself, hence the second conversion.
        const float peak = loudness(std::ranges::max(sound->samples, {}, loudness));
        // With the next line this admits peaks from 984 to 32112 in sample units.
        EXPECT_GT(peak, 0.03f);
        EXPECT_LT(peak, 0.98f);
        // The sound starts at the first sample above a hundredth of its own peak: for a peak of
        // 0.5 that is 0.005, or about 164 in sample units.
        const auto start =
            std::ranges::find_if(sound->samples, [&](int16_t s) { return loudness(s) > peak / 100; });
        // The samples of all channels lie in one list, so the index is divided by both: in stereo
        // at 44100 a second, index 4410 is 0.05 seconds in.
        EXPECT_LT(float(start - sound->samples.begin()) / float(sound->rate * sound->channels), kLatestStart);
    }
}

TEST_F(Content, EverySoundFitsItsTimeLimitAndEndsWithoutAClick) {
    constexpr float kRounding = 0.001f;
    constexpr float kClick = 0.02f;
    const std::vector<ScriptEntry> script = soundScript();
    const std::filesystem::directory_iterator recordings("assets/sounds/recordings");
    // Compares the numbers of entries and recordings, not their names. Counting uses the iterator
    // up, as its copies share their position, so it cannot be walked again afterwards.
    EXPECT_EQ(std::ssize(script), std::distance(begin(recordings), end(recordings)));

    for (const auto& [file, limit, loops] : script) {
        SCOPED_TRACE(file);
        const std::optional<Sound> sound = Sound::load(file);
        ASSERT_TRUE(sound);
        const float last = float(sound->samples.back()) / kFullScale;
        // What is heard after the last sample: a loop's own first sample, else silence. A jump
        // above 0.02, about 655 in sample units, is taken for a click.
        const float next = loops ? float(sound->samples.front()) / kFullScale : 0;
        EXPECT_NEAR(last, next, kClick);
        if (loops) {
            // Any padding left by the encoder would be a gap in the loop.
            EXPECT_NEAR(sound->seconds(), limit.value(), kRounding);
        } else if (limit) {
            // One that plays once may be shorter than its limit.
            EXPECT_LE(sound->seconds(), *limit + kRounding);
        }
    }
}

}  // namespace
