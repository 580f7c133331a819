#include "gameplay/lineage/generation/role_generation_draft.h"

#include <utility>

namespace qelmara {

void RoleGenerationDraft::Save(msg::RoleAvatar avatar, int spawnIndex, int borderColorIndex,
                               bool generationNamesEnabled, std::vector<std::string> generationChars,
                               std::optional<std::string> surname, std::optional<std::string> givenName) {
  HasData = true;
  Avatar = std::move(avatar);
  SelectSpawnIndex = spawnIndex;
  SelectBorderColorIndex = borderColorIndex;
  GenerationNamesEnabled = generationNamesEnabled;
  generationChars_ = std::move(generationChars);
  if (surname) Surname = std::move(*surname);
  if (givenName) GivenName = std::move(*givenName);
}

void RoleGenerationDraft::SaveNames(std::string surname, std::string givenName) {
  Surname = std::move(surname);
  GivenName = std::move(givenName);
  if (Avatar) HasData = true;
}

}  // namespace qelmara
