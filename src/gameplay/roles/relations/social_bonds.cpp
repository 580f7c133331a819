/*
 * Makes, ends and answers for five kinds of mutual bond between two people. Each kind is a row of
 * pointers to RoleBasic methods, so one Bind and one Unbind serve them all: they check the pair,
 * write both people's lists and then tell the chronicle. The public methods add the rules of a
 * kind, such as friendship ending enmity. When a person is removed, a separate pass over everyone
 * takes their id out of the lists and out of two flags.
 */
#include <utility>

#include "config/enums/role_chronicle_type.h"
#include "core/global_defines.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// The variants of a bond's chronicle line.
constexpr int kFormed = 0;
constexpr int kEnded = 1;

// One kind of bond: how a person lists it, and how the chronicle tells of it.
struct Bond {
  // Const, so that asking does not note the record as reached for writing. The two below write one
  // person's list only, and the caller must do the other's.
  bool (RoleBasic::*holds)(RoleId) const;
  void (RoleBasic::*add)(RoleId);
  void (RoleBasic::*remove)(RoleId);
  cfg::RoleChronicleType chronicleType;
};

// A new kind needs a row here and a place in the loop of CleanupSocialBondsForRemovedRole, or
// removed people stay in its lists.
constexpr Bond kFriend{&RoleBasic::IsFriend, &RoleBasic::AddFriend, &RoleBasic::RemoveFriend,
                       cfg::RoleChronicleType::好友};
constexpr Bond kEnemy{&RoleBasic::IsEnemy, &RoleBasic::AddEnemy, &RoleBasic::RemoveEnemy, cfg::RoleChronicleType::仇敌};
constexpr Bond kSecretLover{&RoleBasic::IsSecretLover, &RoleBasic::AddSecretLover, &RoleBasic::RemoveSecretLover,
                            cfg::RoleChronicleType::暗侣};
constexpr Bond kChildhoodFriend{&RoleBasic::IsChildhoodFriend, &RoleBasic::AddChildhoodFriend,
                                &RoleBasic::RemoveChildhoodFriend, cfg::RoleChronicleType::发小};
constexpr Bond kJinLan{&RoleBasic::IsJinLan, &RoleBasic::AddJinLan, &RoleBasic::RemoveJinLan,
                       cfg::RoleChronicleType::金兰};

RoleBasic* Find(RoleId id) { return RoleManager::Instance().GetRole(id); }

// Bind and Unbind use what Find returns without a null test of their own, so they must ask this
// first.
bool ArePair(RoleId idA, RoleId idB) { return idA != idB && Find(idA) != nullptr && Find(idB) != nullptr; }

// ArePair comes first because it proves both people non-null before their sex is read.
bool AreManAndWoman(RoleId idA, RoleId idB) { return ArePair(idA, idB) && Find(idA)->isMale() != Find(idB)->isMale(); }

// Only A's list is asked.
bool Holds(const Bond& bond, RoleId idA, RoleId idB) {
  const RoleBasic* a = Find(idA);
  return a != nullptr && (a->*bond.holds)(idB);
}

bool Bind(const Bond& bond, RoleId idA, RoleId idB) {
  // A pair already bound gives false and gets no second chronicle line. A's list speaks for both,
  // which holds while every change writes both sides, as here.
  if (!ArePair(idA, idB) || Holds(bond, idA, idB)) return false;
  (Find(idA)->*bond.add)(idB);
  (Find(idB)->*bond.add)(idA);
  RoleChronicleService::PushRelationBidirectional(idA, idB, bond.chronicleType, kFormed);
  return true;
}

void Unbind(const Bond& bond, RoleId idA, RoleId idB) {
  // BindFriend calls this for pairs who may never have been enemies; without the Holds test the
  // chronicle would tell of the end of a bond that never was.
  if (!ArePair(idA, idB) || !Holds(bond, idA, idB)) return;
  (Find(idA)->*bond.remove)(idB);
  (Find(idB)->*bond.remove)(idA);
  RoleChronicleService::PushRelationBidirectional(idA, idB, bond.chronicleType, kEnded);
}

}  // namespace

void RoleProtocol::BindFriend(RoleId roleIdA, RoleId roleIdB) {
  // Ending enmity first keeps the pair from being friends and enemies at once, and puts its end in
  // the chronicle before the new friendship.
  UnbindEnemy(roleIdA, roleIdB);
  Bind(kFriend, roleIdA, roleIdB);
}

void RoleProtocol::BindEnemy(RoleId roleIdA, RoleId roleIdB) {
  UnbindFriend(roleIdA, roleIdB);
  Bind(kEnemy, roleIdA, roleIdB);
}

void RoleProtocol::BindSecretLover(RoleId roleIdA, RoleId roleIdB) {
  if (AreManAndWoman(roleIdA, roleIdB)) Bind(kSecretLover, roleIdA, roleIdB);
}

