/*
 * Declares the screen for the player's own clan. A redraw goes through RefreshContent, which
 * OnResume calls directly and RefreshDisplay calls only while the screen is up. The static helpers
 * work from their arguments alone, so they can run without a live screen.
 */
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class GenealogyBook;
namespace cfg {
struct FamilyLevel;
}

// Empty because the screen shows the player's own clan, so no clan id has to be passed in.
struct MyFamilyMainUIParam {};

// The player's own clan at a glance.
class MyFamilyMainUI : public UIScreen<MyFamilyMainUI> {
 public:
  enum class GenerationState { Enabled, Grey, Unknown };

  static constexpr int GenerationRowSlots = 10;
  static constexpr int GenerationDefaultRows = 2;
  static constexpr int GenerationUnlockRow3AtEnabledCount = 18;
  static constexpr int GenerationUnlockRow4AtEnabledCount = 28;

  // Other code may call this at any time; with the screen hidden it does nothing.
  void RefreshDisplay() {
    if (IsShow()) RefreshContent();
  }

  // Tutorial hooks.
  std::optional<Rect> TryGetDomesticStaffButtonRect() const;
  // The result can be empty, so test it before use.
  std::optional<Rect> TryGetOfficeAreaRect() const;

 private:
  static int ResolveGenerationSlotCount(int generationMaxIndex);
  static std::string FormatNextLevelPrivilege(const cfg::FamilyLevel* current, const cfg::FamilyLevel* next);
  void RefreshContent();

  // The character comes back through the reference, beside the returned state.
  static GenerationState ResolveGenerationBoxState(const GenealogyBook& book, int index, std::string& character);
  static std::string FormatPrivilegeDelta(std::string_view label, int delta, int absolute);

  void OnInit() override;
  void OnShow() override;
  void OnResume() override { RefreshContent(); }

  void RefreshTroops();
  void RefreshOffices();
  void RefreshGenerations();
  void RefreshBreakthrough();

  void OnLeaderClick() const;
  void OnLandNoteClick() const;
  void OnTroopNoteClick() const;
  void OnQuickRefillClick();
  void OnBreakthroughClick() const;
  void OnClansmenClick() const;
  void OnUnknownGenerationClick(int index);
};

}  // namespace qelmara
