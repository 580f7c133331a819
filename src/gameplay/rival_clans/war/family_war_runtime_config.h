/*
 * Sets out the hooks that a war type fills in and the registry that finds its rule object by type
 * id. The base class has defaults for the casus belli requirement and the refusal, while the type
 * id and the hooks for start, victory and defeat must be written for each type. Sums, grace
 * changes and plot limits stand as constants beside their type, apart from the code that applies
 * them.
 */
#pragma once

#include <map>
#include <memory>

#include "core/refusal.h"

namespace qelmara {

class Family;
struct BattleResult;

// The rules of one war type: whether the player may declare it, and what its start, victory and defeat do.
class FamilyWarRuntimeConfig {
 public:
  // The registry holds the objects as unique_ptrs to this base, and deleting through a base
  // pointer needs a virtual destructor.
  virtual ~FamilyWarRuntimeConfig() = default;
  virtual int WarTypeId() const = 0;
  // Of the types below only the border conflict keeps this default; the others override it with
  // false.
  virtual bool RequiresCasusBelli() const { return true; }
  // Why the player may not declare it on that clan, beyond what every war asks.
  virtual Refusal DeclareRefusal(const Family& npc) const;
  virtual void OnDeclared(Family& npc) const = 0;
  // Victory and defeat are the player's.
  virtual void OnWon(Family& npc, const BattleResult& result) const = 0;
  virtual void OnLost(Family& npc, const BattleResult& result) const = 0;
};

class BorderConflictWarConfig final : public FamilyWarRuntimeConfig {
 public:
  static constexpr int DeclareGraceDelta = -50;
  static constexpr int WinGraceDelta = -30;
  static constexpr int DefeatCopper = 30000;
  // An upper limit: a border with 4 plots open to seizure yields at most 4, one with 10 at most 6.
  static constexpr int MaxSeizePlots = 6;

  int WarTypeId() const override;
  Refusal DeclareRefusal(const Family& npc) const override;
  void OnDeclared(Family& npc) const override;
  void OnWon(Family& npc, const BattleResult& result) const override;
  void OnLost(Family& npc, const BattleResult& result) const override;
};

class VassalWarConfig final : public FamilyWarRuntimeConfig {
 public:
  static constexpr int DeclareGraceDelta = -50;
  static constexpr int WinGraceDelta = -30;
  static constexpr int DefeatCopper = 30000;

  int WarTypeId() const override;
  bool RequiresCasusBelli() const override { return false; }
  Refusal DeclareRefusal(const Family& npc) const override;
  void OnDeclared(Family& npc) const override;
  void OnWon(Family& npc, const BattleResult& result) const override;
  void OnLost(Family& npc, const BattleResult& result) const override;
};

class OuterFactionRebellionWarConfig final : public FamilyWarRuntimeConfig {
 public:
  static constexpr int DefeatCopper = 1000;

  int WarTypeId() const override;
  bool RequiresCasusBelli() const override { return false; }
  Refusal DeclareRefusal(const Family& npc) const override;
  // Starting this war costs no grace, and DeclareRefusal keeps the player from choosing it.
  void OnDeclared(Family&) const override {}
  void OnWon(Family& npc, const BattleResult& result) const override;
  void OnLost(Family& npc, const BattleResult& result) const override;
};

class NeighborInvasionWarConfig final : public FamilyWarRuntimeConfig {
 public:
  static constexpr int DeclareGraceDelta = 0;
  static constexpr int WinGraceDelta = 0;
  // Paid to the player, unlike the DefeatCopper of the other types; a defeat in this war costs
  // land instead.
  static constexpr int WinCopper = 30000;
  static constexpr int MaxCedePlots = 1;

  int WarTypeId() const override;
  bool RequiresCasusBelli() const override { return false; }
  Refusal DeclareRefusal(const Family& npc) const override;
  void OnDeclared(Family&) const override {}
  void OnWon(Family& npc, const BattleResult& result) const override;
  void OnLost(Family& npc, const BattleResult& result) const override;
};

// One rule object for each war type, made on first use.
class FamilyWarRuntimeConfigRegistry {
 public:
  static const FamilyWarRuntimeConfig* Get(int warTypeId);

 private:
  static std::map<int, std::unique_ptr<FamilyWarRuntimeConfig>>& Map();
};

}  // namespace qelmara
