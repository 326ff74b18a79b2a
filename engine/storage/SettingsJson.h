// Settings as JSON, for the settings file and for tools. Not for the game, which sees no JSON library.
#pragma once

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/Settings.h"

namespace engine {

inline std::optional<Settings::Value> settingFromJson(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return int(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
    if (json.is_number_float()) return float(std::clamp(json.get<double>(), -1e38, 1e38));
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

inline nlohmann::json toJson(const std::map<std::string, Settings::Value>& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& plain) { json[entry.first] = plain; }, entry.second);
    return json;
}

}  // namespace engine
