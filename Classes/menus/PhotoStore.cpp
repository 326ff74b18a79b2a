/*
 * Keeps the album as settings entries: one count, and for each photo a file name and a date under
 * keys built from its number. A new photo takes its number from next() and is recorded by enter();
 * load() and dateOf() then find it by that number.
 */
#include "menus/PhotoStore.h"

#include <algorithm>
#include <charconv>

namespace mira::photos {
namespace {

constexpr const char* kCountKey = "NumberOfPhotos";
constexpr std::string_view kEntryPrefix = "Album_Photo_";
constexpr const char* kExtension = ".png";

std::string entryKey(int number) { return std::string(kEntryPrefix) + std::to_string(number); }
std::string dateKey(int number) { return entryKey(number) + "_Date"; }

/// No device holds a million photos, so a larger number is a damaged one.
bool isPlausible(int number) { return number > 0 && number < 1'000'000; }

}  // namespace

// The higher of the stored count and the highest entry wins. With 3 stored and an entry for 5 this
// gives 5, so next() gives 6 and no recorded photo is overwritten.
int count() {
    const int stored = settings().getInt(kCountKey);
    const std::vector<int> recorded = recordedNumbers();
    return std::max(isPlausible(stored) ? stored : 0, recorded.empty() ? 0 : recorded.back());
}

std::vector<int> recordedNumbers() {
    std::vector<int> numbers;
    for (const auto& [key, value] : settings().all()) {
        if (!key.starts_with(kEntryPrefix)) continue;
        int number = 0;
        std::from_chars(key.data() + kEntryPrefix.size(), key.data() + key.size(), number);
        // Building the key again weeds out near misses: "Album_Photo_7_Date" also parses as 7 but
        // is not "Album_Photo_7". Without digits, or with too many for an int, `number` stays 0
        // and fails the first test.
        if (isPlausible(number) && key == entryKey(number)) numbers.push_back(number);
    }
    // count() relies on this order when it takes the last number as the highest.
    std::ranges::sort(numbers);
    return numbers;
}

std::string fileName(int number) { return entryKey(number) + kExtension; }

Ref<Texture> load(int number) {
    const std::string name = settings().getString(entryKey(number));
    const std::string path = files().writableFolder() + name;
    // The name is tested first because with an empty one `path` would be the folder itself.
    if (name.find(kExtension) == std::string::npos || !files().exists(path)) return nullptr;
    // Not through the cache, which would hold on to every photo that was leafed past.
    std::optional<Image> image = Image::load(path);
    return image ? make<Texture>(std::move(*image), name) : nullptr;
}

std::string dateOf(int number) { return settings().getString(dateKey(number)); }

int next() { return count() + 1; }

void enter(int number, const std::string& date) {
    settings().set(kCountKey, number);
    settings().set(entryKey(number), fileName(number));
    settings().set(dateKey(number), date);
    settings().flush();
}

}  // namespace mira::photos
