#pragma once

#include <gtest/gtest.h>

#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "marriage_screens.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {

// The player's clan, led by me, and a rival, on the real tables, in a world of the given seed and year.
class TwoClansTest : public testing::Test {
 public:
  TwoClansTest(int seed, int turn) : seed_(seed), turn_(turn) {}

  void SetUp() override {
    LoadRealTables();
    GameRng::InitNew(seed_);
    GameTurnManager::Instance().SetTurn(turn_);
    clan = &MakePlayerClan();
    rival = &MakeRivalClan();
    me = &LeaderOf(*clan);
  }

  NotifyRecorder notices;
  MarriageScreens screens;
  Family* clan = nullptr;
  Family* rival = nullptr;
  RoleBasic* me = nullptr;

 private:
  int seed_;
  int turn_;
};

}  // namespace qelmara
