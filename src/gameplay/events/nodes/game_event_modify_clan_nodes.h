/*
 * Declares the effects an event graph can have on items, clans, wars, branches, buildings, land,
 * unlocks, guides and tips. The node classes derive from GameEventModifyBase, directly or through
 * the shared base of the NPC clan values. Settings are public fields with defaults that ReadFields
 * fills in, while targets known at run time come through ports. Execute and GetModifyText are
 * const, so running a node or asking for its text does not alter its settings.
 */
#pragma once

#include <optional>
#include <string>

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/events/nodes/game_event_modify_amount.h"

// The effects on clans, the estate and the world.
namespace qelmara {

// Static takes itemId and count from the node; Input takes both from the item value on the
// inputItem port.
enum class GameEventItemModifySource { Static = 0, Input = 1 };

// Gives or takes an item; currency may fall below zero, goods only go when enough is held.
class GameEventModifyItemNode : public GameEventModifyBase {
 public:
  GameEventModifyItemNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;
  // The item and signed count the effect would apply; false, both 0, when unresolved.
  bool TryResolveItem(int& templateId, int& count) const;

  GameEventItemModifySource source = GameEventItemModifySource::Static;
  // Used with the Static source; 0 means no item and makes the effect do nothing.
  int itemId = 0;
  // The sign gives the direction: 3 hands out three, -3 takes three, and 0 does nothing.
  int count = 0;
};

// Acts on the player's own clan, so it needs no port for a target.
class GameEventModifyMyFamilyInfluenceNode : public GameEventModifyBase {
 public:
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;
  int ResolveCount() const;

  GameEventModifyAmountTier tier = GameEventModifyAmountTier::Small;
  GameEventModifyAmountSign sign = GameEventModifyAmountSign::Increase;
};

// The four standing values of an NPC estate clan share everything but the value they change.
class GameEventModifyNpcFamilyStatNodeBase : public GameEventModifyBase {
 public:
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;
  int ResolveCount() const;

  // With both defaults left alone the effect is +5, the smallest step of the NPC clan scale.
  GameEventModifyAmountTier tier = GameEventModifyAmountTier::Small;
  GameEventModifyAmountSign sign = GameEventModifyAmountSign::Increase;

 protected:
  // The label of the value in the tip text; the change itself does not use it.
  virtual const char* Word() const = 0;
  // Makes the change with a delta that is already signed. The result decides whether a tip is
  // shown, so return false when nothing changed.
  virtual bool Apply(FamilyId familyId, int delta) const = 0;
  virtual std::optional<FamilyId> ResolveFamilyId() const;
};

class GameEventModifyNpcFamilyDecadenceNode : public GameEventModifyNpcFamilyStatNodeBase {
 public:
  GameEventModifyNpcFamilyDecadenceNode();

 protected:
  const char* Word() const override { return "奢靡"; }
  bool Apply(FamilyId familyId, int delta) const override;
};

// Falls back on the clan of a person when no clan is wired.
class GameEventModifyNpcFamilyGraceNode : public GameEventModifyNpcFamilyStatNodeBase {
 public:
  GameEventModifyNpcFamilyGraceNode();

 protected:
  const char* Word() const override { return "恩义"; }
  bool Apply(FamilyId familyId, int delta) const override;
  std::optional<FamilyId> ResolveFamilyId() const override;
};

class GameEventModifyNpcFamilyHarmonyNode : public GameEventModifyNpcFamilyStatNodeBase {
 public:
  GameEventModifyNpcFamilyHarmonyNode();

 protected:
  const char* Word() const override { return "和谐"; }
  bool Apply(FamilyId familyId, int delta) const override;
};

class GameEventModifyNpcFamilyInfiltrationNode : public GameEventModifyNpcFamilyStatNodeBase {
 public:
  GameEventModifyNpcFamilyInfiltrationNode();

 protected:
  const char* Word() const override { return "渗透"; }
  bool Apply(FamilyId familyId, int delta) const override;
};

// Starts a war by the clan on the familyId port, which must be an NPC clan that holds land.
class GameEventModifyNeighborInvasionNode : public GameEventModifyBase {
 public:
  GameEventModifyNeighborInvasionNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

// Splits the branch on the factionId port off into a clan of its own and starts that clan's war.
class GameEventModifyOuterFactionRebellionNode : public GameEventModifyBase {
 public:
  // Troops for each level of the player's clan: at level 3 the rebels get 150.
  static constexpr int TroopPerPlayerLevelId = 50;

  GameEventModifyOuterFactionRebellionNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

class GameEventModifyFamilyFactionLoyaltyNode : public GameEventModifyBase {
 public:
  GameEventModifyFamilyFactionLoyaltyNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;
  int ResolveCount() const;

  GameEventModifyAmountTier tier = GameEventModifyAmountTier::Small;
  // Starts at Decrease, unlike the other tiered nodes, so untouched fields take 10 loyalty away.
  GameEventModifyAmountSign sign = GameEventModifyAmountSign::Decrease;

 private:
  std::optional<int> ResolveFactionId() const;
};

// Finds its building by cell, whereas the destroy node below goes by unit id.
class GameEventModifyClearSurfaceBuildNode : public GameEventModifyBase {
 public:
  GameEventModifyClearSurfaceBuildNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

class GameEventModifyDestroyBuildNode : public GameEventModifyBase {
 public:
  GameEventModifyDestroyBuildNode();
  void Execute() const override;
  std::string GetModifyText() const override;

 private:
  std::optional<BuildUnitId> ResolveUnitId() const;
};

// Needs both ports; the cell is given to the clan whose id is wired.
class GameEventModifyTransferLandToNpcNode : public GameEventModifyBase {
 public:
  GameEventModifyTransferLandToNpcNode();
  void Execute() const override;
  std::string GetModifyText() const override;

 private:
  std::optional<FamilyId> ResolveFamilyId() const;
};

class GameEventModifyFeatureUnlockNode : public GameEventModifyBase {
 public:
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  int featureId = 0;
};

// Works without tips, and so has no text of its own.
class GameEventModifyStartGuideNode : public GameEventModifyBase {
 public:
  GameEventModifyStartGuideNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;

  int guideId = 0;
};

class GameEventShowTipsNode : public GameEventModifyBase {
 public:
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  // Serves as both the tip and the effect's text, with nothing added.
  std::string content;
};

}  // namespace qelmara
