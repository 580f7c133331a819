#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "config/records/item_price.h"
#include "core/refusal.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_types.h"
#include "messages/role.h"

namespace qelmara {

namespace cfg {
struct Trait;
}

// The commands that change people. One that names nobody known does nothing.
class RoleProtocol {
 public:
  static constexpr char NoSuchRoleTip[] = "角色不存在";
  // Shown for a person whose record the world no longer holds.
  static constexpr char LostPersonTip[] = "此人的信息已湮没在历史的长河里";
  static constexpr char NoApTip[] = "行动力不足";
  // A name longer than the limit, given as {0}.
  static constexpr char NameTooLongTip[] = "只能小于等于{0}个字符";

  // ---- Action points

  // On a shortage, offers the year's paid refill or shows a tip. The player then starts the command again.
  static bool CheckMyApEnough(int need);
  static cfg::ItemPrice Get重置AP值();
  static void ModifyAP(int delta);
  // Why the action points cannot be bought back now: once a year. Both offers of the refill ask it.
  static Refusal ResetApRefusal();
  // The paid refill; false when the price could not be taken. Its callers keep it to once a year and record the year.
  static bool ResetAP();

  // ---- The registry

  static bool IsFavorite(RoleId roleId);
  // True when the person is a favourite afterwards.
  static bool ToggleFavorite(RoleId roleId);
  static void MarkEventParticipated(std::span<const RoleId> roleIds);
  // Deletes the person and every tie that others hold to them. Death does not do this.
  static void RemoveRole(RoleId roleId);

  // ---- Six arts

  static void ModifyAttrVal(RoleId roleId, cfg::AttrType attrType, int val);
  // True when the experience made at least one base point.
  static bool AddAttrExp(RoleId roleId, cfg::AttrType attrType, int delta);

  // ---- Traits

  // Either id may be 0 for none. True only when the new trait was added; the removal stands regardless.
  static bool ModifyTrait(RoleId roleId, int removeTraitId, int addTraitId);
  // Drops the held traits of the new one's series, or refuses when one of them outranks it.
  static bool TryPrepareSeriesForAdd(RoleBasic& role, const cfg::Trait& traitConfig, bool& hasChanged);
  // Between these, TraitChange events are held back and merged into one. Pair them with a scope guard.
  static void BeginSuppressTraitChange();
  static void EndSuppressTraitChange(bool publishIfPending);

  // ---- Partners

  // Why that slot cannot be unlocked now, its price aside. A slot already open is no refusal: unlocking it again
  // does nothing.
  static Refusal ConcubineSlotUnlockRefusal(const RoleBasic& role, int slotIndex);
  static bool TryUnlockConcubineSlot(RoleId roleId, int slotIndex);

  // ---- Social bonds. Both sides are written, each with a chronicle line.

  static void BindFriend(RoleId roleIdA, RoleId roleIdB);
  static void BindEnemy(RoleId roleIdA, RoleId roleIdB);
  static void BindSecretLover(RoleId roleIdA, RoleId roleIdB);
  static bool BindChildhoodFriend(RoleId roleIdA, RoleId roleIdB);
  static void BindJinLan(RoleId roleIdA, RoleId roleIdB);
  static void UnbindFriend(RoleId roleIdA, RoleId roleIdB);
  static void UnbindEnemy(RoleId roleIdA, RoleId roleIdB);
  static void UnbindSecretLover(RoleId roleIdA, RoleId roleIdB);
  static void UnbindChildhoodFriend(RoleId roleIdA, RoleId roleIdB);
  static void UnbindJinLan(RoleId roleIdA, RoleId roleIdB);
  static bool IsEnemy(RoleId roleIdA, RoleId roleIdB);
  static bool IsSecretLover(RoleId roleIdA, RoleId roleIdB);
  static bool IsChildhoodFriend(RoleId roleIdA, RoleId roleIdB);
  static bool IsJinLan(RoleId roleIdA, RoleId roleIdB);
  static bool IsChildhoodFriendAgeEligible(const RoleBasic* role);

  // ---- Parentage and adoption

  struct AdoptiveParents {
    RoleId fatherId = 0;
    RoleId motherId = 0;
  };

