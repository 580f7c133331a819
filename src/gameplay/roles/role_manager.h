#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/roles/records/role_registry.h"
#include "gameplay/roles/records/sealed_dead_cache.h"
#include "gameplay/roles/role_types.h"
#include "messages/fwd.h"

namespace qelmara {

class RoleAgeComponent;
class RoleAvatarComponent;
class RoleBirthComponent;
class RoleConceptionComponent;
class RoleCrownGiftComponent;
class RoleDeathComponent;
class RoleFavorComponent;
class RoleFlagComponent;
class RoleFortunePickComponent;
class RoleHealthComponent;
class RoleInteractionComponent;
class RoleTemperamentComponent;

// Everyone in the world, living and dead, with the player's action points and favourites. Runs the yearly role pass.
class RoleManager : public Singleton<RoleManager>, public ISave, public IGameInit, public IGameTurn {
 public:
  RoleManager();
  ~RoleManager();

  // ---- People. Every list is in the order of registration.

  RoleBasic* GetRole(RoleId id) const { return registry_.Find(id); }
  // Null for the dead as well as for the unknown.
  RoleBasic* GetAliveRole(RoleId id) const;
  RoleBasic* GetMyRole() const;
  RoleBasic* mainRole() const { return GetMyRole(); }

  // Live views: copy one before walking it with anything that can add, kill or move a person.
  const RoleList& GetRoleList() const { return registry_.everyone(); }
  const RoleList& GetAliveRoles() const { return registry_.living(); }
  const RoleList& GetRolesOfFamily(FamilyId familyId) const { return registry_.OfFamily(familyId); }
  const RoleList& GetAliveRolesOfFamily(FamilyId familyId) const { return registry_.LivingOfFamily(familyId); }
  // The family's dead whose funeral is not held, a few among all its dead; kept for one family at a time.
  const RoleList& GetUnburiedRolesOfFamily(FamilyId familyId) { return registry_.UnburiedOfFamily(familyId); }
  // A snapshot of the living, safe to walk while people are born and die.
  RoleList CollectAllAliveRoles() const { return registry_.living(); }
  // The dead whose flags or favour may still run out in some year: the yearly expiry walks them beside the living.
  const RoleList& GetDeadWithTimedState() const { return registry_.watchedDead(); }
  // For whatever gives a flag or a favour modifier: a dead person who gets a timed one is walked again.
  void WatchTimedStateOf(RoleBasic& role) { registry_.WatchIfDead(role); }
  int CountAliveRoles() const { return static_cast<int>(registry_.CountLiving()); }
  // Changes with every death, removal and load.
  std::uint64_t deathEpoch() const { return registry_.deathEpoch(); }
  // Whether a person came into the world after the records left in their blocks were packed, so that none of them can
  // name him.
  bool IsNewerThanPackedRecords(RoleId id) const { return id > lastIdWhenPacked_; }

  // Ids are positive, and skip the ones that are taken; only a counter damaged in a slot can be below 0 or reach one.
  int GetNextId() {
    nextId_ = std::max(nextId_, 0);
    do ++nextId_;
    while (GetRole(nextId_) != nullptr);
    return nextId_;
  }
  // Never null: an id that is taken gives the person who has it. Follow with SetFamily to enter a family's list.
  RoleBasic* AddRole(msg::RoleInfo info);
  // Drops the entry only; RoleProtocol::RemoveRole also cuts the ties.
  void RemoveRole(RoleId id) { registry_.Remove(id); }

  bool IsEventParticipatedThisTurn(const RoleBasic* role) const;
  bool IsEventParticipatedThisTurn(RoleId id) const { return IsEventParticipatedThisTurn(GetRole(id)); }

  // ---- Action points. Nothing here publishes; see RoleProtocol.

  int ap() const { return ap_; }
  int GetMaxAP() const;
  bool IsApEnough(int need) const { return ap_ >= need; }
  void ModifyAP(int delta);
  void ResetAP() { ap_ = GetMaxAP(); }
  int resetApTurnIndex() const { return resetApTurnIndex_; }
  void SetResetApTurnIndex(int turn) { resetApTurnIndex_ = turn; }

  // ---- The player's picks

  bool IsFavorite(RoleId id) const;
  bool AddFavorite(RoleId id);
  bool RemoveFavorite(RoleId id);
  RoleId familyWorkSelectedRoleId() const { return familyWorkSelectedRoleId_; }
  void SetFamilyWorkSelectedRoleId(RoleId id) { familyWorkSelectedRoleId_ = id; }
  int familyWorkSelectedJobId() const { return familyWorkSelectedJobId_; }
  void SetFamilyWorkSelectedJobId(int id) { familyWorkSelectedJobId_ = id; }

  // ---- Components

  RoleAvatarComponent& roleAvatarComponent() const { return *avatar_; }
  RoleDeathComponent& roleDeathComponent() const { return *death_; }
  RoleFavorComponent& roleFavorComponent() const { return *favor_; }
  RoleFlagComponent& roleFlagComponent() const { return *flag_; }
  RoleInteractionComponent& roleInteractionComponent() const { return *interaction_; }

  // ---- Hooks

  void GameInit() override;
  void GameTurnEnd() override {}
  void GameTurnStart() override;

  // Moves the records out of the root. Throws when two of them share an id.
  void Load(msg::GameMainData& data) override;
  // Writes a copy of every record.
  void Save(msg::GameMainData& data) override;
  // Lends the live records to the root, but for those that later save steps may change (`copyIds`, and anyone in
  // social training or at home rest). ReclaimLentRecords must follow before the root is cleared, copied over or
  // destroyed, whether or not the write succeeds.
  void SaveForSynchronousWrite(msg::GameMainData& data, const std::unordered_set<RoleId>& copyIds);
  // Takes the lent records back and leaves the root's role list empty.
  void ReclaimLentRecords(msg::GameMainData& data);

 private:
  // Makes the components afresh. The constructor does so too, so they are never missing.
  void Init();

  void SaveRoleData(msg::GameMainData& data, const std::unordered_set<RoleId>* copyIds);
  std::vector<std::unique_ptr<RoleBasic>> TakeRolesInRegistryOrder(msg::RoleModule& module);
  void RefillApIfLeaderLives();
  void LetGoOfDeadWithNothingTimed();

  RoleRegistry registry_;
  SealedDeadCache sealedDead_;
  int nextId_ = 0;               // The last id handed out.
  RoleId lastIdWhenPacked_ = 0;  // The last id in the world at the last save or load.
  int ap_ = 0;
  int resetApTurnIndex_ = 0;  // The turn of the last paid refill.
  std::vector<RoleId> favoriteRoleIdList_;
  RoleId familyWorkSelectedRoleId_ = 0;
  int familyWorkSelectedJobId_ = 0;

  std::unique_ptr<RoleAvatarComponent> avatar_;
  std::unique_ptr<RoleConceptionComponent> conception_;
  std::unique_ptr<RoleBirthComponent> birth_;
  std::unique_ptr<RoleAgeComponent> age_;
  std::unique_ptr<RoleFortunePickComponent> fortunePick_;
  std::unique_ptr<RoleCrownGiftComponent> crownGift_;
  std::unique_ptr<RoleDeathComponent> death_;
  std::unique_ptr<RoleHealthComponent> health_;
  std::unique_ptr<RoleFavorComponent> favor_;
  std::unique_ptr<RoleFlagComponent> flag_;
  std::unique_ptr<RoleInteractionComponent> interaction_;
  std::unique_ptr<RoleTemperamentComponent> temperament_;
};

}  // namespace qelmara
