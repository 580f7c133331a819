#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/refusal.h"
#include "core/singleton.h"
#include "messages/role.h"

namespace qelmara {

// The choices of character creation, shared by its two screens and kept until the process ends.
class RoleGenerationDraft : public Singleton<RoleGenerationDraft> {
 public:
  static constexpr int SurnameMaxLength = 2;

  // What typing leaves of a name, with a tip for each cut.
  struct TypedName {
    std::string text;
    std::vector<std::string> tips;
  };
  // Chinese characters only, at most two.
  static TypedName TypeSurname(std::string_view text);
  // Any characters, as many as a person's name may have.
  static TypedName TypeGivenName(std::string_view text);
  // Why a clan cannot start under these names: one is empty, or the surname is the imperial house's.
  static Refusal NamesRefusal(std::string_view surname, std::string_view givenName);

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
