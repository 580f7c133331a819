#pragma once

#include <cstddef>
#include <string_view>

namespace qelmara {

enum class SaveFormat { Binary = 0, Json = 1 };

inline constexpr SaveFormat DefaultSaveFormat = SaveFormat::Binary;
inline constexpr std::string_view BINARY_SAVE_EXTENSION = ".save";
inline constexpr std::string_view JSON_SAVE_EXTENSION = ".json";

// The largest save file that is read or written. The largest world expected, of 524,288 people, takes about a
// third of it in the binary form; anything larger is refused before a byte of it is read.
inline constexpr std::size_t kMaxSlotFileBytes = std::size_t{1} << 30;

}  // namespace qelmara
