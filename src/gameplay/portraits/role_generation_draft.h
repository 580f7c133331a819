#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "messages/role.h"

namespace qelmara {

// The choices of character creation so far, shared by its two steps. It lasts for the run of the program and is never
// saved, so leaving creation and coming back finds them as they were.
class RoleGenerationDraft {
 public:
  static bool HasData() { return state().hasData; }
  // The very record that the editor changes, not a copy.
  static std::shared_ptr<msg::RoleAvatar> Avatar() { return state().avatar; }
  static int SelectSpawnIndex() { return state().selectSpawnIndex; }
  static int SelectBorderColorIndex() { return state().selectBorderColorIndex; }
  static bool GenerationNamesEnabled() { return state().generationNamesEnabled; }
  static const std::string& Surname() { return state().surname; }
  static const std::string& GivenName() { return state().givenName; }
  static std::span<const std::string> GenerationChars() { return state().generationChars; }

  // Names that are not given keep their earlier values.
  static void Save(std::shared_ptr<msg::RoleAvatar> avatar, int spawnIndex, int borderColorIndex,
                   bool generationNamesEnabled, std::span<const std::string> generationChars,
                   std::optional<std::string> surname = std::nullopt,
                   std::optional<std::string> givenName = std::nullopt);
  static void SaveNames(std::optional<std::string> surname, std::optional<std::string> givenName);

 private:
  struct State {
    bool hasData = false;
    std::shared_ptr<msg::RoleAvatar> avatar;
    int selectSpawnIndex = 0;
    int selectBorderColorIndex = 0;
    bool generationNamesEnabled = false;
    std::string surname;
    std::string givenName;
    std::vector<std::string> generationChars;
  };
  static State& state();
};

}  // namespace qelmara
