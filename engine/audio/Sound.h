// A decoded MP3 file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Sound {
    int rate = 0;
    int channels = 0;
    /// Interleaved.
    std::vector<int16_t> samples;

    /// A missing or damaged file is reported.
    static std::optional<Sound> load(const std::string& file);

    float seconds() const { return float(samples.size()) / float(rate * channels); }
};

}  // namespace engine
