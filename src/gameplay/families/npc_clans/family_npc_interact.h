#pragma once

#include <string>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct FamilyClanDecadence;
struct FamilyClanGrace;
struct FamilyClanHarmony;
struct FamilyClanInfiltration;
enum class FamilyBehavior;
}  // namespace cfg

// What the player's envoy works on. The numbers are those of the saved record.
enum class EnvoyStrategy { Grace = 0, Infiltration = 1 };

// The outcome of changing one of a clan's four values. True when the value moved.
struct ClanValueChange {
  int oldValue = 0;
  int newValue = 0;
  int oldTierId = 0;
  int newTierId = 0;

  explicit operator bool() const { return oldValue != newValue; }
};

// How a rival clan stands with the player and with itself, kept in its saved record.
class FamilyNpcInteract {
 public:
  explicit FamilyNpcInteract(msg::NpcFamilyInfo& proto) : proto_(proto) {}

  // Treasury slots, chronicle entries, the war and the suzerain are read and written here.
  msg::NpcFamilyInfo& Proto() { return proto_; }
  const msg::NpcFamilyInfo& Proto() const { return proto_; }

  int Grace() const;
  int Infiltration() const;
  int Decadence() const;
  int Harmony() const;
  void SetGrace(int value);
  void SetInfiltration(int value);
  ClanValueChange TryModifyGrace(int delta);
  ClanValueChange TryModifyInfiltration(int delta);
  ClanValueChange TryModifyDecadence(int delta);
  ClanValueChange TryModifyHarmony(int delta);

  // A value in no row's range counts as the first row; null only for an empty table.
  const cfg::FamilyClanGrace* GetGraceTier() const;
  const cfg::FamilyClanInfiltration* GetInfiltrationTier() const;
  const cfg::FamilyClanDecadence* GetDecadenceTier() const;
  const cfg::FamilyClanHarmony* GetHarmonyTier() const;
  std::string GraceTierStr() const;
  std::string InfiltrationTierStr() const;
  std::string DecadenceTierStr() const;
  std::string HarmonyTierStr() const;

  // Decadence and harmony drift towards their base plus the deltas of the leader's traits.
  int BaseDecadence() const;
  int BaseHarmony() const;
  int GetTargetDecadence(int traitDeltaSum) const;
  int GetTargetHarmony(int traitDeltaSum) const;
  void RerollBaseAtmosphere();
  void SyncCurrentAtmosphereToBase();

  // Each interaction may be used once a year; TryMark is false when it already was.
  bool UsedGraceBefriend() const;
  bool UsedInfiltrationProbe() const;
  bool TryMarkGraceBefriendUsed();
  bool TryMarkInfiltrationProbeUsed();
  void ClearTurnInteractUsage();

  int ProposeBonusCount() const;
  void AddProposeBonus(int count);
  bool TryConsumeProposeBonus();

  int BuildReserve() const;
  void SetBuildReserve(int reserve);
  cfg::FamilyBehavior CurrentBehavior() const;
  void SetCurrentBehavior(cfg::FamilyBehavior behavior);
  RoleId EnvoyRoleId() const;
  void SetEnvoyRoleId(RoleId roleId);
  qelmara::EnvoyStrategy EnvoyStrategy() const;
  void SetEnvoyStrategy(qelmara::EnvoyStrategy strategy);
  int TreasuryRefreshYear() const;
  void SetTreasuryRefreshYear(int turn);
  int InitialAvatarIndex() const;
  void PushChronicleEntry(const msg::FamilyChronicleEntry& entry);

  // Forgets the clan's dealings with the player. Treasury, schemes, war and suzerain stay.
  void ClearInteractState();

 private:
  void SetDecadence(int value);
  void SetHarmony(int value);
  void SetBaseDecadence(int value);
  void SetBaseHarmony(int value);
  static int ClampGrace(int value);
  static int ClampInfiltration(int value);
  static int ClampDecadence(int value);
  static int ClampHarmony(int value);
  void SetProposeBonusCount(int count);
  bool HasProposeBonus() const { return ProposeBonusCount() > 0; }
  msg::NpcFamilyInfo& proto_;
};

}  // namespace qelmara
