#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/age_type.h"
#include "config/enums/build_type.h"
#include "config/enums/gender_type.h"
#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "gameplay/buildings/build_list_query.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/families/queries/family_list_query.h"
#include "gameplay/families/queries/family_relation_query.h"
#include "gameplay/items/queries/item_list_query.h"
#include "gameplay/map/location_list_query.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/relations/role_relation_query.h"

// The nodes that find people, clans, buildings, items and places in the live game. Every read searches again.
namespace qelmara {

enum class PickStrategy { Random = 0, First = 1 };

enum class GameEventTriState { Any = 0, True = 1, False = 2 };

class GameEventTriStateExt {
 public:
  static std::optional<bool> ToNullableBool(GameEventTriState state);
};

// The person filters that the two role queries share.
struct GameEventRoleFilters {
  GameEventTriState adult = GameEventTriState::Any;
  cfg::AgeType ageType = cfg::AgeType::None;
  // Still -1 until the former age filter has been carried over.
  RoleAgeGroups ageGroups = RoleAgeGroupsUtils::Legacy;
  GameEventTriState male{}, married{}, official{}, leader{}, leaderChild{}, mainHouse{}, estateFamily{}, inheritTrait{},
      hasEnemy{}, hasFriend{}, hasSecretLover{}, hasChildhoodFriend{}, hasJinLan{}, hasChild{};
  // A story set at home does not take one who is away from it for the year.
  GameEventTriState away{};
  // Nor one resting at home, ill or wounded, where the story has him up and doing.
  GameEventTriState resting{};
  // One whom the year's news warns is in the last year of the lifespan.
  GameEventTriState spanEnding{};
  // Only one who may still take each of these pills (item ids), where the story offers them to him.
  std::vector<int> pillsLeft;
  // Only one who has already taken each of these pills, such as one whom only the last of them can still help.
  std::vector<int> pillsTaken;
  // Only one who bears none of these role flags, such as one that a story of its kind left this year.
  std::vector<int> withoutFlags;
  // Nor one with any of these traits, such as a woman with child where the story has her row a boat.
  std::vector<int> withoutTraits;

  void Read(GameEventNodeFields& fields);
  void MigrateLegacyAgeFilter();
  // Every filter but the family and the exclusions.
  RoleListQueryParam ToParam() const;
};

class GameEventRoleQueryNode : public GameEventNodeBase {
 public:
  GameEventRoleQueryNode();
  void Init() override;
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  bool onlyMyFamily = true;
  GameEventRoleFilters filters;
  PickStrategy pick = PickStrategy::Random;

 private:
  RoleListQueryParam BuildParam() const;
  void MigrateLegacyAgeFilter() { filters.MigrateLegacyAgeFilter(); }
};

class GameEventRelatedRoleQueryNode : public GameEventNodeBase {
 public:
  GameEventRelatedRoleQueryNode();
  void Init() override;
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  RelatedRoleKind relationKinds = RelatedRoleKind::孩子;
  GameEventRoleFilters filters;
  PickStrategy pick = PickStrategy::Random;

 private:
  RoleListQueryParam BuildParam() const;
  void MigrateLegacyAgeFilter() { filters.MigrateLegacyAgeFilter(); }
};

enum class GameEventFamilyQueryScope { NpcEstateOnly = 0, EstateIncludingPlayer = 1, PlayerOnly = 2, FromRoleId = 3 };

class GameEventFamilyQueryNode : public GameEventNodeBase {
 public:
  GameEventFamilyQueryNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  GameEventFamilyQueryScope scope = GameEventFamilyQueryScope::NpcEstateOnly;
  PickStrategy pick = PickStrategy::Random;
  // A clan outside these levels is not found; 0 leaves that end open.
  int minLevel = 0;
  int maxLevel = 0;
  // The player's clan is found only with this much copper in hand, so that a story asks no more than it can pay.
  int minCopper = 0;
  // Below this level the player's clan is found only in a year in which no other sudden event has started yet, so that
  // a small house meets one of its household matters a year; 0 leaves every year open.
  int quietBelowLevel = 0;
  // The player's clan is found only in a year in which fewer sudden events than this have started yet, so that a great
  // house's year, with its festival, holds about three things to answer; 0 leaves every year open.
  int busyAt = 0;
  // The player's clan is found only in a year in which none of these graphs has started yet, so that a house meets
  // one story of a kind a year.
  std::vector<int> aloneAmong;

 private:
  FamilyListQueryParam BuildParam() const;
};

class GameEventRelatedFamilyQueryNode : public GameEventNodeBase {
 public:
  GameEventRelatedFamilyQueryNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  bool useMyFamily = false;
  RelatedFamilyKind relationKinds = RelatedFamilyKind::几何相邻;
  PickStrategy pick = PickStrategy::Random;
};

class GameEventBuildQueryNode : public GameEventNodeBase {
 public:
  GameEventBuildQueryNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  BuildOwnershipFilter ownership = BuildOwnershipFilter::任意建筑;
  cfg::BuildType buildType = cfg::BuildType::None;
  // Only these kinds of building (rows of the building table), where a story speaks of a silkworm shed or a paddy
  // that a type alone does not tell apart.
  std::vector<int> buildIds;
  GameEventTriState isBuilt = GameEventTriState::Any;
  PickStrategy pick = PickStrategy::Random;

 private:
  BuildListQueryParam BuildParam() const;
};

class GameEventItemQueryNode : public GameEventNodeBase {
 public:
  GameEventItemQueryNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  cfg::ItemType itemType = cfg::ItemType::None;
  cfg::ItemSubType itemSubType = cfg::ItemSubType::None;
  bool mustOwn = false;
  PickStrategy pick = PickStrategy::Random;

 private:
  ItemListQueryParam BuildParam() const;
};

class GameEventLocationQueryNode : public GameEventNodeBase {
 public:
  GameEventLocationQueryNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  LocationQueryMode mode = LocationQueryMode::随机Npc世家族宅位置;
  PickStrategy pick = PickStrategy::Random;

 private:
  LocationListQueryParam BuildParam() const;

  bool NeedBuildUnitIdInput() const { return mode == LocationQueryMode::指定建筑位置; }
  bool NeedFamilyIdInput() const;
  bool NeedRoleIdInput() const { return mode == LocationQueryMode::指定Npc所在世家族宅位置; }
  bool IsRandomMode() const;
};

enum class GameEventGenderRelation { Same = 0, Opposite = 1 };

class GameEventResolveNodeBase : public GameEventNodeBase {};

class GameEventResolveGenderNode : public GameEventResolveNodeBase {
 public:
  GameEventResolveGenderNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  GameEventGenderRelation relation = GameEventGenderRelation::Opposite;
};

class GameEventResolveRoleByGenderNode : public GameEventResolveNodeBase {
 public:
  GameEventResolveRoleByGenderNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  cfg::GenderType gender = cfg::GenderType::Female;
};

}  // namespace qelmara
