/*
 * Keeps the working state of character creation: the chosen start, colour row, generation names
 * and portrait. The portrait is edited inside the RoleGenerationDraft singleton, while the other
 * choices live in this screen and are copied there by CaptureDraft. Showing the screen either
 * restores a usable draft or rolls a fresh one, so coming back does not lose choices that were
 * captured.
 */
#include "ui/screens/people/role_create/role_generation_main_ui.h"

#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "gameplay/lineage/generation/role_generation_draft.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/portraits/avatar_utils.h"
#include "views/role_generation_main_ui_view.h"

namespace qelmara {
namespace {

constexpr int kAvatarIndexList[] = {GlobalDefines::AVATAR_ADULT_MALE, GlobalDefines::AVATAR_ADULT_FEMALE};
constexpr char kFallbackGenerationChar[] = "元";

}  // namespace

REGISTER_SCREEN(RoleGenerationMainUI);

void RoleGenerationMainUI::OnShow() {
  RoleGenerationDraft& draft = RoleGenerationDraft::Instance();
  // Both conditions are needed: a draft without a portrait is treated as no draft and is replaced
  // by a fresh roll.
  if (draft.HasData && draft.Avatar) {
    selectSpawnIndex_ = draft.SelectSpawnIndex;
    selectBorderColorIndex_ = draft.SelectBorderColorIndex;
    generationNamesEnabled_ = draft.GenerationNamesEnabled;
    // Passing false skips the save, since these values have just come from the draft.
    SetGenerationCharsCache(draft.GenerationChars(), false);
    return;
  }
  const int faceSet = kAvatarIndexList[MiscUtils::RandomNumber(0, std::ssize(kAvatarIndexList) - 1)];
  draft.Avatar = AvatarUtils::GetCustomAvatar(faceSet);
  generationNamesEnabled_ = false;
  selectSpawnIndex_ = 0;
  selectBorderColorIndex_ = 0;
  RerollGenerationCharsCache();
  CaptureDraft();
}

// Returns a reference into the draft's optional, filling an empty one first so that the
// dereference is valid. Resetting that optional would leave the reference dangling.
msg::RoleAvatar& RoleGenerationMainUI::avatarComponent() const {
  std::optional<msg::RoleAvatar>& avatar = RoleGenerationDraft::Instance().Avatar;
  if (!avatar) avatar.emplace();
  return *avatar;
}

void RoleGenerationMainUI::CaptureDraft(std::optional<std::string> surname,
                                        std::optional<std::string> givenName) const {
  RoleGenerationDraft::Instance().Save(avatarComponent(), selectSpawnIndex_, selectBorderColorIndex_,
                                       generationNamesEnabled_, generationCharsCache_, std::move(surname),
                                       std::move(givenName));
}

void RoleGenerationMainUI::SetGenerationNamesEnabled(bool enabled) {
  generationNamesEnabled_ = enabled;
  // The flag is set before this because the reroll saves the draft itself and must carry the new
  // value.
  if (enabled && std::ssize(generationCharsCache_) != kGenerationCharCount) return RerollGenerationCharsCache();
  CaptureDraft();
}

void RoleGenerationMainUI::SetGenerationCharsCache(std::span<const std::string> chars, bool captureDraft) {
  if (std::ssize(chars) != kGenerationCharCount) return;
  generationCharsCache_.assign(chars.begin(), chars.end());
  if (captureDraft) CaptureDraft();
}

void RoleGenerationMainUI::RerollGenerationCharsCache() {
  const auto batch = GenealogyGenerationName::TryPickRandomBatchFromTableForUi();
  if (batch && std::ssize(*batch) == kGenerationCharCount) {
    generationCharsCache_ = *batch;
  } else {
    // A batch of the wrong size is replaced as a whole, not padded, so the cache holds exactly ten
    // entries after a reroll.
    generationCharsCache_.assign(kGenerationCharCount, kFallbackGenerationChar);
  }
  CaptureDraft();
}

std::string RoleGenerationMainUI::GetGenerationCharsDisplay() const {
  return GenealogyGenerationName::FormatCharsDisplay(generationCharsCache_);
}

bool RoleGenerationMainUI::IsAvatarGeneration() const {
  return UIManager::Instance().IsUIShow<RoleAvatarGenerationUI>();
}

void RoleGenerationMainUI::RefreshContent() {
  const bool isAvatar = IsAvatarGeneration();
  auto& view = uiView();
  view.go形象创建当前进度.SetActive(isAvatar);
  view.go形象创建非当前进度.SetActive(!isAvatar);
  view.go入局确认当前进度.SetActive(!isAvatar);
  view.go入局确认非当前进度.SetActive(isAvatar);
}

}  // namespace qelmara
