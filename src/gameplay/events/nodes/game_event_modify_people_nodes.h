/*
 * Node types that an event graph runs to change people. Settings enter a node through ReadFields,
 * Execute applies the change, and GetModifyText gives its wording; a node that overrides only some
 * of these takes the rest from GameEventModifyBase. Execute and GetModifyText are const, so
 * neither can assign to the plain fields declared here. Five of the relation nodes share one base
 * and supply only the parts that differ. The preview collector reads the change list of the arts
 * node directly, so that field has to stay public.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "messages/role.h"

// The effects on people: relations, kinship, marriage, children, death, standing, flags, arts, traits and family.
namespace qelmara {

// Only pointers and references to RoleBasic appear below, so a forward declaration is enough; a
// source file that looks inside a person has to include the role header itself.
class RoleBasic;

// The six aliases that follow name this same type and not new ones, so the compiler accepts one in
// place of another, and functions cannot be overloaded on them.
enum class GameEventRelationOp { Bind = 0, Unbind = 1 };
using GameEventFriendRelationOp = GameEventRelationOp;
using GameEventEnemyRelationOp = GameEventRelationOp;
using GameEventChildhoodFriendRelationOp = GameEventRelationOp;
using GameEventJinLanRelationOp = GameEventRelationOp;
using GameEventSecretLoverRelationOp = GameEventRelationOp;
using GameEventChildhoodBetrothalOp = GameEventRelationOp;

// A relation between two people, made or ended.
class GameEventModifyRelationPairNodeBase : public GameEventModifyBase {
 public:
  GameEventModifyRelationPairNodeBase();
  void ReadFields(GameEventNodeFields& fields) override;
  // The five pair nodes do not override this or GetModifyText: the run is written once in the
  // base, and the protected virtual members supply the tag, the wording and the bind or unbind
  // call.
  void Execute() const override;
  std::string GetModifyText() const override;

  GameEventRelationOp op = GameEventRelationOp::Bind;

 protected:
  virtual const char* Tag() const = 0;
  // The overrides below return string literals, which live as long as the program, so nobody frees
  // them. Each literal starts with a space, which parts it from the text put in front.
  virtual const char* BindSuffix() const = 0;
  virtual const char* UnbindSuffix() const = 0;
  // Bind and Unbind take ids, while RefusesSilently takes the persons themselves, so both people
  // must have been found before that check can be made.
  virtual void Bind(RoleId a, RoleId b) const = 0;
  virtual void Unbind(RoleId a, RoleId b) const = 0;
  // The secret lover refuses a same-sex bind before the call.
  virtual bool RefusesSilently(const RoleBasic&, const RoleBasic&) const { return false; }
  // The people come back through the reference parameters, so the bool has to be checked before
  // either pointer is used.
  bool ResolvePair(RoleBasic*& a, RoleBasic*& b, bool log) const;
};

class GameEventModifyFriendRelationNode : public GameEventModifyRelationPairNodeBase {
 protected:
  const char* Tag() const override { return "ModifyFriendRelation"; }
  const char* BindSuffix() const override { return " 结为朋友"; }
  const char* UnbindSuffix() const override { return " 绝交，解除好友关系"; }
  void Bind(RoleId a, RoleId b) const override;
  void Unbind(RoleId a, RoleId b) const override;
};

class GameEventModifyEnemyRelationNode : public GameEventModifyRelationPairNodeBase {
 protected:
  const char* Tag() const override { return "ModifyEnemyRelation"; }
  const char* BindSuffix() const override { return " 结为仇敌"; }
  const char* UnbindSuffix() const override { return " 和解，解除仇敌关系"; }
  void Bind(RoleId a, RoleId b) const override;
  void Unbind(RoleId a, RoleId b) const override;
};

class GameEventModifyChildhoodFriendRelationNode : public GameEventModifyRelationPairNodeBase {
 protected:
  const char* Tag() const override { return "ModifyChildhoodFriendRelation"; }
  const char* BindSuffix() const override { return " 结为发小"; }
  const char* UnbindSuffix() const override { return " 断绝发小情谊"; }
  void Bind(RoleId a, RoleId b) const override;
  void Unbind(RoleId a, RoleId b) const override;
};

class GameEventModifyJinLanRelationNode : public GameEventModifyRelationPairNodeBase {
 protected:
  const char* Tag() const override { return "ModifyJinLanRelation"; }
  const char* BindSuffix() const override { return " 义结金兰"; }
  const char* UnbindSuffix() const override { return " 解除金兰之谊"; }
  void Bind(RoleId a, RoleId b) const override;
  void Unbind(RoleId a, RoleId b) const override;
};

class GameEventModifySecretLoverRelationNode : public GameEventModifyRelationPairNodeBase {
 protected:
  const char* Tag() const override { return "ModifySecretLoverRelation"; }
  const char* BindSuffix() const override { return " 结为暗侣"; }
  const char* UnbindSuffix() const override { return " 断绝暗侣关系"; }
  void Bind(RoleId a, RoleId b) const override;
  void Unbind(RoleId a, RoleId b) const override;
  // The only override of this hook among the pair nodes; the other four keep the base answer,
  // false.
  bool RefusesSilently(const RoleBasic& a, const RoleBasic& b) const override;
};

// Stands outside the shared pair base and so carries its own op and ResolvePair. A change to the
// run of the pair base does not reach this node.
class GameEventModifyChildhoodBetrothalNode : public GameEventModifyBase {
 public:
  GameEventModifyChildhoodBetrothalNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  GameEventRelationOp op = GameEventRelationOp::Bind;

 private:
  bool ResolvePair(RoleBasic*& a, RoleBasic*& b, bool log) const;
};

class GameEventModifyAcknowledgeKinshipNode : public GameEventModifyBase {
 public:
  GameEventModifyAcknowledgeKinshipNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  // Holds legitimate until ReadFields or other code sets something else.
  msg::GenealogyLegitimacy legitimacy = msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE;
};

// Like the marriage, concubine, conception and death nodes, this one declares no fields and leaves
// ReadFields to the base, so the people it acts on have to come from inherited state such as its
// ports.
class GameEventModifyAdoptChildNode : public GameEventModifyBase {
 public:
  GameEventModifyAdoptChildNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

class GameEventModifyMarryNode : public GameEventModifyBase {
 public:
  GameEventModifyMarryNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

// Opens the marriage screen once the event screens have closed.
class GameEventModifyOpenMarryUINode : public GameEventModifyBase {
 public:
  GameEventModifyOpenMarryUINode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  // A fixed text that looks at no port or field, so it reads the same for either value of
  // isUxorilocal.
  std::string GetModifyText() const override { return "将举办婚礼"; }

  bool isUxorilocal = false;
};

// Takes a person into a master's household once the event screens have closed.
class GameEventModifyTakeConcubineNode : public GameEventModifyBase {
 public:
  GameEventModifyTakeConcubineNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

class GameEventModifyConceptionNode : public GameEventModifyBase {
 public:
  GameEventModifyConceptionNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

// The people die once the event screens have closed.
class GameEventModifyRoleDeathNode : public GameEventModifyBase {
 public:
  GameEventModifyRoleDeathNode();
  void Execute() const override;
  std::string GetModifyText() const override;
};

class GameEventModifyRoleFavorNode : public GameEventModifyBase {
 public:
  GameEventModifyRoleFavorNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  int favorId = 0;
};

enum class GameEventRoleFlagOp { Add = 0, Remove = 1 };

// Declares no GetModifyText, so the wording of the base applies, unlike in the ladder node below.
class GameEventModifyRoleFlagNode : public GameEventModifyBase {
 public:
  GameEventModifyRoleFlagNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;

  GameEventRoleFlagOp op = GameEventRoleFlagOp::Add;
  int flagId = 0;
};

enum class GameEventRoleFlagLadderOp { Upgrade = 0, Downgrade = 1, SetRank = 2 };

class GameEventModifyRoleFlagLadderNode : public GameEventModifyBase {
 public:
  GameEventModifyRoleFlagLadderNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  GameEventRoleFlagLadderOp op = GameEventRoleFlagLadderOp::Upgrade;
  int ladderGroup = 0;
  int targetRank = 0;
};

// Changes arts of the people wired, or of the option's participants when none are.
class GameEventModifySixArtsNode : public GameEventModifyBase {
 public:
  GameEventModifySixArtsNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  // One node may hold several changes. The preview collector goes through this list too, where it
  // leaves out a change whose value is 0 or whose attr is None or All and makes a separate raw
  // entry of each other one.
  std::vector<GameEventSixArtsReq> sixArtsChanges;

 private:
  // Hands back ids and not pointers, so a caller that needs the person has to look them up.
  std::vector<RoleId> ResolveTargets() const;
};

enum class GameEventTraitOp { Add = 0, Remove = 1 };
// The numbers are not all plain percentages: Percent25 is 25, but Percent100 is 0. A bare cast to
// int would turn a sure outcome into a chance of 0, so 0 has to be mapped to 100 before the number
// is used.
enum class GameEventTraitProbability { Percent100 = 0, Percent25 = 25, Percent50 = 50, Percent75 = 75 };

class GameEventModifyTraitNode : public GameEventModifyBase {
 public:
  GameEventModifyTraitNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  // After execution, the outcome the instance keeps; before, a preview with the chance.
  std::string GetModifyText() const override;

  GameEventTraitOp op = GameEventTraitOp::Add;
  int traitId = 0;
  GameEventTraitProbability probability = GameEventTraitProbability::Percent100;

 private:
  // The result may be empty, so it must be tested before the key is used.
  std::optional<std::string> GetResultKey() const;
  int GetProbabilityPercent() const;
  // One formatter serves both texts; preview tells the forecast with its chance from the outcome
  // kept after a run.
  std::string FormatText(const std::vector<std::string>& names, bool preview) const;
};

class GameEventModifyRoleChronicleNode : public GameEventModifyBase {
 public:
  GameEventModifyRoleChronicleNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;

  int templateId = 0;
};

enum class GameEventJoinFamilyTarget { PlayerFamily = 0, NpcFamily = 1 };

class GameEventModifyJoinFamilyNode : public GameEventModifyBase {
 public:
  GameEventModifyJoinFamilyNode();
  void ReadFields(GameEventNodeFields& fields) override;
  void Execute() const override;
  std::string GetModifyText() const override;

  GameEventJoinFamilyTarget target = GameEventJoinFamilyTarget::PlayerFamily;

 private:
  // Person and clan are resolved apart. A missing person can be reported as a null pointer, a
  // missing clan as an empty optional, which keeps "no clan" distinct from every id value.
  RoleBasic* ResolveRole(bool log) const;
  std::optional<FamilyId> ResolveTarget(bool log) const;
};

// Starts the death-sentence event for role2 once the screens have closed, unless role1 bears the serious-crime flag.
class GameEventModifySuddenIfNoSeriousCrimeFlagNode : public GameEventModifyBase {
 public:
  // Both ids are compile-time constants and the class reads no fields of its own, so event data
  // cannot pick another graph or flag. If either is renumbered in the data, it has to be changed
  // here as well.
  static constexpr int 无犯下重罪触发突发事件GraphId = 21033;
  static constexpr int SeriousCrimeFlagId = 56;

  GameEventModifySuddenIfNoSeriousCrimeFlagNode();
  void Execute() const override;
};

}  // namespace qelmara