bool RoleProtocol::BindChildhoodFriend(RoleId roleIdA, RoleId roleIdB) {
  // Bind stands last, so a failed rule writes nothing. True means that this call formed the bond;
  // a pair already bound gives false.
  return AreManAndWoman(roleIdA, roleIdB) && IsChildhoodFriendAgeEligible(Find(roleIdA)) &&
         IsChildhoodFriendAgeEligible(Find(roleIdB)) && Bind(kChildhoodFriend, roleIdA, roleIdB);
}

void RoleProtocol::BindJinLan(RoleId roleIdA, RoleId roleIdB) { Bind(kJinLan, roleIdA, roleIdB); }

void RoleProtocol::UnbindFriend(RoleId roleIdA, RoleId roleIdB) { Unbind(kFriend, roleIdA, roleIdB); }
void RoleProtocol::UnbindEnemy(RoleId roleIdA, RoleId roleIdB) { Unbind(kEnemy, roleIdA, roleIdB); }
void RoleProtocol::UnbindSecretLover(RoleId roleIdA, RoleId roleIdB) { Unbind(kSecretLover, roleIdA, roleIdB); }
void RoleProtocol::UnbindChildhoodFriend(RoleId roleIdA, RoleId roleIdB) { Unbind(kChildhoodFriend, roleIdA, roleIdB); }
void RoleProtocol::UnbindJinLan(RoleId roleIdA, RoleId roleIdB) { Unbind(kJinLan, roleIdA, roleIdB); }

// An unknown A gives false. B is not looked up, so an id still in A's list counts even if nobody
// bears it.
bool RoleProtocol::IsEnemy(RoleId roleIdA, RoleId roleIdB) { return Holds(kEnemy, roleIdA, roleIdB); }
bool RoleProtocol::IsSecretLover(RoleId roleIdA, RoleId roleIdB) { return Holds(kSecretLover, roleIdA, roleIdB); }
bool RoleProtocol::IsChildhoodFriend(RoleId roleIdA, RoleId roleIdB) {
  return Holds(kChildhoodFriend, roleIdA, roleIdB);
}
bool RoleProtocol::IsJinLan(RoleId roleIdA, RoleId roleIdB) { return Holds(kJinLan, roleIdA, roleIdB); }

bool RoleProtocol::IsChildhoodFriendAgeEligible(const RoleBasic* role) {
  // Both age limits are within the range. The null test must stay first.
  return role != nullptr && !role->isDead() && role->yearAge() >= GlobalDefines::NPC_CHILDHOOD_FRIEND_MIN_AGE &&
         role->yearAge() <= GlobalDefines::NPC_CHILDHOOD_FRIEND_MAX_AGE;
}

void RoleProtocol::ClearSocialSeedFlagIfPointsTo(RoleBasic* role, int flagId, RoleId targetRoleId) {
  const msg::RoleFlagEntry* flag = RoleManager::Instance().roleFlagComponent().GetActiveFlag(role, flagId);
  // A flag that names somebody else stays, since the removal of this person does not concern it.
  if (flag != nullptr && RoleFlagValueExtensions::GetI64(flag, RoleFlagKeys::PartnerRoleId) == targetRoleId) {
    RemoveRoleFlag(role->id(), flagId);
  }
}

// Takes the id out of the holders' lists directly rather than through Unbind, so no chronicle line
// tells of these bonds ending.
void RoleProtocol::CleanupSocialBondsForRemovedRole(RoleId removedRoleId) {
  RoleManager& roles = RoleManager::Instance();
  // A record left in its block is as it was when packed, before a newer person was in the world: a foundling whom no
  // household took in is removed at once, and reading every block of the dead for him cost seconds in a grown world.
  const bool skipPacked = roles.IsNewerThanPackedRecords(removedRoleId);
  for (RoleBasic* role : roles.GetRoleList()) {
    // heldRecord looks without unpacking. The questions below would unpack the record and note a
    // read, so this test must come before them.
    if (skipPacked && role->heldRecord() == nullptr) continue;
    // Only a holder is reached for writing, so that a save packs again none of the dead who held no such bond.
    for (const Bond& bond : {kFriend, kEnemy, kSecretLover, kChildhoodFriend, kJinLan}) {
      if ((std::as_const(*role).*bond.holds)(removedRoleId)) (role->*bond.remove)(removedRoleId);
    }
    ClearSocialSeedFlagIfPointsTo(role, GlobalDefines::角色Flag_情谊机缘, removedRoleId);
    ClearSocialSeedFlagIfPointsTo(role, GlobalDefines::角色Flag_嫌隙机缘, removedRoleId);
  }
}

}  // namespace qelmara
