#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "messages/save/game_save.h"
#include "persistence/save_format.h"

namespace qelmara {

// The metadata that every cloud archive carries. Its hash proves that a downloaded body is the one it describes.
struct CloudSaveExtra {
  static constexpr int CurrentSchema = 1;
  static constexpr std::size_t MaximumBytes = 1000;

  // Both throw InvalidDataError with a text for the player. An empty text parses as the old format.
  static std::string Create(const msg::SaveSlot& summary, SaveFormat format, const std::string& hash);
  static CloudSaveExtra Parse(std::string_view json, int slot);

  static bool IsHash(std::string_view text);
  // Throws InvalidDataError unless the body's size may be backed up.
  static void ValidateBodySize(std::size_t bytes);
  static constexpr std::size_t MaxArchiveBytes = 10 << 20;

  // Earlier versions wrote only the time and the slot.
  bool IsLegacy() const { return !summary.has_value(); }
  bool Describes(std::string_view body) const;

  std::int64_t saveTime = 0;
  SaveFormat format = SaveFormat::Binary;
  std::string sha256;
  std::optional<msg::SaveSlot> summary;
};

}  // namespace qelmara
