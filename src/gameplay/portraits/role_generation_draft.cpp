/*
 * Holds a single draft in a static inside state(), shared by Save and SaveNames and kept until the
 * program ends.
 */
#include "gameplay/portraits/role_generation_draft.h"

namespace qelmara {

RoleGenerationDraft::State& RoleGenerationDraft::state() {
  static State draft;
  return draft;
}

void RoleGenerationDraft::Save(std::shared_ptr<msg::RoleAvatar> avatar, int spawnIndex, int borderColorIndex,
                               bool generationNamesEnabled, std::span<const std::string> generationChars,
                               std::optional<std::string> surname, std::optional<std::string> givenName) {
  State& draft = state();
  draft.hasData = true;
  draft.avatar = std::move(avatar);
  draft.selectSpawnIndex = spawnIndex;
  draft.selectBorderColorIndex = borderColorIndex;
  draft.generationNamesEnabled = generationNamesEnabled;
  // Copied, because a span does not own its strings.
  draft.generationChars.assign(generationChars.begin(), generationChars.end());
  // A name that is not given keeps its earlier value here, whereas SaveNames empties it.
  if (surname) draft.surname = std::move(*surname);
  if (givenName) draft.givenName = std::move(*givenName);
}

void RoleGenerationDraft::SaveNames(std::optional<std::string> surname, std::optional<std::string> givenName) {
  State& draft = state();
  draft.surname = surname.value_or("");
  draft.givenName = givenName.value_or("");
  // Names alone do not make a draft: without an avatar, hasData stays as it was.
  if (draft.avatar != nullptr) draft.hasData = true;
}

}  // namespace qelmara
