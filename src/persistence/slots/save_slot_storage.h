#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "messages/fwd.h"
#include "messages/save/game_save.h"
#include "persistence/files/file_changes.h"
#include "persistence/save_utils.h"

namespace qelmara {

// The layer under the save manager: checks, summaries, encoding and transactions of slots.
class SaveSlotStorage {
 public:
  // Throws ArgumentError unless the slot is 1 to 10.
  static void ValidateSlot(int slotIndex);
  // Throws InvalidDataError unless the root holds what every game needs.
  static void ValidateGameData(const msg::GameMainData& data);
  static msg::SaveSlot BuildSummary(const msg::GameMainData& data, int slotIndex, std::int64_t saveTime,
                                    const std::string& version);

  static std::string Serialize(const SaveUtils::Message& message, SaveFormat format);
  template <typename T>
  static T Deserialize(std::string_view data, SaveFormat format) {
    T message;
    Parse(data, format, message);
    return message;
  }

  // Applies every change to the save folder, or none.
  static void Commit(const FileChanges& changes);
  // Undoes whatever transaction a crash left unfinished.
  static void RecoverPending();
  // Removes what crashes left in the save folder that no journal needs. Logs its failures.
  static void SweepLeftovers();

 private:
  static void Parse(std::string_view data, SaveFormat format, SaveUtils::Message& message);
};

}  // namespace qelmara
