/*
 * Loads the real game once, then builds a new world from a WorldSpec by stepping frames until the
 * save manager's handle is done. StartNewWorld goes through MakeChoices, which itself calls
 * UseRealGame, so a test needs no separate loading call. Initialization, the opening task and the
 * GamePreDone event follow in that order.
 */
#include "support/worlds/new_world.h"

#include "app/rules/managers.h"
#include "app/rules/save_wiring.h"
#include "base/diagnostics/errors.h"
#include "base/game_reset.h"
#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/misc_utils.h"
#include "core/turn/game_init_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "persistence/save_manager.h"
#include "support/test_tables.h"

namespace qelmara {

void UseRealGame() {
  // The comma expression registers the reset callback once and yields false. When the callback
  // runs, the next call loads everything again.
  static bool isLoaded = (OnForgetGame([] { isLoaded = false; }), false);
  if (isLoaded) return;
  LoadRealTables();
  WireSaves();
  SaveManager::Instance().GlobalLoad();
  RegisterManagers();
  GameEventManager& events = GameEventManager::Instance();
  events.LoadGraphsAsync();
  while (!events.IsGraphsLoaded()) {
    if (events.HasGraphLoadFailed()) throw InvalidOperationError("The event graphs could not be loaded.");
    FrameClock::Step();
  }
  // Set last, so a load that throws is not taken for a finished one.
  isLoaded = true;
}

NewSaveData MakeChoices(const WorldSpec& spec) {
  UseRealGame();
  MiscUtils::SeedRandom(spec.seed);
  NewSaveData choices;
  choices.avatarComponent = AvatarUtils::RandomAvatar(spec.male ? cfg::GenderType::Male : cfg::GenderType::Female);
  // Reseeding comes after the avatar is drawn, so cosmeticSeed changes later draws but not the
  // face.
  if (spec.cosmeticSeed) MiscUtils::SeedRandom(*spec.cosmeticSeed);
  choices.familyName = "沈";
  choices.playerName = "清和";
  choices.selectSpawnIndex = spec.start;
  choices.selectOriginIndex = spec.origin;
  choices.selectAttrIndex = spec.talent;
  choices.guideEnabled = spec.guideEnabled;
  choices.worldSeed = spec.seed;
  // Nine or eleven characters leave the names off, though the list is still copied.
  choices.generationNamesEnabled = spec.generationChars.size() == 10;
  choices.generationChars = spec.generationChars;
  return choices;
}

Family& StartNewWorld(const WorldSpec& spec) {
  SaveManager& saves = SaveManager::Instance();
  const auto handle = saves.NewGame(MakeChoices(spec));
  while (!handle->isDone) {
    if (handle->isFailed) throw InvalidOperationError("The new world could not be built.");
    FrameClock::Step();
  }
  saves.curPlaySaveSlotIndex = spec.slot;
  GameInitManager::Instance().GameInit();
  GameEventManager& events = GameEventManager::Instance();
  const GameEventInstance* opening = events.GetActiveByGraphId(events.GetOpeningGuideGraphId());
  // The opening event may be absent, in which case there is nothing to complete.
  if (opening != nullptr && !spec.openingTask) events.CompleteInstance(opening->InstanceId());
  Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone});
  return *FamilyManager::Instance().myFamily();
}

void PassYears(int count) {
  for (int year = 0; year < count; ++year) {
    GameTurnManager::Instance().NextTurn();
    FamilySuccessionManager::OnCloudEndExpend();
  }
}

}  // namespace qelmara
