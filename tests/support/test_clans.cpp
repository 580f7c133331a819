/*
 * Builds clans, members and branches directly in the game's singletons. Making a player or rival
 * clan first sees to a seeded random stream and a loaded family module, then registers the family,
 * gives it a leader through AddClanMember and rebuilds the proximity graph. AddWildFamily does
 * none of that preparation and only registers. The genealogy id on a person's record tells main
 * line, branch and private book apart, so the number ranges used here must not run into each
 * other.
 */
#include "support/test_clans.h"

#include <utility>

#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_factory.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"
#include "messages/role.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

constexpr FamilyId kPlayerFamilyId = 1;
constexpr int kWorldSeed = 7;
constexpr int kLeaderAge = 40;
// Clear of the ids that the genealogy registry hands out itself.
constexpr int kFirstClanBookId = 9000;
constexpr int kFirstPersonalBookId = 10000;

// Each half is skipped when it is already done: a bound random stream is kept, and a nonzero
// player family id means that the family module needs no loading.
void EnsureWorld() {
  if (!GameRng::IsBound()) GameRng::InitNew(kWorldSeed);
  if (FamilyManager::Instance().myFamilyId() != 0) return;
  msg::GameMainData data;
  data.mutable_family_module()->set_player_family_id(kPlayerFamilyId);
  data.mutable_family_module()->set_next_id(kPlayerFamilyId);
  FamilyManager::Instance().Load(data);
}

Family& MakeClan(FamilyId id, msg::FamilyKind kind, const ClanSpec& spec) {
  msg::FamilyInfo info;
  info.set_id(id);
  info.set_kind(kind);
  info.set_surname(spec.surname);
  // Family 3 gets book 9003.
  info.set_official_genealogy_id(kFirstClanBookId + id);

  // Without cells, the id spaces clans out along the first coordinate: clan 1 sits at {10, 10},
  // clan 2 at {20, 10}.
  const std::vector<Cell> cells = spec.cells.empty() ? std::vector{Cell{10 * id, 10}} : spec.cells;
  msg::EstateAssets& estate = *info.mutable_landed()->mutable_estate();
  estate.set_family_level_id(spec.level);
  estate.set_border_color_index(spec.borderColor);
  *estate.mutable_center_pos() = FromCell(cells.front());
  for (const Cell cell : cells) *estate.add_owned_positions() = FromCell(cell);

  Family& clan = FamilyManager::Instance().RegisterFamily(FamilyFactory::FromProto(std::move(info)));
  // The member joins by family id, so the family is registered first. A spec with only an age
  // gives the leader the clan's surname and official book.
  clan.Core().SetLeaderId(AddClanMember(clan, {.age = kLeaderAge}).id());
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  return clan;
}

}  // namespace

Family& MakePlayerClan(const ClanSpec& spec) {
  EnsureWorld();
  return MakeClan(kPlayerFamilyId, msg::FamilyKind::FAMILY_KIND_PLAYER, spec);
}

Family& MakeRivalClan(const ClanSpec& spec) {
  EnsureWorld();
  return MakeClan(FamilyManager::Instance().GetNextId(), msg::FamilyKind::FAMILY_KIND_NPC_ESTATE, spec);
}

Family& AddWildFamily(FamilyId id, const std::string& surname, int officialGenealogyId) {
  msg::FamilyInfo info;
  info.set_id(id);
  info.set_kind(msg::FamilyKind::FAMILY_KIND_WILD);
  info.set_surname(surname);
  info.set_official_genealogy_id(officialGenealogyId);
  return FamilyManager::Instance().RegisterFamily(FamilyFactory::FromProto(std::move(info)));
}

RoleBasic& AddClanMember(Family& clan, const MemberSpec& spec) {
  RoleManager& roles = RoleManager::Instance();
  // The counter can land on an id that someone already holds, so it advances until it finds a free
  // one.
  int id = roles.GetNextId();
  while (roles.GetRole(id) != nullptr) id = roles.GetNextId();

  msg::RoleInfo info;
  info.set_id(id);
  info.mutable_vitals()->set_year_age(spec.age);
  msg::RoleIdentity& identity = *info.mutable_identity();
  identity.set_surname(spec.surname.empty() ? clan.name() : spec.surname);
  identity.set_name("安");
  identity.set_is_male(spec.isMale);
  // An explicit book wins over mainLine. With neither, person 12 gets the private book 10012.
  identity.set_genealogy_id(spec.genealogy != 0 ? spec.genealogy
                            : spec.mainLine     ? clan.officialGenealogyId()
                                                : kFirstPersonalBookId + id);
  // Both sides are written: the child's record names the parent, and the parent's list gains the
  // child, daughters included. The parent's sex picks the field, and the other parent stays unset.
  if (spec.parent != nullptr) {
    if (spec.parent->isMale()) {
      info.mutable_genealogy()->set_father_id(spec.parent->id());
    } else {
      info.mutable_genealogy()->set_mother_id(spec.parent->id());
    }
    spec.parent->AddSon(id);
  }

  RoleBasic& role = *roles.AddRole(std::move(info));
  role.SetFamily(clan.familyId());
  return role;
}

RoleBasic& LeaderOf(const Family& clan) { return *RoleManager::Instance().GetRole(clan.leaderId()); }

int AddBranch(Family& clan, const std::string& surname, std::vector<int> ages, bool servant) {
  GenealogyManager& books = GenealogyManager::Instance();
  const int book = books.GetNextId();
  RoleBasic* head = nullptr;
  // The first age makes the head and each later one a child of the head, so {50, 20, 18} gives a
  // man of fifty with two sons. The order decides this; the ages are not compared.
  for (const int age : ages) {
    RoleBasic& member = AddClanMember(clan, {.age = age, .parent = head, .surname = surname, .genealogy = book});
    if (head == nullptr) head = &member;
  }
  // The entry names the head, so the people come first. An empty list still registers the book,
  // with 0 as its head.
  books.Register(book, head != nullptr ? head->id() : 0, surname);
  if (servant) FamilyFactionHelper::TryMarkAsServantFaction(book, &clan);
  return book;
}

}  // namespace qelmara
