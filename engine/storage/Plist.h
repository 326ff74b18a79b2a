// A value of a property-list file: text, a number, an array or a dictionary.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Asking for what isn't there gives an empty value, so lookups can be chained without checks.
class Plist {
public:
    /// A missing or damaged file is reported.
    static std::optional<Plist> load(const std::string& file);

    const Plist& operator[](const std::string& key) const;
    /// An array's elements, or a dictionary's values.
    const std::vector<Plist>& items() const { return items_; }
    const std::string& text() const { return text_; }
    /// True and false count as 1 and 0.
    float number(float fallback = 0) const { return number_.value_or(fallback); }

private:
    friend struct PlistReader;

    std::string text_;
    std::optional<float> number_;
    std::vector<std::string> keys_;
    std::vector<Plist> items_;
};

}  // namespace engine
