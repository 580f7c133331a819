// The ceremonies of pregnancy and of a child's first year.

#include "base/ranges.h"
#include "base/text.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/ceremonies/birth_da_san_utils.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/joyful_news.h"

namespace qelmara {
// Tests only that the baby exists and belongs to the player's family. The age limit is left to
// RenameBabyRefusal.
Refusal RoleProtocol::BabyRenameRefusal(const RoleBasic* baby) {
  if (baby == nullptr) return "未找到该婴孩";
  if (baby->familyId() != FamilyManager::Instance().myFamilyId()) return "仅能为本家族子女改名";
  return std::nullopt;
}

// The first failing test supplies the message, and the tests on the text come before the role is
// looked up. The name is judged after trimming, so spaces alone count as empty, and its length is
// not the byte count, since a Chinese character takes three bytes in UTF-8.
Refusal RoleProtocol::RenameBabyRefusal(RoleId roleId, std::string_view newGivenName) {
  const std::string name = Trim(newGivenName);
  const int kMaxLength = GlobalDefines::角色名字最大长度;
  if (name.empty()) return "需要输入至少1个字符哦";
  if (Utf8Length(name) > kMaxLength) return FormatText(NameTooLongTip, kMaxLength);
  const RoleBasic* baby = RoleManager::Instance().GetRole(roleId);
  // This also turns away a null baby, so the age test below may dereference it.
  if (Refusal refusal = BabyRenameRefusal(baby)) return refusal;
  if (baby->yearAge() >= 1) return "仅能对0岁的婴孩改名";
  return std::nullopt;
}

bool RoleProtocol::ConceptionBless(RoleId id, bool isYuanbaoBless) {
  RoleBasic* mother = RoleManager::Instance().GetRole(id);
  if (mother == nullptr) return false;
  // Eligibility is settled before payment, so a mother who cannot be blessed is not charged.
  if (!ConceptionBlessUtils::CanBless(mother)) return Refuse("该孕妇已祈福");
  // Only the yuanbao blessing costs anything. A failed payment leaves before the blessing is
  // performed.
  if (isYuanbaoBless && !ItemProtocol::TryPay(GlobalDefines::元宝怀孕祈福)) return false;

  // The result only chooses the closing message; the method reports success either way.
  const bool completedCycle = ConceptionBlessUtils::PerformBless(
      mother, isYuanbaoBless ? msg::ConceptionBlessType::CONCEPTION_BLESS_TYPE_YUANBAO
                             : msg::ConceptionBlessType::CONCEPTION_BLESS_TYPE_NORMAL);
  JoyfulNewsManager::Instance().NotifyConceptionRedDotChanged();
  PlayRewardSound();
  ShowTips(completedCycle ? "祈福圆满，此胎降生时将获随机血脉" : "祈福成功");
  return true;
}

// Draws one of the six arts with equal chances and changes no role. The art counts only once it is
// passed to ExecuteBirthDaSan.
cfg::AttrType RoleProtocol::RollBirthDaSanAttr() { return SixArts::All[GameRng::Range(0, CountOf(SixArts::All) - 1)]; }

Refusal RoleProtocol::EnhanceBirthDaSanRefusal() {
  if (JoyfulNewsManager::Instance().IsBirthDaSanEnhancedThisYear()) return "本年度已加强";
  return std::nullopt;
}

bool RoleProtocol::TryEnhanceBirthDaSan() {
  if (const Refusal refusal = EnhanceBirthDaSanRefusal()) return Refuse(*refusal);
  if (!ItemProtocol::TryPay(GlobalDefines::洗三加强消耗)) return false;

  // Marked after the payment, so a failed payment leaves this year's enhancement open. The mark is
  // what makes EnhanceBirthDaSanRefusal turn away a second try.
  JoyfulNewsManager::Instance().SetBirthDaSanEnhancedThisYear();
  PlayRewardSound();
  return true;
}

Refusal RoleProtocol::BirthDaSanRefusal(std::span<const RoleId> babyRoleIds) {
  if (BirthDaSanUtils::GetRemaining(babyRoleIds) <= 0) return "打聪次数已用尽";
  return std::nullopt;
}

// One call serves the whole list: with twins, each gains 1 in the same art and each has its own
// count raised. A refusal changes nobody and returns None, which tells the caller apart from the
// art returned on success.
cfg::AttrType RoleProtocol::ExecuteBirthDaSan(std::span<const RoleId> babyRoleIds, cfg::AttrType attrType,
                                              bool playSfx) {
  if (const Refusal refusal = BirthDaSanRefusal(babyRoleIds)) {
    Refuse(*refusal);
    return cfg::AttrType::None;
  }
  for (const RoleId id : babyRoleIds) {
    RoleBasic* baby = RoleManager::Instance().GetRole(id);
    // An unknown id is passed over, and the other babies still get their point.
    if (baby == nullptr) continue;
    baby->ModifyAttr(attrType, 1);
    baby->IncrementDaSanCount();
  }
  JoyfulNewsManager::Instance().NotifyBirthRedDotChanged();
  if (playSfx) PlayRewardSound();
  return attrType;
}

// One baby still without a lock is enough to allow the gift. An empty list, or one of unknown ids
// only, is refused with the same message as a list already served.
Refusal RoleProtocol::LongevityLockRefusal(std::span<const RoleId> babyRoleIds) {
  for (const RoleId id : babyRoleIds) {
    const RoleBasic* baby = RoleManager::Instance().GetRole(id);
    if (baby != nullptr && !baby->isLongevityLockGiven()) return std::nullopt;
  }
  return "已赠送长命锁";
}

void RoleProtocol::GiveLongevityLock(std::span<const RoleId> babyRoleIds) {
  bool gaveAny = false;
  for (const RoleId id : babyRoleIds) {
    RoleBasic* baby = RoleManager::Instance().GetRole(id);
    // Babies who have their lock are skipped, so a repeated call cannot add the years twice. If
    // one twin has it, only the other gains lifespan.
    if (baby == nullptr || baby->isLongevityLockGiven()) continue;
    baby->SetLongevityLockGiven();
    baby->SetLifespan(baby->lifespan() + GlobalDefines::长命锁寿元增加);
    gaveAny = true;
  }
  if (gaveAny) PlayRewardSound();
}

bool RoleProtocol::TryRenameBaby(RoleId roleId, std::string_view newGivenName) {
  if (const Refusal refusal = RenameBabyRefusal(roleId, newGivenName)) return Refuse(*refusal);
  // The refusal above has already ruled out an unknown id, so no null test follows.
  RoleBasic* baby = RoleManager::Instance().GetRole(roleId);
  // Trimmed again because the check returns only a message, not the name it tested.
  const std::string name = Trim(newGivenName);

  msg::RoleIdentity& identity = RoleInfoExtensions::EnsureIdentity(baby->MainInfo());
  identity.set_name(name);
  // Dropped with the rename, so that a full name set earlier does not stay beside the new given
  // name.
  identity.clear_override_full_name();
  ShowTips("赐名成功");
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
