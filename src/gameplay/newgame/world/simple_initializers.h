/*
 * Declares one builder for each small section, all behind the same interface, so that a caller can
 * run them without knowing which is which. They hold no state: everything goes in through the root
 * and the choices, and none of them changes the choices.
 */
#pragma once

#include "gameplay/newgame/world/module_initializer.h"

// The builders whose sections start from a few fixed values.
namespace qelmara {

struct GameTurnInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Reaches beyond the root: it also seeds the shared GameRng, so its place among the builders that
// draw random numbers matters.
struct RngInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct GuideRedDotInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Readers cannot count on a copper entry, as it is there only when the origin adds money.
struct ItemInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Follows the trade area table, so a table without rows leaves the list empty.
struct TradeInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct ButlerInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct RoamingMerchantInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct MapInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct MiniGameInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Sets no values. Both of its blocks start with the defaults of their messages.
struct MarryInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct JoyfulNewsInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct CrownGiftInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct KejuInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct CourtInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Fills only the industry order part of the affair module.
struct AffairInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct CalendarHouseholdInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Replaces the whole research progress, so anything written there earlier is lost.
struct ScienceInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

// Copies the player's switch without any check.
struct GuideInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct VipInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

struct CommercializationInitializer : IModuleInitializer {
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

}  // namespace qelmara
