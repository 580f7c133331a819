/*
 * Exercises the role registry, first in play and then through saves and loads, along with the age
 * helpers beside it. The tests work on shared state, the registry singleton and the current turn,
 * and expect to start with an empty registry whose first id is 1. In play they compare the
 * registry's indexes, and the values kept beside each record, with the records themselves. The
 * save tests follow the dead into packed blocks, grouped by years of death, from which a record is
 * read back when somebody needs it. They mostly compare serialized bytes, so a save must depend
 * only on the people's state and not on who happens to be held in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "base/scope_exit.h"
#include "config/tables/tb_role_flag.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "support/recorders/notify_recorder.h"
#include "support/recorders/role_event_log.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RoleManager& Roles() { return RoleManager::Instance(); }

TEST(RoleRegistryTest, IdsAreNeverReusedAndATakenIdKeepsItsOwner) {
  RoleBasic& first = AddPerson({.name = "甲"});
  EXPECT_EQ(first.id(), 1);
  // Takes id 2 and gives it up at once. The next person must get 3, since ties and saved data may
  // still name 2.
  RoleProtocol::RemoveRole(AddPerson().id());
  EXPECT_EQ(AddPerson().id(), 3);

  msg::RoleInfo impostor;
  impostor.set_id(1);
  // Adding a record whose id is taken returns the present owner and leaves that person's record
  // alone.
  EXPECT_EQ(Roles().AddRole(impostor), &first);
  EXPECT_EQ(first.name(), "甲");
  EXPECT_THAT(IdsOf(Roles().GetRoleList()), ElementsAre(1, 3));
}

// Ids far beyond the count come only from a damaged slot, and are found like any other, whatever their neighbours.
TEST(RoleRegistryTest, EveryIdFindsItsOwnerAndNoOtherHoweverLargeOrNegative) {
  // The order mixes small, huge and negative ids, so that neighbours in the registry are not
  // neighbours by number. 5000000000 does not fit in 32 bits; a lookup that narrowed it would
  // search for 705032704.
  const std::vector<RoleId> ids = {1, 2, 3, 5000000000, -7, 4, 100000, 6};
  for (const RoleId id : ids) {
    msg::RoleInfo info;
    info.set_id(id);
    Roles().AddRole(info);
  }
  // One of the small ids and the largest one go, so that the rest are looked up with gaps left
  // behind.
  RoleProtocol::RemoveRole(3);
  RoleProtocol::RemoveRole(5000000000);
  for (const RoleId id : ids) {
    const RoleBasic* found = Roles().GetRole(id);
    if (id == 3 || id == 5000000000) {
      EXPECT_EQ(found, nullptr) << id;
    } else {
      ASSERT_NE(found, nullptr) << id;
      EXPECT_EQ(found->id(), id);
    }
  }
  // These stand next to ids that were used: 7 follows 6, 99999 precedes 100000, and 5000000001
  // follows one just removed. A lookup that settled for the nearest would fail here.
  for (const RoleId stranger : {RoleId{0}, RoleId{7}, RoleId{99999}, RoleId{-1}, RoleId{5000000001}}) {
    EXPECT_EQ(Roles().GetRole(stranger), nullptr) << stranger;
  }
}

TEST(RoleRegistryTest, TheIndexesAgreeWithAPlainScanWhateverHappens) {
  constexpr int kFamilies = 4;
  // A fixed seed makes the same 600 steps each run, so a failure can be repeated.
  GameRng::InitNew(11);
  for (int step = 0; step < 600; ++step) {
    // With nobody registered the pick is null. The action is then 0, which adds a person and never
    // touches someone.
    RoleBasic* someone = GameRng::Pick(Roles().GetRoleList());
    const int action = someone == nullptr ? 0 : GameRng::Range(0, 10);
    const FamilyId family = GameRng::Range(0, kFamilies);
    // Actions 0 to 3 add a person, 4 to 6 move one, 7 and 8 kill, 9 writes a funeral level, and a
    // higher number removes. The picked person may be dead already, so repeated deaths and moves
    // of the dead are covered too.
    if (action < 4) {
      AddPerson({.family = family});
    } else if (action < 7) {
      someone->SetFamily(family);
    } else if (action < 9) {
      someone->SetDeath();
    } else if (action < 10) {
      // Buried, or a level of none written back, on the living as on the dead.
      someone->SetFuneralLevel(GameRng::Range(0, 2));
    } else {
      RoleProtocol::RemoveRole(someone->id());
    }
    // Several changes between two looks, so that people leave and come back before a list is squeezed.
    if (GameRng::Range(0, 3) != 0) continue;

    const auto lives = [](const RoleBasic* role) { return !role->isDead(); };
    for (const RoleBasic* role : Roles().GetRoleList()) ASSERT_TRUE(role->MirrorsRecord()) << role->id();
    // Lists are compared with their order, so an index that holds the right people in another
    // order than the registry's fails as well.
    ASSERT_EQ(Roles().GetAliveRoles(), Filter(Roles().GetRoleList(), lives));
    // Starts at 0, the id of people in no clan, since they are indexed like a family of their own.
    for (FamilyId id = 0; id <= kFamilies; ++id) {
      const RoleList members =
          Filter(Roles().GetRoleList(), [id](const RoleBasic* role) { return role->familyId() == id; });
      ASSERT_EQ(Roles().GetRolesOfFamily(id), members);
      ASSERT_EQ(Roles().GetAliveRolesOfFamily(id), Filter(members, lives));
      // Kept for one family at a time, which changes half way.
      if (id != (step < 300 ? 1 : 2)) continue;
      // A living person may have a funeral level written too, so the expected list asks for death
      // as well as for an unfinished funeral.
      ASSERT_EQ(Roles().GetUnburiedRolesOfFamily(id),
                Filter(members, [](const RoleBasic* role) { return role->isDead() && !role->IsFuneralComplete(); }));
    }
  }
}

TEST(RoleRegistryTest, MovingToAnotherClanChangesBothMemberLists) {
  Family& mine = MakePlayerClan();
  Family& theirs = MakeRivalClan();
  RoleBasic& bride = AddPerson({.male = false, .family = theirs.familyId()});

  bride.SetFamily(mine.familyId());
  // The second, identical move must change nothing; in particular she must not be listed twice.
  bride.SetFamily(mine.familyId());
  EXPECT_THAT(mine.aliveRoleList(), ElementsAre(mine.leaderId(), bride.id()));
  // She must leave the old clan's list at the same moment, not only join the new one.
  EXPECT_THAT(theirs.aliveRoleList(), ElementsAre(theirs.leaderId()));
}

TEST(RoleRegistryTest, AFullNameBorrowsTheClansSurnameAndYieldsToAnOverride) {
  // An empty surname is the condition for borrowing. With no clan either, the full name is the
  // given name alone.
  RoleBasic& foundling = AddPerson({.surname = "", .name = "拾"});
  EXPECT_EQ(foundling.fullName(), "拾");
  foundling.SetFamily(MakeRivalClan().familyId());
  EXPECT_EQ(foundling.fullName(), "王拾");
  // Written straight into the record, past the wrapper's setters, so the full name has to take
  // account of the record as it stands when asked.
  foundling.MainInfo().mutable_identity()->set_override_full_name("无名氏");
  EXPECT_EQ(foundling.fullName(), "无名氏");
}

// The age, sex and dead mark that the yearly passes filter on are kept beside the record; each write must keep them.
TEST(RoleRegistryTest, WhatIsKeptBesideARecordFollowsEveryWriteAndASaveAndLoad) {
  RoleBasic& young = AddPerson({.male = false, .age = 3});
  RoleBasic& old = AddPerson({.age = 70});
  young.AddAge();
  old.SetAge(71);
  old.SetDeath();
  EXPECT_EQ(young.yearAge(), 4);
  EXPECT_FALSE(young.isMale());
  EXPECT_EQ(old.yearAge(), 71);
  EXPECT_TRUE(old.isDead());
  // Taken before the loads, because people are looked up by id afterwards instead of through the
  // references above.
  const RoleId youngId = young.id();

  // Two rounds, so that the second save starts from a registry that was itself loaded, with the
  // dead person coming from a block.
  msg::GameMainData root;
  Roles().Save(root);
  Roles().Load(root);
  Roles().Save(root);
  Roles().Load(root);
  for (const RoleBasic* role : Roles().GetRoleList()) {
    // Checked before and again after the record is read below, because for a dead person the read
    // itself may bring the record in. The const wrapper keeps that read from counting as a change.
    ASSERT_TRUE(role->MirrorsRecord()) << role->id();
    // A dead person read back from a block gets what is kept beside a record too.
    EXPECT_EQ(std::as_const(*role).MainInfo().vitals().year_age(), role->id() == youngId ? 4 : 71);
    EXPECT_TRUE(role->MirrorsRecord()) << role->id();
  }
  const RoleBasic* reloadedYoung = Roles().GetRole(youngId);
  ASSERT_NE(reloadedYoung, nullptr);
  EXPECT_EQ(reloadedYoung->yearAge(), 4);
  EXPECT_FALSE(reloadedYoung->isMale());
  EXPECT_FALSE(reloadedYoung->isDead());
}

// The flags, traits, family and duty kept beside a held record answer as the record does after every kind of write,
// and an id that shares its low bits with one the person holds is still told apart.
TEST(RoleRegistryTest, TheFlagsTraitsFamilyAndDutyKeptBesideARecordFollowEveryWriter) {
  // The values are 7, 23 and 39, which all leave 7 when divided by 16. A short summary kept by the
  // low bits cannot tell them apart, so the answer has to be confirmed against the record.
  enum : int { kTrait = 7, kTraitAlike = kTrait + 16, kTraitRaw = kTrait + 32 };
  // Likewise 3, 35 and 67, which share their low five bits.
  enum : int { kFlag = 3, kFlagAlike = kFlag + 32, kFlagTimed = kFlag + 64 };
  // Each flag needs a row in the table; only the third has a duration, and so only it can run out
  // in this test.
  SetRows<cfg::TbRoleFlag>({{.Id = kFlag}, {.Id = kFlagAlike}, {.Id = kFlagTimed, .DurationTurns = 1}});
  GameTurnManager::Instance().SetTurn(5);
  const Family& rivals = MakeRivalClan();
  RoleBasic& role = AddPerson({.traits = {kTrait}});
  const RoleFlagComponent& flags = Roles().roleFlagComponent();

  // The text goes into the failure trace, as the same comparison runs after each write.
  struct Write {
    const char* what;
    std::function<void()> write;
  };
  // Run in this order on one person, each on top of the last: the trait removed second is the one
  // the person was created with, and the flag taken away was applied two entries earlier.
  const std::vector<Write> writes = {
      {"wrapper adds a trait", [&] { role.AddTrait(kTraitAlike); }},
      {"wrapper removes a trait", [&] { role.RemoveTrait(kTrait); }},
      {"trait command", [&] { RoleProtocol::ModifyTrait(role.id(), kTraitAlike, kTrait); }},
      {"record written directly", [&] { role.MainInfo().mutable_vitals()->add_trait_id_list(kTraitRaw); }},
      {"flag applied", [&] { RoleProtocol::ApplyRoleFlag(role.id(), kFlagAlike); }},
      {"timed flag applied", [&] { RoleProtocol::ApplyRoleFlag(role.id(), kFlagTimed); }},
      {"flag removed", [&] { RoleProtocol::RemoveRoleFlag(role.id(), kFlagAlike); }},
      {"flag ran out",
       [&] {
         // The turn has to move before the sweep, which judges by the current turn. A flag of one
         // turn applied in turn 5 is over by turn 7.
         GameTurnManager::Instance().SetTurn(7);
         Roles().roleFlagComponent().GameTurnStart();
       }},
      {"family changed", [&] { role.SetFamily(rivals.familyId()); }},
      {"duty taken", [&] { role.SetHomeRestDuty(); }},
      {"duty cleared", [&] { role.ClearHomeRestDuty(); }},
      {"duty taken again", [&] { role.SetSocialTrainDuty(); }},
  };
  // Compares the wrapper's quick answers with the record, not with fixed values, so it holds after
  // any write. A failed ASSERT leaves only this lambda, and the remaining writes still run.
  const auto expectAsTheRecord = [&](const RoleBasic& person) {
    ASSERT_TRUE(person.MirrorsRecord());
    const msg::RoleInfo& record = person.MainInfo();
    for (const int trait : {kTrait, kTraitAlike, kTraitRaw})
      EXPECT_EQ(person.HasTrait(trait), Contains(record.vitals().trait_id_list(), trait)) << trait;
    for (const int flag : {kFlag, kFlagAlike, kFlagTimed}) {
      const bool active = std::ranges::any_of(record.flag_block().flags(), [&](const auto& entry) {
        const int expiry = entry.value().expire_turn_index();
        // An expiry of 0 or less never runs out; otherwise the last turn counts. With expiry 6 the
        // flag is active in turn 6 and gone in turn 7.
        return entry.key() == flag && (expiry <= 0 || CurrentTurn() <= expiry);
      });
      EXPECT_EQ(flags.HasActiveFlag(&person, flag), active) << flag;
    }
    EXPECT_EQ(person.familyId(), record.identity().family_id());
    // The cast holds only while the enum's values equal the case numbers of the duty's oneof.
    // Adding a duty kind means keeping the two in step.
    EXPECT_EQ(person.dutyKind(), static_cast<RoleDutyKind>(record.assignment().duty().kind_case()));
    EXPECT_EQ(person.isHomeRest(), record.assignment().duty().has_home_rest());
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.what);
    write.write();
    expectAsTheRecord(role);
  }
  // The comparison above would also pass if a write had done nothing to either side, so the final
  // state is pinned by value.
  EXPECT_TRUE(role.HasTrait(kTraitRaw));
  EXPECT_FALSE(flags.HasActiveFlag(&role, kFlagTimed));
  EXPECT_EQ(role.familyId(), rivals.familyId());
  EXPECT_EQ(role.dutyKind(), RoleDutyKind::SocialTrain);

  const RoleId id = role.id();
  // Gives the load one active flag to bring back, beside the removed one that must stay away.
  RoleProtocol::ApplyRoleFlag(id, kFlag);
  msg::GameMainData root;
  Roles().Save(root);
  Roles().Load(root);
  // Looked up by id, as the reference from before the load is not used again. The flag component
  // is still the registry's own and serves for the reloaded person.
  const RoleBasic* reloaded = Roles().GetRole(id);
  ASSERT_NE(reloaded, nullptr);
  SCOPED_TRACE("saved and loaded");
  expectAsTheRecord(*reloaded);
  EXPECT_TRUE(flags.HasActiveFlag(reloaded, kFlag));
  EXPECT_FALSE(flags.HasActiveFlag(reloaded, kFlagAlike));
}

TEST(RoleRegistryTest, AnAgeAtTheLimitStaysThere) {
  RoleBasic& role = AddPerson();
  // One more year would overflow a signed int, which is undefined, so the age has to stop at the
  // limit.
  role.SetAge(std::numeric_limits<int>::max());
  role.AddAge();
  EXPECT_EQ(role.yearAge(), std::numeric_limits<int>::max());
}

TEST(RoleRegistryTest, DeathKeepsItsFirstTurnAndParticipationLastsOneTurn) {
  RoleBasic& role = AddPerson();
  GameTurnManager::Instance().SetTurn(12);
  // Nobody has the ids 0 and 99. They must be passed over without keeping the real person after
  // them from being marked.
  RoleProtocol::MarkEventParticipated(std::vector<RoleId>{0, 99, role.id()});
  role.SetDeath();
  EXPECT_TRUE(Roles().IsEventParticipatedThisTurn(role.id()));

  GameTurnManager::Instance().SetTurn(13);
  // A second death a turn later must not move the first. Saves group the dead by that turn, so a
  // change would also shift the person to another place in the slot.
  role.SetDeath();
  EXPECT_EQ(role.deathTurnIndex(), 12);
  EXPECT_FALSE(Roles().IsEventParticipatedThisTurn(role.id()));
}

TEST(RoleRegistryTest, FavouritesToggleWithATipAndAnEvent) {
  NotifyRecorder notify;
  RoleEventLog log;
  const RoleId id = AddPerson().id();
  // False here means that nobody has the id; below it means that the mark was taken off. The
  // unknown id must leave neither tip nor event, which the counts below confirm.
  EXPECT_FALSE(RoleProtocol::ToggleFavorite(99));
  EXPECT_TRUE(RoleProtocol::ToggleFavorite(id));
  EXPECT_FALSE(RoleProtocol::ToggleFavorite(id));
  EXPECT_THAT(notify.tips, ElementsAre("已收藏", "已取消收藏"));
  EXPECT_EQ(log.Count(RoleEvent::EventType::FavoriteChange), 2);
}

TEST(RoleRegistryTest, AFaceIsSetOnlyOnSomeoneWhoExists) {
  RoleEventLog log;
  RoleBasic& role = AddPerson();
  EXPECT_EQ(role.avatar(), nullptr);
  msg::RoleAvatar face;
  face.set_hair_index(3);
  // The id belongs to nobody, so no event may be sent either: listeners would look for a person
  // who is not there.
  RoleProtocol::ModifyAvatar(99, face);
  EXPECT_THAT(log.events, IsEmpty());

  RoleProtocol::ModifyAvatar(role.id(), face);
  ASSERT_NE(role.avatar(), nullptr);
  EXPECT_EQ(role.avatar()->hair_index(), 3);
  EXPECT_EQ(log.Count(RoleEvent::EventType::AvatarChange), 1);
}

TEST(RoleSaveTest, PeopleKeepTheirOrderAndContentsThroughASave) {
  // Neither rising nor falling, so a save that sorted by id would show in the order after the
  // load.
  for (const RoleId id : {7, 2, 5}) {
    msg::RoleInfo info;
    info.set_id(id);
    info.mutable_identity()->set_genealogy_id(1);
    Roles().AddRole(info)->SetFamily(3);
  }
  Roles().GetRole(2)->SetDeath();
  Roles().GetRole(5)->AddTrait(8010);
  Wed(*Roles().GetRole(7), *Roles().GetRole(5));
  Roles().AddFavorite(5);
  Roles().AddFavorite(7);
  SetActionPoints(3);
  Roles().SetResetApTurnIndex(4);
  Roles().SetFamilyWorkSelectedRoleId(7);
  Roles().SetFamilyWorkSelectedJobId(2);
  // Uses up an id that nobody gets. The counter now differs from what the people alone would
  // suggest, and so must itself be saved.
  Roles().GetNextId();

  msg::GameMainData saved;
  Roles().Save(saved);
  const std::string bytes = saved.SerializeAsString();
  // Loading an empty slot clears the registry, so that what is found after the next load can only
  // have come from the saved data.
  msg::GameMainData empty;
  Roles().Load(empty);
  ASSERT_THAT(Roles().GetRoleList(), IsEmpty());

  Roles().Load(saved);
  EXPECT_THAT(IdsOf(Roles().GetRoleList()), ElementsAre(7, 2, 5));
  // Person 2 is dead and drops out, while 7 and 5 keep the registry's order instead of that of
  // their ids.
  EXPECT_THAT(IdsOf(Roles().GetAliveRolesOfFamily(3)), ElementsAre(7, 5));
  EXPECT_EQ(Roles().ap(), 3);
  msg::GameMainData again;
  Roles().Save(again);
  // Comparing bytes also covers what is not asked for by name above, such as the favourites, the
  // marriage and the chosen job.
  EXPECT_EQ(again.SerializeAsString(), bytes);
}

// What an older build wrote of one person, dead or alive.
msg::RoleInfo OldRecord(RoleId id, bool dead) {
  msg::RoleInfo info;
  info.set_id(id);
  info.mutable_identity()->set_is_dead(dead);
  info.mutable_identity()->set_name("安");
  info.set_favorite_treasure_item_id(3001);
  info.set_teach_star(4);
  info.set_school_enroll_pref(msg::SixArtsAttr::SIX_ARTS_ATTR_MATH);
  // Turn and target both change with the year, so that lines lost or swapped within one person's
  // chronicle show up.
  for (int year = 1; year <= 3; ++year) {
    msg::RoleChronicleEntry& line = *info.add_chronicle_list();
    line.set_turn_index(year);
    line.set_type(10);
    line.mutable_relation()->set_target_id(id + year);
  }
  return info;
}

TEST(RoleSaveTest, TheDeadKeepWhatIsShownOfThemWithTheirChronicleSealed) {
  msg::GameMainData data;
  for (const auto& [id, dead] : {std::pair{1, true}, std::pair{2, false}})
    *data.mutable_role_module()->add_role_list() = OldRecord(id, dead);
  // A damaged slot, or a hand-edited one, may seal the living's lines.
  msg::RoleInfo sealedAlive = OldRecord(3, false);
  RoleChronicleArchive::Seal(sealedAlive);
  *data.mutable_role_module()->add_role_list() = sealedAlive;
  // Copied before the load, to compare a line of the chronicle with what was first written.
  const msg::RoleInfo oldDead = data.role_module().role_list(0);
  Roles().Load(data);

  // The load moves a dead person's lines out of the plain list and drops preferences that only
  // matter in life; the name stays.
  const msg::RoleInfo& dead = Roles().GetRole(1)->MainInfo();
  EXPECT_TRUE(dead.chronicle_list().empty());
  EXPECT_EQ(dead.favorite_treasure_item_id(), 0);
  EXPECT_EQ(dead.teach_star(), 0);
  EXPECT_EQ(dead.school_enroll_pref(), msg::SixArtsAttr::SIX_ARTS_ATTR_NONE);
  EXPECT_EQ(dead.identity().name(), "安");
  // The lines are still there for readers, who get them unsealed through the wrapper.
  ASSERT_EQ(Roles().GetRole(1)->chronicleDatas().size(), 3);
  EXPECT_EQ(Roles().GetRole(1)->chronicleDatas()[2].Entry().SerializeAsString(),
            oldDead.chronicle_list(2).SerializeAsString());
  // Both living people must have their lines open: 2 never had them sealed, and 3 had them sealed
  // by mistake and must get them back, since a living person's chronicle goes on growing.
  for (const RoleId id : {2, 3}) {
    const msg::RoleInfo& living = Roles().GetRole(id)->MainInfo();
    EXPECT_EQ(living.chronicle_list_size(), 3);
    EXPECT_TRUE(living.sealed_chronicle().empty());
    EXPECT_EQ(living.favorite_treasure_item_id(), 3001);
    EXPECT_EQ(living.teach_star(), 4);
  }

  // One who dies now is kept as one loaded dead, and a slot saved, loaded and saved again writes the same bytes.
  Roles().GetRole(2)->SetDeath();
  msg::GameMainData saved;
  Roles().Save(saved);
  const std::string bytes = saved.SerializeAsString();
  // The dead are not in the plain role list of a save, so the record has to be looked up in the
  // blocks.
  const std::optional<msg::RoleInfo> diedNow = SealedDeadRoles::Find(saved.role_module(), 2);
  ASSERT_TRUE(diedNow.has_value());
  EXPECT_EQ(diedNow->sealed_chronicle(), SealedDeadRoles::Find(saved.role_module(), 1)->sealed_chronicle());
  EXPECT_EQ(diedNow->favorite_treasure_item_id(), 0);
  Roles().Load(saved);
  msg::GameMainData again;
  Roles().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
}

// Everyone's record as the registry holds it, in its order.
std::vector<std::string> RecordsInRegistry() {
  // Reading everyone brings the dead out of their blocks, so a call changes what HeldDead() gives
  // next. It does not count as changing them, and the bytes of the next save stay the same.
  std::vector<std::string> records;
  for (const RoleBasic* role : Roles().GetRoleList()) records.push_back(role->MainInfo().SerializeAsString());
  return records;
}

// Registers people who die in the given turns, 0 for one who lives.
void AddPeopleDyingIn(const std::vector<int>& deathTurns) {
  for (const int turn : deathTurns) {
    // The number is the head count before this person joins. In an empty registry it is one less
    // than the id, so person 5 is named 安4.
    RoleBasic& person = AddPerson({.name = fmt::format("安{}", CountOf(Roles().GetRoleList()))});
    if (turn == 0) continue;
    // The turn is left where the last death put it and may go backwards, as with 13 followed by 3.
    // Tests that need a certain turn later set it themselves.
    GameTurnManager::Instance().SetTurn(turn);
    person.SetDeath();
  }
}

TEST(RoleSaveTest, TheDeadAreKeptInBlocksByYearsOfDeathAndComeBackInTheirPlaces) {
  // Person 4 dies in turn 3, and persons 2 and 5 in turns 13 and 11. Registration order and order
  // of death differ, so the places in the blocks have to carry the first.
  AddPeopleDyingIn({0, 13, 0, 3, 11, 0});
  const std::vector<std::string> before = RecordsInRegistry();
  msg::GameMainData saved;
  Roles().Save(saved);

  const msg::RoleModule& module = saved.role_module();
  EXPECT_THAT(IdsOf(Roles().GetAliveRoles()), ElementsAre(1, 3, 6));
  // Only the living remain in the plain list, so its second entry is person 3 and not person 2.
  ASSERT_EQ(module.role_list_size(), 3);
  EXPECT_EQ(module.role_list(1).id(), 3);
  // The block of the first years, then that of the years from 8, each by place among everyone.
  ASSERT_EQ(module.sealed_dead_list_size(), 2);
  EXPECT_THAT(module.sealed_dead_list(0).place_step(), ElementsAre(4));
  // Each step counts from the place before it, and the first from 0. Places 2 and 5 are therefore
  // stored as 2 and 3.
  EXPECT_THAT(module.sealed_dead_list(1).place_step(), ElementsAre(2, 3));
  EXPECT_EQ(SealedDeadRoles::Find(module, 5)->identity().name(), "安4");

  const std::string bytes = saved.SerializeAsString();
  Roles().Load(saved);
  // Compared in registry order, so this also shows that each of the dead went back between the
  // same neighbours.
  EXPECT_EQ(RecordsInRegistry(), before);
  EXPECT_THAT(IdsOf(Roles().GetAliveRoles()), ElementsAre(1, 3, 6));
  msg::GameMainData again;
  Roles().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
}

// A block's packed records, in whichever form it holds them.
std::string& PackedBytes(msg::RoleSealedDead& block) {
  // Empty columns mean that the plain form is in use. The result refers into the block, so a
  // caller can change the bytes in place.
  return block.columns().empty() ? *block.mutable_records() : *block.mutable_columns();
}

TEST(RoleSaveTest, OnlyTheBlockOfADeadPersonWhoChangedIsPackedAgain) {
  // A year of many deaths comes in parts; the second part's first person is the one who changes.
  std::vector<int> turns(700, 8);
  // Persons 1 to 700 die in turn 8, and this one, person 701, in turn 16, in a block apart.
  turns.push_back(16);
  AddPeopleDyingIn(turns);
  msg::GameMainData first;
  Roles().Save(first);
  // The 700 are split into 512 and 188, which with the block of turn 16 makes three. Person 513 is
  // thus the first of the second part.
  ASSERT_EQ(first.role_module().sealed_dead_list_size(), 3);
  EXPECT_EQ(first.role_module().sealed_dead_list(0).place_step_size(), 512);

  // A child born after his father's death is written into the father's record.
  Roles().GetRole(513)->AddSon(701);
  msg::GameMainData second;
  Roles().Save(second);
  const auto& was = first.role_module().sealed_dead_list();
  const auto& now = second.role_module().sealed_dead_list();
  ASSERT_EQ(now.size(), 3);
  // Only the middle block, the one that holds person 513, may differ. Equal bytes on either side
  // show that its neighbours were not disturbed.
  EXPECT_EQ(now[0].SerializeAsString(), was[0].SerializeAsString());
  EXPECT_NE(now[1].SerializeAsString(), was[1].SerializeAsString());
  EXPECT_EQ(now[2].SerializeAsString(), was[2].SerializeAsString());
  // Different bytes alone would not prove that the right thing was written, so the son is read
  // back from the slot.
  Roles().Load(second);
  EXPECT_THAT(Roles().GetRole(513)->MainInfo().genealogy().son_list(), ElementsAre(701));
}

TEST(RoleSaveTest, ABlockOfTheDeadIsWrittenAnewWhenItsPeopleChangeThoughNoneWasTouched) {
  AddPeopleDyingIn({8, 8, 8, 16});
  msg::GameMainData first;
  Roles().Save(first);
  // Read through the wrapper, as screens read the dead, and changed by no one.
  for (RoleBasic* role : Roles().GetRoleList()) EXPECT_FALSE(std::as_const(*role).recordReached());
  msg::GameMainData second;
  Roles().Save(second);
  EXPECT_EQ(second.SerializeAsString(), first.SerializeAsString());

  // Removing someone who had no ties reaches nobody else's record, yet the year's block loses one.
  RoleProtocol::RemoveRole(2);
  msg::GameMainData third;
  Roles().Save(third);
  ASSERT_EQ(third.role_module().sealed_dead_list_size(), 2);
  // With 2 gone, persons 1 and 3 stand at places 1 and 2, stored as steps of 1 and 1.
  EXPECT_THAT(third.role_module().sealed_dead_list(0).place_step(), ElementsAre(1, 1));
  EXPECT_FALSE(SealedDeadRoles::Find(third.role_module(), 2).has_value());
  // Only the packed records are compared here: person 4 moved up from place 4 to place 3, so the
  // block's steps differ while its people do not.
  EXPECT_EQ(PackedBytes(*third.mutable_role_module()->mutable_sealed_dead_list(1)),
            PackedBytes(*first.mutable_role_module()->mutable_sealed_dead_list(1)));
  Roles().Load(third);
  EXPECT_THAT(IdsOf(Roles().GetRoleList()), ElementsAre(1, 3, 4));
}

// Who of them the registry holds the record of, rather than leaving it in its block.
std::vector<RoleId> HeldDead() {
  std::vector<RoleId> held;
  for (const RoleBasic* role : Roles().GetRoleList()) {
    // Asks for the held record and not for the record as such, since reading it would bring it out
    // of the block and spoil the answer.
    if (role->isDead() && role->heldRecord() != nullptr) held.push_back(role->id());
  }
  return held;
}

TEST(RoleSaveTest, TheDeadWhomNobodyReadForAYearAreLeftInTheirBlocksAndReadBackAsTheyWere) {
  AddPeopleDyingIn({0, 3, 3, 11, 0, 11});
  // Gives person 3 a value in each field that is asked for below while the record stays in its
  // block, so that a forgotten default would be noticed.
  Roles().GetRole(3)->SetFamily(7);
  Roles().GetRole(3)->SetGenealogy(5, msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  Roles().GetRole(3)->SetFactionId(8);
  Roles().GetRole(3)->SetFuneralLevel(msg::FuneralLevel::FUNERAL_LEVEL_GRAND);
  // A duty, which a dead person holds only in a damaged slot, is looked for among everyone.
  RoleInfoExtensions::EnsureDuty(Roles().GetRole(6)->MainInfo()).mutable_home_rest();
  const std::vector<std::string> before = RecordsInRegistry();
  msg::GameMainData first;
  // The dead were read just above, so this save keeps their records in memory; a record is let go
  // at a save when nobody has read it since the one before.
  Roles().Save(first);
  // Read by the save that wrote them, as the newly dead are by the year they die in.
  EXPECT_THAT(HeldDead(), ElementsAre(2, 3, 4, 6));
  // A read of person 4 between the two saves is enough to keep that record for one save more.
  // Person 6 is kept for the duty.
  Roles().GetRole(4)->fullName();
  msg::GameMainData second;
  Roles().Save(second);
  EXPECT_THAT(HeldDead(), ElementsAre(4, 6));

  // What the indexes and the books go by needs no record.
  const RoleBasic& left = *Roles().GetRole(3);
  EXPECT_TRUE(left.isDead());
  EXPECT_EQ(left.familyId(), 7);
  EXPECT_EQ(left.genealogyId(), 5);
  EXPECT_EQ(left.factionId(), 8);
  EXPECT_EQ(left.funeralLevel(), msg::FuneralLevel::FUNERAL_LEVEL_GRAND);
  EXPECT_EQ(left.deathTurnIndex(), 3);
  EXPECT_FALSE(left.hasDuty());
  EXPECT_THAT(IdsOf(Roles().GetRolesOfFamily(7)), ElementsAre(3));
  EXPECT_THAT(IdsOf(Roles().GetAliveRoles()), ElementsAre(1, 5));
  // Confirms that the questions above were answered without reading anybody back.
  EXPECT_THAT(HeldDead(), ElementsAre(4, 6));

  // Read again, everyone is as before, and nobody was changed by it.
  EXPECT_EQ(RecordsInRegistry(), before);
  EXPECT_THAT(HeldDead(), ElementsAre(2, 3, 4, 6));
  msg::GameMainData third;
  Roles().Save(third);
  // Everyone was held for this save and only two for the last, yet the bytes agree: what is in
  // memory leaves no trace in the slot.
  EXPECT_EQ(third.SerializeAsString(), second.SerializeAsString());

  // One reached for writing out of the block keeps the change.
  msg::GameMainData fourth;
  // The comparison above read everyone, so the third save still held them. It takes this further
  // one, with no reads in between, to let them go.
  Roles().Save(fourth);
  ASSERT_THAT(HeldDead(), ElementsAre(6));
  // Works on a person whose record is in the block: it has to be read back first, and the next
  // save must then write the changed record instead of reusing the old bytes.
  Roles().GetRole(2)->AddSon(5);
  msg::GameMainData fifth;
  Roles().Save(fifth);
  EXPECT_NE(fifth.SerializeAsString(), fourth.SerializeAsString());
  const std::string bytes = fifth.SerializeAsString();
  Roles().Load(fifth);
  // After a load the dead stay in their blocks from the start, except for the one with a duty, who
  // has to be found among everyone.
  EXPECT_THAT(HeldDead(), ElementsAre(6));
  EXPECT_THAT(Roles().GetRole(2)->sonIdList(), ElementsAre(5));
  msg::GameMainData again;
  Roles().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
}

// The block of the latest years is packed again each year that someone joins it; whom nobody read is left in it all
// the same, and only the newly dead are held.
TEST(RoleSaveTest, TheDeadWhomNobodyReadAreLeftInABlockThatTheNewlyDeadJoin) {
  AddPeopleDyingIn({8, 8, 0, 0});
  const std::vector<std::string> before = RecordsInRegistry();
  msg::GameMainData first;
  Roles().Save(first);
  ASSERT_THAT(HeldDead(), ElementsAre(1, 2));

  // Turn 9 falls in the same group of years as turn 8, so the third death goes into the block that
  // is already there.
  GameTurnManager::Instance().SetTurn(9);
  Roles().GetRole(3)->SetDeath();
  msg::GameMainData second;
  Roles().Save(second);
  ASSERT_EQ(second.role_module().sealed_dead_list_size(), 1);
  EXPECT_THAT(second.role_module().sealed_dead_list(0).place_step(), ElementsAre(1, 1, 1));
  // Packing the block again needs the bytes of persons 1 and 2, but that must not leave their
  // records held.
  EXPECT_THAT(HeldDead(), ElementsAre(3));

  Roles().GetRole(4)->SetDeath();
  msg::GameMainData third;
  Roles().Save(third);
  // Person 3, newly dead at the last save and not read since, has been let go by now.
  EXPECT_THAT(HeldDead(), ElementsAre(4));
  const std::string bytes = third.SerializeAsString();
  // Taken after the bytes were stored: these reads bring the dead back into memory, and the save
  // that follows must still write the same slot.
  EXPECT_EQ(RecordsInRegistry()[0], before[0]);
  EXPECT_EQ(RecordsInRegistry()[1], before[1]);
  msg::GameMainData again;
  Roles().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
  // The same once more from a freshly loaded registry, where the block was read from the slot and
  // not built in play.
  Roles().Load(again);
  msg::GameMainData reloaded;
  Roles().Save(reloaded);
  EXPECT_EQ(reloaded.SerializeAsString(), bytes);
}

// The age, the parents and the traits of someone left in a block, as the rules ask them without reading the rest.
TEST(RoleSaveTest, WhatIsReadOfTheDeadFromTheirBlockIsWhatProtobufWouldRead) {
  const auto dead = [] {
    msg::RoleInfo record;
    record.set_id(12);
    record.mutable_identity()->set_is_dead(true);
    record.mutable_vitals()->set_year_age(61);
    record.mutable_vitals()->add_trait_id_list(300);
    record.mutable_vitals()->add_trait_id_list(8010);
    record.mutable_genealogy()->set_father_id(4);
    record.mutable_genealogy()->set_mother_id(5);
    record.mutable_genealogy()->add_son_list(13);
    return record;
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain", dead().SerializeAsString()},
      {"no blocks",
       [] {
         msg::RoleInfo record;
         record.set_id(12);
         return record.SerializeAsString();
       }()},
      // A later part of a field overrides or merges with the earlier one, as protobuf reads them.
      {"in parts",
       [&] {
         // Protobuf reads two serialized messages set end to end as one merged message. The father
         // becomes 9, the mother stays 5, and 77 is added after 300 and 8010.
         msg::RoleInfo later;
         later.mutable_genealogy()->set_father_id(9);
         later.mutable_vitals()->add_trait_id_list(77);
         return dead().SerializeAsString() + later.SerializeAsString();
       }()},
      {"an age below nothing and a parent of a large id",
       [&] {
         msg::RoleInfo record = dead();
         record.mutable_vitals()->set_year_age(-3);
         // Beyond 32 bits, so a reader that narrowed the parent's id would give a wrong one.
         record.mutable_genealogy()->set_mother_id(std::int64_t{1} << 40);
         return record.SerializeAsString();
       }()},
      // A trait written unpacked (field 4 of the vitals, one number each), as an older writer might.
      {"traits unpacked",
       [&] {
         msg::RoleInfo record = dead();
         record.mutable_vitals()->clear_trait_id_list();
         return record.SerializeAsString() + std::string("\x1a\x04\x20\x05\x20\x2a", 6);
       }()},
      {"with unknown fields", dead().SerializeAsString() + std::string("\xa8\x1f\x05\xb2\x1f\x01x", 7)},
  };
  for (const auto& c : cases) {
    std::string plain;
    // Builds a block that holds this single record, the same way a real block is filled, so the
    // readers find it by its id.
    SealedDeadRoles::AppendRecordBytes(c.bytes, plain);
    const SealedDeadRoles::Sealed sealed{
        .block = std::make_shared<const SealedDeadRoles::Packed>(SealedDeadRoles::Pack(plain)), .id = 12};
    msg::RoleInfo parsed;
    // Protobuf's own parse supplies the expected values. A new case needs only its bytes and no
    // list of answers.
    ASSERT_TRUE(parsed.ParseFromString(c.bytes)) << c.what;
    const SealedDeadRoles::Glanced glanced = SealedDeadRoles::GlanceAt(sealed);
    EXPECT_EQ(glanced.yearAge, parsed.vitals().year_age()) << c.what;
    EXPECT_EQ(glanced.fatherId, parsed.genealogy().father_id()) << c.what;
    EXPECT_EQ(glanced.motherId, parsed.genealogy().mother_id()) << c.what;
    // Which of these are held changes from case to case: 300 is there in the plain record, and 77
    // comes with the later part. Each is thus tested both present and absent.
    for (const int trait : {300, 8010, 77, 5, 42, 0}) {
      EXPECT_EQ(SealedDeadRoles::HoldsTrait(sealed, trait), Contains(parsed.vitals().trait_id_list(), trait))
          << c.what << " " << trait;
    }
  }

  std::string plain;
  // Nine bytes end the record part way through.
  SealedDeadRoles::AppendRecordBytes(dead().SerializeAsString().substr(0, 9), plain);
  const SealedDeadRoles::Sealed damaged{
      .block = std::make_shared<const SealedDeadRoles::Packed>(SealedDeadRoles::Pack(plain)), .id = 12};
  // Both quick readers must throw on it. A default such as age 0 or no trait would pass for a real
  // answer.
  EXPECT_THROW(SealedDeadRoles::GlanceAt(damaged), InvalidDataError);
  EXPECT_THROW(SealedDeadRoles::HoldsTrait(damaged, 300), InvalidDataError);
}

TEST(RoleSaveTest, ADeathAmongManyOfTheSameYearsPacksAgainOnlyThePartItJoins) {
  // Many die in one year and are packed in parts, and are left in them a save later.
  std::vector<int> turns(600, 8);
  // Persons 1 and 2 live, ahead of the 600 dead, who are persons 3 to 602. They fill one part of
  // 512, up to person 514, and a second of 88.
  turns.insert(turns.begin(), {0, 0});
  AddPeopleDyingIn(turns);
  msg::GameMainData first;
  Roles().Save(first);
  msg::GameMainData second;
  Roles().Save(second);
  // Nobody may be held here, or the later check could not show that the dead were left where they
  // were.
  ASSERT_THAT(HeldDead(), IsEmpty());

  // Someone registered before them dies within the same years: the full part keeps its bytes and its people left in
  // it, and the last part takes him in his place.
  GameTurnManager::Instance().SetTurn(9);
  Roles().GetRole(1)->SetDeath();
  msg::GameMainData shifted;
  Roles().Save(shifted);
  const auto& parts = shifted.role_module().sealed_dead_list();
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(parts[0].SerializeAsString(), second.role_module().sealed_dead_list(0).SerializeAsString());
  // The 88 who were there and the one who joins.
  ASSERT_EQ(parts[1].place_step_size(), 89);
  EXPECT_EQ(parts[1].place_step(0), 1);
  // He is at place 1, and the first of the others, person 515, follows 514 places on.
  EXPECT_EQ(parts[1].place_step(1), 514);
  EXPECT_THAT(HeldDead(), ElementsAre(1));
  const std::string bytes = shifted.SerializeAsString();

  // Packed anew from every record, the blocks are the same.
  for (RoleBasic* role : Roles().GetRoleList()) role->MainInfo();
  // The loop above asks for the records in the way that allows writing, which counts as a change
  // to each. No block can be reused, and this save has to divide everyone afresh.
  msg::GameMainData anew;
  Roles().Save(anew);
  EXPECT_EQ(anew.SerializeAsString(), bytes);

  // The next death is shared out alike in a game reloaded from the slot and in one never reloaded.
  const auto nextDeathSaved = [] {
    GameTurnManager::Instance().SetTurn(10);
    Roles().GetRole(2)->SetDeath();
    msg::GameMainData saved;
    Roles().Save(saved);
    return saved.SerializeAsString();
  };
  const std::string played = nextDeathSaved();
  msg::GameMainData slot;
  // The bytes date from before the death of person 2, so loading them takes the registry back to
  // the point where the first run began.
  ASSERT_TRUE(slot.ParseFromString(bytes));
  Roles().Load(slot);
  // How the dead are divided into parts must therefore follow from the slot alone, and not from
  // anything remembered since an earlier save.
  EXPECT_EQ(nextDeathSaved(), played);
}

TEST(RoleSaveTest, RemovingSomeoneReachesOnlyTheDeadWhoHeldABondToThem) {
  AddPeopleDyingIn({0, 0, 0, 0});
  // Made while both are alive. Person 4 gets no bond and serves as the contrast.
  RoleProtocol::BindFriend(1, 3);
  ASSERT_TRUE(Roles().GetRole(3)->IsFriend(1));
  GameTurnManager::Instance().SetTurn(3);
  for (const RoleId id : {3, 4}) Roles().GetRole(id)->SetDeath();
  msg::GameMainData saved;
  // Settles the writes made by the deaths themselves, so that a record reached after this can only
  // be the work of the removal.
  Roles().Save(saved);
  RoleProtocol::RemoveRole(1);
  EXPECT_TRUE(Roles().GetRole(3)->recordReached());
  EXPECT_FALSE(Roles().GetRole(3)->IsFriend(1));
  // If the removal went through everyone's record to look for bonds, this one would be reached
  // too, and its block packed again for nothing.
  EXPECT_FALSE(Roles().GetRole(4)->recordReached());
}

TEST(RoleSaveTest, ALoadReadsOnlyTheDeadWhoseFavourOrFlagsMayStillRunOut) {
  AddPeopleDyingIn({0, 3, 3, 11});
  msg::RoleFamilyFavorModifier& modifier =
      *RoleInfoExtensions::EnsurePlayerFavorEntry(Roles().GetRole(3)->MainInfo()).add_modifier_list();
  modifier.set_source_id(1);
  // The last death left the turn at 11, so this favour is still running when the slot is loaded.
  modifier.set_expire_turn_index(30);
  // A favour without a modifier has nothing that can run out, so person 4 can stay unread.
  RoleInfoExtensions::EnsurePlayerFavorEntry(Roles().GetRole(4)->MainInfo()).set_base_favor(20);
  const std::vector<std::string> before = RecordsInRegistry();
  msg::GameMainData saved;
  Roles().Save(saved);
  const std::string bytes = saved.SerializeAsString();

  Roles().Load(saved);
  EXPECT_THAT(HeldDead(), ElementsAre(3));
  // The load also has to list such people, because the turns to come must find them without
  // searching all the dead.
  EXPECT_THAT(IdsOf(Roles().GetDeadWithTimedState()), ElementsAre(3));
  msg::GameMainData again;
  // Saved before the records are compared, since that comparison reads everyone back.
  Roles().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
  EXPECT_EQ(RecordsInRegistry(), before);
}

TEST(RoleSaveTest, AGlanceAtADeadRecordReadsWhatProtobufWould) {
  // The base of the cases below: a dead person with each of the glanced values set except the
  // funeral level. The family id is negative to see that its sign survives.
  const auto dead = [](RoleId id) {
    msg::RoleInfo record;
    record.set_id(id);
    record.mutable_identity()->set_is_dead(true);
    record.mutable_identity()->set_family_id(-4);
    record.mutable_identity()->set_genealogy_id(3);
    record.mutable_identity()->set_faction_id(6);
    record.mutable_life_stage()->mutable_funeral()->set_death_turn_index(900);
    return record;
  };
  // The last member tells whether a glance may answer at all. Where it may not, the result must be
  // empty, so that the caller reads the whole record.
  const struct {
    const char* what;
    std::string bytes;
    bool glanced;
  } cases[] = {
      {"plain", dead(12).SerializeAsString(), true},
      {"a favour with nothing timed",
       [&] {
         msg::RoleInfo record = dead(12);
         RoleInfoExtensions::EnsurePlayerFavorEntry(record).set_base_favor(5);
         return record.SerializeAsString();
       }(),
       true},
      // A later part of a field overrides or merges with the earlier one, as protobuf reads them.
      {"in parts",
       [&] {
         // Family 9 replaces -4 and id 13 replaces 12, while the death turn 900 stays and gains
         // the funeral level from the later part.
         msg::RoleInfo later;
         later.mutable_identity()->set_family_id(9);
         later.mutable_identity()->set_genealogy_id(0);
         later.mutable_identity()->set_is_male(true);
         later.mutable_identity()->set_name("后");
         later.mutable_life_stage()->mutable_funeral()->set_funeral_level(msg::FuneralLevel::FUNERAL_LEVEL_GRAND);
         later.set_id(13);
         return dead(12).SerializeAsString() + later.SerializeAsString();
       }(),
       true},
      {"with unknown fields", dead(12).SerializeAsString() + std::string("\xa8\x1f\x05\xb2\x1f\x01x", 7), true},
      {"an empty duty",
       [&] {
         // An empty duty means no duty and must not force a full read; the next case, with a rest
         // at home inside, does.
         msg::RoleInfo record = dead(12);
         RoleInfoExtensions::EnsureDuty(record);
         return record.SerializeAsString();
       }(),
       true},
      {"a duty",
       [&] {
         msg::RoleInfo record = dead(12);
         RoleInfoExtensions::EnsureDuty(record).mutable_home_rest();
         return record.SerializeAsString();
       }(),
       false},
      {"a place",
       [&] {
         msg::RoleInfo record = dead(12);
         RoleInfoExtensions::EnsurePlace(record).set_place_id(2);
         return record.SerializeAsString();
       }(),
       false},
      {"living",
       [&] {
         msg::RoleInfo record = dead(12);
         // The short form stands for the dead only, so a living person found among them must be
         // read in full.
         record.mutable_identity()->set_is_dead(false);
         return record.SerializeAsString();
       }(),
       false},
      {"a timed favour",
       [&] {
         msg::RoleInfo record = dead(12);
         RoleInfoExtensions::EnsurePlayerFavorEntry(record).add_modifier_list()->set_expire_turn_index(3);
         return record.SerializeAsString();
       }(),
       false},
      {"a flag",
       [&] {
         msg::RoleInfo record = dead(12);
         (*RoleInfoExtensions::EnsureFlagBlock(record).add_flags()).set_key(5);
         return record.SerializeAsString();
       }(),
       false},
      {"no id", [&] { return dead(0).SerializeAsString(); }(), false},
      {"a name that is no text",
       [&] {
         msg::RoleInfo record = dead(12);
         record.mutable_identity()->set_name("安");
         std::string bytes = record.SerializeAsString();
         // Swaps the three bytes of the character for three that are not valid UTF-8, without
         // changing the length. Only the text is wrong then, and a glance that skips names by
         // length would miss it.
         bytes.replace(bytes.find("安"), 3, "\xe5\xae\xff");
         return bytes;
       }(),
       false},
      {"lines of a chronicle",
       [&] {
         msg::RoleInfo record = dead(12);
         // The chronicle of the dead is kept sealed, so a record whose lines are still open cannot
         // be left as it is.
         record.add_chronicle_list()->set_type(1);
         return record.SerializeAsString();
       }(),
       false},
      {"cut short", dead(12).SerializeAsString().substr(0, 5), false},
  };
  for (const auto& c : cases) {
    // A view of the case's own bytes, without a copy.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    const std::optional<SealedDeadRoles::Sealed> glanced = SealedDeadRoles::Glance(bytes);
    // Stops at the first wrong verdict, since the values below exist only where a glance was
    // given.
    ASSERT_EQ(glanced.has_value(), c.glanced) << c.what;
    // A refused record has nothing to compare, and the one cut short could not be parsed either.
    if (!glanced) continue;
    msg::RoleInfo parsed;
    ASSERT_TRUE(parsed.ParseFromString(c.bytes)) << c.what;
    EXPECT_EQ(glanced->id, parsed.id()) << c.what;
    EXPECT_EQ(glanced->familyId, parsed.identity().family_id()) << c.what;
    EXPECT_EQ(glanced->genealogyId, parsed.identity().genealogy_id()) << c.what;
    EXPECT_EQ(glanced->factionId, parsed.identity().faction_id()) << c.what;
    EXPECT_EQ(glanced->deathTurn, parsed.life_stage().funeral().death_turn_index()) << c.what;
    EXPECT_EQ(glanced->funeralLevel, parsed.life_stage().funeral().funeral_level()) << c.what;
  }
}

TEST(RoleSaveTest, ASlotWhoseDeadAreDamagedOrMisplacedFailsTheLoad) {
  // Two who die in the first years are packed as they are, and many in later ones split into columns.
  std::vector<int> turns = {0, 4, 4, 0};
  // Adds sixty deaths in turn 12, persons 5 to 64, after the two of turn 4.
  turns.resize(turns.size() + 60, 12);
  AddPeopleDyingIn(turns);
  msg::GameMainData good;
  Roles().Save(good);
  // Makes sure that the two blocks really are in different forms, as the cases below are meant to
  // damage both.
  ASSERT_TRUE(good.role_module().sealed_dead_list(0).columns().empty());
  ASSERT_FALSE(good.role_module().sealed_dead_list(1).columns().empty());
  // Each step counts from the place before, so a second step of 0 puts two people on one place,
  // and one step more than there are records leaves a place with nobody to fill it.
  const struct {
    const char* what;
    void (*damage)(msg::RoleSealedDead&);
  } cases[] = {
      {"cut short", [](msg::RoleSealedDead& block) { PackedBytes(block).resize(PackedBytes(block).size() / 2); }},
      {"not packed", [](msg::RoleSealedDead& block) { PackedBytes(block) = "安"; }},
      {"in both forms",
       [](msg::RoleSealedDead& block) {
         // Copies the packed bytes into the other field. Each form is then readable by itself, but
         // nothing says which one counts.
         block.columns().empty() ? block.set_columns(block.records()) : block.set_records(block.columns());
       }},
      {"a place taken twice", [](msg::RoleSealedDead& block) { block.set_place_step(1, 0); }},
      {"a place past everyone", [](msg::RoleSealedDead& block) { block.set_place_step(1, 9); }},
      {"more places than people", [](msg::RoleSealedDead& block) { block.add_place_step(1); }},
  };
  for (const auto& c : cases) {
    for (const int block : {0, 1}) {
      // A fresh copy for each case and block, so that damage does not add up.
      msg::GameMainData data = good;
      c.damage(*data.mutable_role_module()->mutable_sealed_dead_list(block));
      EXPECT_THROW(Roles().Load(data), InvalidDataError) << c.what << " in block " << block;
    }
  }
}

// A load leaves most of the dead unread in their blocks, so damage inside a part of a record that it skips must still
// fail the load rather than a later read of that person in play.
TEST(RoleSaveTest, ASlotWithADeadRecordDamagedWhereTheLoadDoesNotLookFailsTheLoad) {
  AddPeopleDyingIn({0, 3, 3});
  msg::GameMainData good;
  Roles().Save(good);
  ASSERT_EQ(good.role_module().sealed_dead_list_size(), 1);
  // Appends a second vitals part to a record, which protobuf would merge with the first. The tag
  // is taken from a real message instead of being written by hand.
  const auto withVitals = [](std::string body) {
    msg::RoleInfo tag;
    tag.mutable_vitals();
    // The empty part's tag and length, then a length and body of our own.
    std::string bytes = tag.SerializeAsString().substr(0, 1);
    // One byte is enough for the length only while the body is shorter than 128 bytes, as these
    // are.
    bytes += static_cast<char>(body.size());
    return bytes + body;
  };
  // The body with a zero byte in it is given its length, as it would otherwise end at that byte.
  const struct {
    const char* what;
    std::string appended;
  } cases[] = {
      {"a part cut short", withVitals("\x08")},
      {"a part of an unknown kind", withVitals(std::string("\x0f\x00", 2))},
      {"a group left open", withVitals("\x0b")},
  };
  for (const auto& c : cases) {
    msg::GameMainData data = good;
    msg::RoleSealedDead& block = *data.mutable_role_module()->mutable_sealed_dead_list(0);
    std::string plain;
    // Unpacks the block and builds its plain bytes again record by record, so the packing stays
    // sound and only the record inside is damaged.
    SealedDeadRoles::ForEachRecord(SealedDeadRoles::Unpack(block), [&](std::span<const std::uint8_t> bytes) {
      std::string record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      // Nothing has been collected yet when the first record comes, so it alone gets the damage.
      if (plain.empty()) record += c.appended;
      SealedDeadRoles::AppendRecordBytes(record, plain);
    });
    // Both forms are emptied because the new bytes may be stored in either; a leftover in the
    // other would fail the load for the wrong reason.
    block.clear_records();
    block.clear_columns();
    SealedDeadRoles::Store(SealedDeadRoles::Pack(plain), block);
    EXPECT_THROW(Roles().Load(data), InvalidDataError) << c.what;
  }
  // The undamaged slot still loads, and its dead are read in play.
  Roles().Load(good);
  // The failed loads before it must leave nothing behind that stops a sound slot from loading.
  EXPECT_EQ(Roles().GetRole(2)->fullName(), "李安1");
}

TEST(RoleSaveTest, ASlotSaveLendsTheRecordsThatNoLaterStepCanChange) {
  const RoleBasic& idle = AddPerson();
  const RoleBasic& listed = AddPerson();
  RoleBasic& resting = AddPerson();
  // A person with a duty must be copied and not lent, as the check on the third record shows.
  resting.SetHomeRestDuty();

  {
    // The guard is declared after the root and so runs before the root is destroyed, also when an
    // assertion leaves the test early.
    msg::GameMainData data;
    // A failed assertion must not leave the root to free what it borrowed.
    const ScopeExit reclaim([&data] { Roles().ReclaimLentRecords(data); });
    Roles().SaveForSynchronousWrite(data, {listed.id()});
    // A second save into the same root must not free what the first one lent.
    Roles().SaveForSynchronousWrite(data, {listed.id()});
    const auto& records = data.role_module().role_list();
    // Three and not six: the second save replaces the records of the first instead of adding to
    // them.
    ASSERT_EQ(records.size(), 3);
    // The same address means that the registry's own record sits in the root. The other two are
    // copies, one for being named in the call and one for the duty.
    EXPECT_EQ(&records[0], &idle.MainInfo());
    EXPECT_NE(&records[1], &listed.MainInfo());
    EXPECT_NE(&records[2], &resting.MainInfo());
    // Takes the lent records back by hand, and the guard does so once more at the end of the
    // scope, so a second call on an emptied root has to be harmless.
    Roles().ReclaimLentRecords(data);
    EXPECT_TRUE(records.empty());
  }
  // The root is gone by now; had it still owned the lent record, this would read freed memory.
  EXPECT_EQ(idle.fullName(), "李安");
}

TEST(RoleSaveTest, TwoRecordsWithOneIdOrOneWithNoneFailTheLoad) {
  // The first list repeats an id and the second has a 0, which stands for nobody. Neither may be
  // dropped quietly, as ties by id would then point to the wrong person or to none.
  for (const std::vector<RoleId>& ids : {std::vector<RoleId>{1, 1, 2}, std::vector<RoleId>{1, 0, 2}}) {
    msg::GameMainData data;
    for (const RoleId id : ids) data.mutable_role_module()->add_role_list()->set_id(id);
    EXPECT_THROW(Roles().Load(data), InvalidDataError);
  }
}

TEST(RoleSaveTest, ACounterBelowThePeoplesIdsNeverHandsOutTheirsNorNone) {
  msg::GameMainData data;
  // Below the valid ids as well as below those in use.
  data.mutable_role_module()->set_next_id(-2);
  for (const RoleId id : {1, 2, 4}) data.mutable_role_module()->add_role_list()->set_id(id);
  Roles().Load(data);
  // From -2 the counter passes over what is not a valid id and over 1 and 2, which are taken, and
  // gives 3. The next call skips 4 and gives 5, so the check is made on each call and not only at
  // the load.
  EXPECT_EQ(Roles().GetNextId(), 3);
  EXPECT_EQ(Roles().GetNextId(), 5);
}

TEST(AgeBandTest, NamedSetsGoByMajorityAndOthersByTheirBands) {
  using enum RoleAgeGroups;
  // Minor ends and Adult begins at 16, and Adult has no upper end. Elder is a band with one, which
  // 95 is past. In a set of two bands either may match, so 30 fits Middle while 29 falls between
  // the two.
  const struct {
    RoleAgeGroups groups;
    int age;
    bool matches;
  } cases[] = {{Minor, 15, true}, {Minor, 16, false}, {Adult, 95, true},         {Elder, 95, false},
               {Baby, 3, true},   {Prime, 60, true},  {Baby | Middle, 30, true}, {Baby | Middle, 29, false},
               {None, 20, false}};
  for (const auto& c : cases) EXPECT_EQ(RoleAgeGroupsUtils::Matches(c.groups, c.age), c.matches) << c.age;

  // With neither condition set, nobody is shut out.
  EXPECT_EQ(RoleAgeGroupsUtils::FromLegacy({}, cfg::AgeType::None), All);
  // Grown up and a child cannot both hold, so the result is the empty set, which matches no age.
  EXPECT_EQ(RoleAgeGroupsUtils::FromLegacy(true, cfg::AgeType::儿童), None);
  EXPECT_EQ(RoleAgeGroupsUtils::FromLegacy(true, cfg::AgeType::中年), Middle);
  // An age type without a band has no range to draw from and gives a fixed 16.
  EXPECT_EQ(AgeTypeUtils::ResolveRandomYearAge(cfg::AgeType::None), 16);
}

TEST(AgeBandTest, AChildIsYoungerThanEachParent) {
  // The younger parent decides: 18 less one year is 17.
  EXPECT_EQ(AgeTypeUtils::ClampYoungerThanParents(25, 20, 18), 17);
  // An unknown parent sets no limit. The other, aged 0, would give -1, which is raised to 0.
  EXPECT_EQ(AgeTypeUtils::ClampYoungerThanParents(25, std::nullopt, 0), 0);
  EXPECT_EQ(AgeTypeUtils::ClampYoungerThanParents(-2, 30, 30), 0);
  // With both parents unknown the age is returned untouched, so even -2 is not raised to 0 as it
  // is in the call above.
  EXPECT_EQ(AgeTypeUtils::ClampYoungerThanParents(-2, std::nullopt, std::nullopt), -2);
}

}  // namespace

}  // namespace qelmara
