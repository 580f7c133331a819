/*
 * Looks up and changes colour presets in a module message that it points to but does not own. Load
 * has to come first: until then lookups find nothing and changes are dropped. Each colour type has
 * its own list, and both ways of saving go through UpdateColor, which keeps one entry for an
 * index; they differ only in whether the global save is written at once.
 */
#include "gameplay/portraits/creation/avatar_create_manager.h"

#include <unordered_set>

#include "base/ranges.h"
#include "gameplay/portraits/protobuf_helper.h"
#include "messages/avatar_create.h"
#include "persistence/save_manager.h"

namespace qelmara {
namespace {

using ColorList = google::protobuf::RepeatedPtrField<msg::AvatarCustomColor>;

// Null before the global save is read.
ColorList* GetModuleColorList(msg::AvatarCreateModule* module, SkinColorType type) {
  if (module == nullptr) return nullptr;
  switch (type) {
    case SkinColorType::SkinColor:
      return module->mutable_skin_color_list();
    case SkinColorType::HairColor:
      return module->mutable_hair_color_list();
    case SkinColorType::EyeColor:
      return module->mutable_eye_color_list();
    case SkinColorType::MouthColor:
      return module->mutable_mouth_color_list();
  }
  return nullptr;
}

auto HasIndex(int index) {
  // The index is captured by value because the predicate is used after this function has returned.
  return [index](const msg::AvatarCustomColor& color) { return color.index() == index; };
}

HSL ColorOf(const msg::AvatarCustomColor& color) { return {color.hsl().h(), color.hsl().s(), color.hsl().l()}; }

// Walks from the end so that the latest entry wins: indices 8, 9, 8 leave 9 and the second 8.
// Deleting at i shifts only entries already visited, so the next i is still right.
void KeepLastOfEachIndex(ColorList& list) {
  std::unordered_set<int> seen;
  for (int i = list.size() - 1; i >= 0; --i) {
    if (!seen.insert(list[i].index()).second) list.DeleteSubrange(i, 1);
  }
}

}  // namespace

void AvatarCreateManager::Load(msg::AvatarCreateModule& module) {
  using enum SkinColorType;
  module_ = &module;
  for (const SkinColorType type : {SkinColor, HairColor, EyeColor, MouthColor})
    KeepLastOfEachIndex(*GetModuleColorList(module_, type));
}

// The result points into the live list and must not be kept past a removal; TryGetHSL gives a
// copy.
const msg::AvatarCustomColor* AvatarCreateManager::TryGetCustomColor(SkinColorType type, int index) const {
  const ColorList* list = GetModuleColorList(module_, type);
  return list != nullptr ? FindIf(*list, HasIndex(index)) : nullptr;
}

std::optional<HSL> AvatarCreateManager::TryGetHSL(SkinColorType type, int index) const {
  const msg::AvatarCustomColor* color = TryGetCustomColor(type, index);
  return color != nullptr ? std::optional(ColorOf(*color)) : std::nullopt;
}

void AvatarCreateManager::SaveColor(SkinColorType type, int index, HSL hsl) {
  UpdateColor(type, index, hsl);
  SaveManager::Instance().GlobalSave();
}

bool AvatarCreateManager::RemoveColor(SkinColorType type, int index) {
  ColorList* list = GetModuleColorList(module_, type);
  // When nothing matched, the save is not written.
  if (list == nullptr || EraseIf(*list, HasIndex(index)) == 0) return false;
  SaveManager::Instance().GlobalSave();
  return true;
}

void AvatarCreateManager::SaveColorTemporary(SkinColorType type, const msg::AvatarCustomColor& color) {
  UpdateColor(type, color.index(), ColorOf(color));
}

void AvatarCreateManager::UpdateColor(SkinColorType type, int index, HSL hsl) {
  ColorList* list = GetModuleColorList(module_, type);
  if (list == nullptr) return;
  msg::AvatarCustomColor* color = FindIf(*list, HasIndex(index));
  // Type and index are set only on a new entry; an existing one just gets new values below.
  if (color == nullptr) {
    color = list->Add();
    color->set_color_type(ProtobufHelper::ToMsgColorType(type));
    color->set_index(index);
  }
  color->mutable_hsl()->set_h(hsl.h);
  color->mutable_hsl()->set_s(hsl.s);
  color->mutable_hsl()->set_l(hsl.l);
}

}  // namespace qelmara
