#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qelmara {

// The folder "assets" beside the folder of the running program.
const std::filesystem::path& AssetsDir();
// The file behind an address such as "Assets/ABs/Sound/Music/BGM.mp3".
std::filesystem::path AssetPath(std::string_view address);

// Where saves and preferences live: the XDG data folder unless it was set.
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& folder);

// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Writes a whole file under another name and renames it, making its folder if need be. Throws when it fails.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qelmara
