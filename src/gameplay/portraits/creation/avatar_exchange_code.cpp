/*
 * Writes a portrait as seven fields joined by a bar, the record first and then six colour fields,
 * and reads such a line back. Import refuses the whole code for a wrong field count or an unusable
 * record, while a bad colour is merely skipped. Accepted colours wait in a list and go to
 * AvatarCreateManager only after the last check that can refuse the code.
 */
#include "gameplay/portraits/creation/avatar_exchange_code.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "base/text.h"
#include "core/misc_utils.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/avatar_texture_config.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"
#include "messages/avatar_create.h"

namespace qelmara {
namespace {

using namespace avatar_fields;

constexpr std::string_view kSeparator = "|";
// The fields after the record. The third is always written empty, and read as a hair colour.
constexpr const Tint* kColorFields[] = {&kSkinTint, &kHairTint, nullptr, &kEyebrowTint, &kEyeTint, &kMouthTint};

std::string ExportCustomColor(SkinColorType group, int index) {
  const auto* color = AvatarCreateManager::Instance().TryGetCustomColor(group, index);
  // A preset index gives an empty field even if the player has a stored colour there: 3 writes
  // nothing, 8 writes its colour.
  return color != nullptr && RoleDefines::IsCustomColorIndex(index) ? MiscUtils::ConvertBytes2Message(*color) : "";
}

// Text that cannot be turned into bytes throws, and bytes that are no such message fail to parse;
// both come back as nullopt.
template <typename Message>
std::optional<Message> Decode(std::string_view field) {
  Message message;
  try {
    if (!message.ParseFromString(MiscUtils::ConvertByString2Bytes(field))) return std::nullopt;
  } catch (const InvalidDataError&) {
    return std::nullopt;
  }
  // Protobuf keeps fields it does not know and would write them out again with the record.
  message.DiscardUnknownFields();
  return message;
}

bool IsDrawable(const msg::RoleAvatar& avatar) {
  const auto isListed = [&](const Style& style) {
    // The style must be listed for this very set, since the same index may exist in one set and
    // not in another.
    return AvatarTextureConfig::GetTextureData(avatar.avatar_index(), style.layer, style.Get(avatar)) != nullptr;
  };
  const auto isSwatch = [&](const Tint& tint) {
    return tint.Get(avatar) >= 0 && tint.Get(avatar) < RoleDefines::COLOR_MAX;
  };
  // Import clamps these values later, but a clamp hands NaN back unchanged, so it has to be
  // refused here.
  const auto isFinite = [&](const Adjustment& field) { return std::isfinite(field.Get(avatar)); };
  return AvatarUtils::IsEditableSet(avatar.avatar_index()) && std::ranges::all_of(kStyles, isListed) &&
         std::ranges::all_of(kTints, isSwatch) && std::ranges::all_of(kAdjustments, isFinite);
}

void ClampToPalette(msg::AvatarSkinHSL& hsl) {
  hsl.set_h(std::clamp(hsl.h(), RoleDefines::MIN_HSL.h, RoleDefines::MAX_HSL.h));
  hsl.set_s(std::clamp(hsl.s(), RoleDefines::MIN_HSL.s, RoleDefines::MAX_HSL.s));
  hsl.set_l(std::clamp(hsl.l(), RoleDefines::MIN_HSL.l, RoleDefines::MAX_HSL.l));
}

}  // namespace

std::string AvatarExchangeCode::Export(const msg::RoleAvatar& avatar) {
  std::vector<std::string> fields = {MiscUtils::ConvertBytes2Message(avatar)};
  for (const Tint* tint : kColorFields)
    fields.push_back(tint != nullptr ? ExportCustomColor(tint->group, tint->Get(avatar)) : "");
  return Join(fields, kSeparator);
}

std::optional<msg::RoleAvatar> AvatarExchangeCode::Import(std::string_view code) {
  const std::vector<std::string> fields = Split(Trim(code), kSeparator);
  // Empty fields count as well, so a code without custom colours still has seven.
  if (CountOf(fields) != 1 + CountOf(kColorFields)) return std::nullopt;
  auto avatar = Decode<msg::RoleAvatar>(fields.front());
  if (!avatar || !IsDrawable(*avatar)) return std::nullopt;

  std::vector<std::pair<SkinColorType, msg::AvatarCustomColor>> colors;
  for (int i = 0; i < CountOf(kColorFields); ++i) {
    if (fields[i + 1].empty()) continue;
    auto color = Decode<msg::AvatarCustomColor>(fields[i + 1]);
    // A damaged colour costs only that colour.
    if (!color) continue;
    // A stranger's code must not repaint the presets that everybody's portraits use.
    if (!RoleDefines::IsCustomColorIndex(color->index())) continue;
    ClampToPalette(*color->mutable_hsl());
    colors.emplace_back(kColorFields[i] != nullptr ? kColorFields[i]->group : SkinColorType::HairColor,
                        std::move(*color));
  }

  // Two fields of one colour group may carry the same index; they are stored in field order, so
  // the later one stays.
  for (const auto& [group, color] : colors) AvatarCreateManager::Instance().SaveColorTemporary(group, color);
  // A finite value out of range is corrected, not refused: 9 in a field that ends at 2 becomes 2.
  for (const Adjustment& field : kAdjustments) field.Set(*avatar, std::clamp(field.Get(*avatar), field.min, field.max));
  return avatar;
}

}  // namespace qelmara
