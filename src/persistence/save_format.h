#pragma once

#include <string_view>

namespace qelmara {

enum class SaveFormat { Binary = 0, Json = 1 };

inline constexpr SaveFormat DefaultSaveFormat = SaveFormat::Binary;
inline constexpr std::string_view BINARY_SAVE_EXTENSION = ".save";
inline constexpr std::string_view JSON_SAVE_EXTENSION = ".json";

}  // namespace qelmara
