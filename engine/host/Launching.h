// What hosts with a command line share: finding the assets, preparing the data folder and reading a size.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// The folder "assets" beside the one that holds the running program.
std::string assetFolderOfProgram();
/// Makes the folder if need be. Returns why it can't be written to, or nothing when all is well.
std::optional<std::string> prepareDataFolder(const std::string& path);
/// From text like "600x960".
std::optional<Size> parseSize(const std::string& text);

}  // namespace engine
