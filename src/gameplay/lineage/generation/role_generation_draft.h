#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "messages/role.h"

namespace qelmara {

// The choices of character creation, shared by its two screens and kept until the process ends.
class RoleGenerationDraft : public Singleton<RoleGenerationDraft> {
 public:
  // A name that is not given keeps its earlier value.
  void Save(msg::RoleAvatar avatar, int spawnIndex, int borderColorIndex, bool generationNamesEnabled,
            std::vector<std::string> generationChars, std::optional<std::string> surname = {},
            std::optional<std::string> givenName = {});
  void SaveNames(std::string surname, std::string givenName);

  const std::vector<std::string>& GenerationChars() const { return generationChars_; }

  bool HasData = false;
  // The editor may change this record in place.
  std::optional<msg::RoleAvatar> Avatar;
  int SelectSpawnIndex = 0;
  int SelectBorderColorIndex = 0;
  bool GenerationNamesEnabled = false;
  std::string Surname;
  std::string GivenName;

 private:
  std::vector<std::string> generationChars_;
};

}  // namespace qelmara