  static bool AcknowledgeKinship(RoleId childId, RoleId fatherId, RoleId motherId, msg::GenealogyLegitimacy legitimacy);
  // Nothing for a missing or dead adopter.
  static std::optional<AdoptiveParents> TryResolveAdoptiveParents(const RoleBasic* adopter);
  static bool AdoptChild(RoleId childId, RoleId fatherId, RoleId motherId, bool enterGenealogy,
                         msg::GenealogyLegitimacy legitimacy, RoleId chronicleAdopterId);
  static bool AdoptChildByAdopter(RoleId childId, RoleId adopterId);
  static bool IsSiblingMarriageForbidden(const RoleBasic* a, const RoleBasic* b);

  // ---- Favour toward the player's family. A source is a row of TbRoleFavor.

  static void ApplyFavorModifier(RoleId roleId, int sourceId);
  static void ModifyBaseFavor(RoleId roleId, int delta);

  // ---- Flags

  using ConfigureFlag = std::function<void(msg::RoleFlagEntry&)>;

  // Starts the flag afresh, displacing the others of its ladder. `configure` fills the new entry's values.
  static void ApplyRoleFlag(RoleId roleId, int flagId, const ConfigureFlag& configure = {});
  static void RemoveRoleFlag(RoleId roleId, int flagId);
  // Each is true when the rank changed. Rank 0 is off the ladder.
  static bool UpgradeRoleFlagLadder(RoleId roleId, int ladderGroup);
  static bool DowngradeRoleFlagLadder(RoleId roleId, int ladderGroup);
  static bool SetRoleFlagLadderRank(RoleId roleId, int ladderGroup, int rank);

  // ---- Childhood betrothal: a flag on each child that names the other.

  static bool HasChildhoodBetrothal(RoleId roleId);
  static RoleId GetChildhoodBetrothalPartnerId(RoleId roleId);
  static bool BindChildhoodBetrothal(RoleId roleIdA, RoleId roleIdB);
  static void ClearChildhoodBetrothal(RoleId roleId);

  // ---- Appearance

  static void ModifyAvatar(RoleId roleId, msg::RoleAvatar avatar);

  // ---- Family ceremonies

  static bool ConceptionBless(RoleId id, bool isYuanbaoBless);
  static cfg::AttrType RollBirthDaSanAttr();
  static Refusal EnhanceBirthDaSanRefusal();
  static bool TryEnhanceBirthDaSan();
  // Why the babies can have no more rites this year.
  static Refusal BirthDaSanRefusal(std::span<const RoleId> babyRoleIds);
  // One rite, shared by twins; None when the babies have had their rites.
  static cfg::AttrType ExecuteBirthDaSan(std::span<const RoleId> babyRoleIds, cfg::AttrType attrType, bool playSfx);
  // Why none of these can be given a lock: each has one. The caller asks it before it takes the price.
  static Refusal LongevityLockRefusal(std::span<const RoleId> babyRoleIds);
  // The caller has paid, once for the whole list.
  static void GiveLongevityLock(std::span<const RoleId> babyRoleIds);
  // Whose name the player may change: a baby of the clan. The name and the age are the command's to check.
  static Refusal BabyRenameRefusal(const RoleBasic* baby);
  static bool TryRenameBaby(RoleId roleId, std::string_view newGivenName);
  // Why the child cannot take the lock: it holds it already. Ids 1 to 3 lock a row, the others a column.
  static Refusal FortunePickLockRefusal(RoleId roleId, int lockId);
  // `lockId` is a row of TbFortunePickLock.
  static void LockFortunePickLock(RoleId roleId, int lockId);
  static void RandomFortunePick(RoleId roleId, std::span<const int> pickIdList);
  static bool Funeral(RoleId roleId, int funeralLevel);

 private:
  // The name is trimmed first.
  static Refusal RenameBabyRefusal(RoleId roleId, std::string_view newGivenName);
  static void ClearSocialSeedFlagIfPointsTo(RoleBasic* role, int flagId, RoleId targetRoleId);
  static void CleanupSocialBondsForRemovedRole(RoleId removedRoleId);
  // Replaces both nominal parents, and moves the child to their family and surname. Without `enterGenealogy` the
  // child founds a book of its own.
  static bool ApplyParentChildKinship(RoleId childId, RoleId fatherId, RoleId motherId,
                                      msg::GenealogyLegitimacy legitimacy, bool preserveBiologicalParents,
                                      bool enterGenealogy);
  // The adopter's current spouse if of the expected sex, else 0.
  static RoleId TryBindSpouseAsOtherAdoptiveParent(const RoleBasic& adopter, bool expectMale);
  static void ApplyAbandonedBabyOriginTrait(RoleId childId);
};

}  // namespace qelmara
