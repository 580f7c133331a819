/*
 * Sets up the shared scene for the interaction tests: two clans, a main role with 5 action points,
 * opened goods bags and a small store of goods. Tests add people with Mine and Theirs, run an
 * interaction through interactions, and compare two Snapshot strings to prove that nothing
 * changed. The managers are reached through Instance(), so the store filled in SetUp is the one
 * the interactions read.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/enums/item_type.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/two_clans_test.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/item.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {

// A flag that means nothing else, so that every interaction's wait can be tried with it.
inline constexpr int kWaitFlag = GlobalDefines::角色Flag_近期问好;

class InteractionTest : public TwoClansTest {
 public:
  InteractionTest() : TwoClansTest(11, 1) {}

  void SetUp() override {
    // The base class goes first, since the next line already uses me.
    TwoClansTest::SetUp();
    me->SetLifespan(500);
    SetActionPoints(5);
    OpenGoodsBags({cfg::ItemType::珍品, cfg::ItemType::方药, cfg::ItemType::特殊});
    ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 100);
    ItemManager::Instance().AddItem(50001, 1);
    ItemManager::Instance().AddItem(50005, 1);
    ItemManager::Instance().AddItem(60003, 1);
  }

  RoleBasic& Mine(MemberSpec spec = {}) { return Settle(AddClanMember(*clan, spec)); }
  RoleBasic& Theirs(MemberSpec spec = {}) { return AddClanMember(*rival, spec); }
  // Ties the role to the clan's official genealogy through the faction id. Theirs skips this step,
  // so an outsider keeps the faction it was made with.
  RoleBasic& Settle(RoleBasic& role) {
    role.SetFactionId(clan->officialGenealogyId());
    return role;
  }

  // Everything the player could have changed.
  std::string Snapshot() const {
    std::string state = std::to_string(roles.ap()) + "|" +
                        std::to_string(ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID)) + "|" +
                        std::to_string(clan->influence()) + "|";
    // Roles are joined in list order, so a person added or removed changes the string as well.
    for (const RoleBasic* role : roles.GetRoleList()) state += role->MainInfo().SerializeAsString();
    return state;
  }

  RoleInteractionComponent& interactions = RoleInteractions();
  RoleManager& roles = RoleManager::Instance();
};

}  // namespace qelmara
