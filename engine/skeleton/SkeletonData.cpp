/*
 * Turns a skeleton file and its atlas into one shared SkeletonData and samples its animation
 * tracks. On a cache miss load() runs readFiles(), which parses both files and has read() fill the
 * lists. Names in the JSON become indices into those lists, so a list must be filled before
 * anything that refers to it. The helpers throw on bad input, and readFiles() turns that into a
 * report and a null result.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using nlohmann::json;
using Data = SkeletonData;

template <class Named>
int indexOf(const std::vector<Named>& list, const json& name) {
    const auto found = std::ranges::find(list, name.get<std::string>(), &Named::name);
    if (found == list.end()) throw std::runtime_error("unknown name " + name.dump());
    return int(found - list.begin());
}

/// `words` are in the order of the enumeration.
template <class Enum>
Enum oneOf(std::initializer_list<const char*> words, const json& word) {
    const auto found = std::ranges::find(words, word.get<std::string>());
    if (found == words.end()) throw std::runtime_error("unknown word " + word.dump());
    return Enum(found - words.begin());
}

Rect toRect(const json& numbers) { return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)}; }

int attachmentOf(const Data& data, const json& name) {
    return name.is_null() ? Data::kNone : indexOf(data.attachments, name);
}

Data::Animation readAnimation(const Data& data, const json& source) {
    Data::Animation animation{source.at("name"), source.at("duration"), {}, {}};
    for (const json& line : source.at("tracks")) {
        Data::Track track{indexOf(data.bones, line.at("bone")),
                          oneOf<Data::Track::Kind>({"rotate", "move", "scale"}, line.at("kind")),
                          {}};
        for (const json& key : line.at("keys")) {
            const auto easing = oneOf<Data::Easing>({"inout", "linear", "in", "out", "step"}, key.at(3));
            // A key is [time, x, y, easing]. A turn uses x alone, so [0.5, 30, 0, "in"] means 30
            // degrees at 0.5 s.
            track.keys.push_back({key.at(0), {key.at(1), key.at(2)}, easing});
        }
        // valueAt() reads a key without checking that there is one, so a track without keys is
        // left out.
        if (!track.keys.empty()) animation.tracks.push_back(std::move(track));
    }
    for (const json& line : source.at("swaps")) {
        for (const json& key : line.at("keys")) {
            animation.swaps.push_back(
                {indexOf(data.slots, line.at("slot")), key.at(0), attachmentOf(data, key.at(1))});
        }
    }
    return animation;
}

void read(Data& data, const json& source, const json& regions) {
    for (const auto& [name, box] : source.at("images").items()) {
        data.attachments.push_back({name, toRect(box), toRect(regions.at(name))});
    }
    for (const json& bone : source.at("bones")) {
        // The parent is looked up among the bones read so far, so the file must list it before its
        // children. Skeleton::placeBones() depends on that order.
        const int parent = bone.contains("parent") ? indexOf(data.bones, bone["parent"]) : Data::kNone;
        data.bones.push_back({bone.at("name"), parent, {bone.at("at").at(0), bone.at("at").at(1)}});
    }
    for (const json& slot : source.at("slots")) {
        data.slots.push_back({slot.at("name"), indexOf(data.bones, slot.at("bone")),
                              attachmentOf(data, slot.at("image")), slot.value("alpha", 1.0f)});
    }
    for (const json& animation : source.at("animations"))
        data.animations.push_back(readAnimation(data, animation));
}

Ref<Data> readFiles(const std::string& jsonFile, const std::string& atlasFile) {
    const std::optional<std::string> source = files().readAsset(jsonFile);
    // The atlas is read only if the skeleton file could be. readAsset() has reported whichever
    // failed, so null is returned without another report.
    const std::optional<std::string> atlasSource = source ? files().readAsset(atlasFile) : std::nullopt;
    if (!atlasSource) return nullptr;
    const std::string* suspect = &atlasFile;
    try {
        const Ref<Data> data = make<Data>();
        const json atlas = json::parse(*atlasSource);
        const json& regions = atlas.at("regions");
        data->page = Texture::load(atlas.at("page"));
        data->name = jsonFile;
        // From here on an exception is reported against the skeleton file; before, against the
        // atlas.
        suspect = &jsonFile;
        read(*data, json::parse(*source), regions);
        return data;
    } catch (const std::exception& error) {
        reportMissing(*suspect, std::string("not a usable skeleton: ") + error.what());
        return nullptr;
    }
}

// Takes t from 0 to 1. Halfway, InOut gives 0.5, In 0.25 and Out 0.75; Step stays at 0, so the
// earlier key's value holds until the next key is reached.
float eased(Data::Easing easing, float t) {
    switch (easing) {
        case Data::Easing::InOut: return (1 - std::cos(t * kPi)) / 2;
        case Data::Easing::Linear: return t;
        case Data::Easing::In: return t * t;
        case Data::Easing::Out: return t * (2 - t);
        case Data::Easing::Step: break;
    }
    return 0;
}

}  // namespace

Ref<SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    return assetCache().get<SkeletonData>(jsonFile, [&] { return readFiles(jsonFile, atlasFile); });
}

const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& animationName) const {
    const auto found = std::ranges::find(animations, animationName, &Animation::name);
    return found != animations.end() ? &*found : nullptr;
}

// Needs at least one key, in order of time. Before the first key its value holds, and after the
// last key that one's.
Vec2 SkeletonData::Track::valueAt(float time) const {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The easing is that of the key being approached. From 10 at 1 s to 20 at 3 s with In, time 2
    // gives t = 0.5, eased to 0.25, so 12.5. The divisor can't be 0, as next->time > time >=
    // last.time.
    return mix(last.value, next->value, eased(next->easing, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
