/*
 * Builds and draws the list of the clan's branches, with at most one branch open. RefreshContent
 * turns the query's views into rows_, and the scroll list then asks for count, height and content
 * by index. Taps and game events don't touch single boxes: they change expandedFactionId_ or the
 * game's data and rebuild the whole list. While drawing, RenderBox notes the first box and the
 * first servant box, and the tutorial hooks answer from those two pointers.
 */
#include "ui/screens/clan/branches/family_fation_ui.h"

#include <fmt/format.h>

#include "engine/widgets/scroll/scroll_area.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "ui/screens/clan/branches/family_fation_box.h"
#include "views/family_fation_ui_view.h"

namespace qelmara {
namespace {

// What a row says of itself, or nothing (false, no rect) when the row is not there.
template <class Answer>
Answer AskBox(const FamilyFationBox* box, Answer (FamilyFationBox::*ask)() const) {
  return box != nullptr ? (box->*ask)() : Answer{};
}

// Clears the flag however the scope is left.
struct ClearOnExit {
  // A reference, so the destructor resets the caller's own flag and not a copy.
  bool& flag;
  ~ClearOnExit() { flag = false; }
};

}  // namespace

REGISTER_SCREEN(FamilyFationUI);

void FamilyFationUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  // The three callbacks all read rows_ by index, so rows_ must be complete before the list is
  // updated.
  view.sv势力.Bind([this](FamilyFationBox& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(rows_.size()); },
                   [this](int index) { return GetItemHeight(index); });
  // Events that come while the screen is hidden are dropped by RefreshIfShown; OnShow rebuilds
  // anyway.
  Listen<FamilyFactionLoyaltyChangedEvent>([this](const auto&) { RefreshIfShown(); });
  Listen<FamilyFactionKindChangedEvent>([this](const auto&) { RefreshIfShown(); });
  Listen<OuterFactionRebellionStartedEvent>([this](const auto&) { RefreshIfShown(); });
  // A group's tier publishes once per branch; the group rebuilds once at its end.
  Listen<FamilyFactionUpkeepTierChangedEvent>([this](const auto&) {
    if (!settingGlobalUpkeep_) RefreshIfShown();
  });
}

void FamilyFationUI::OnShow() {
  const Family* clan = FamilyManager::Instance().myFamily();
  if (clan == nullptr || !clan->IsPlayer()) return Close();
  // Each opening starts with all branches folded and no box remembered from the last one.
  expandedFactionId_ = 0;
  firstServantFactionId_ = 0;
  firstBox_ = nullptr;
  firstServantBox_ = nullptr;
  RefreshContent();
}

void FamilyFationUI::OnResume() { RefreshIfShown(); }

void FamilyFationUI::RefreshIfShown() {
  if (IsShow()) RefreshContent();
}

void FamilyFationUI::RefreshContent() {
  rows_.clear();
  // Cleared before the rebuild, since the new list may have no servant branch to set them again.
  firstServantBox_ = nullptr;
  firstServantFactionId_ = 0;
  std::vector<FamilyFactionView> views = FamilyFactionQuery::BuildAllViews();
  // Counted ahead of the loop, because the group row goes in front of the first outer branch,
  // before the others have been met.
  const auto outerCount = std::ranges::count_if(
      views, [](const FamilyFactionView& view) { return !view.IsMainHouse && !view.IsServantHouse; });
  bool outerSeen = false;
  bool servantSeen = false;
  for (FamilyFactionView& view : views) {
    // The exchange marks the first outer branch as seen even when the count is too low, and the &&
    // keeps other houses from touching the flag. With 2 outer branches there is no group row; with
    // 3 there is one, before the first of them.
    if (!view.IsMainHouse && !view.IsServantHouse && !std::exchange(outerSeen, true) &&
        outerCount >= OuterGlobalMinCount) {
      rows_.push_back({.Kind = FamilyFationRowKind::OuterGlobal});
    }
    if (view.IsServantHouse && !std::exchange(servantSeen, true)) {
      rows_.push_back({.Kind = FamilyFationRowKind::ServantGlobal});
      // Read before the view is moved into its row below.
      firstServantFactionId_ = view.FactionId;
    }
    rows_.push_back({.Kind = FamilyFationRowKind::Faction, .View = std::move(view)});
  }
  uiView().textp仆家数量上限.SetText(fmt::format("仆家数量: {} / {}",
                                                 FamilyFactionServantCostHelper::GetServantHouseholdCount(),
                                                 FamilyFactionServantCostHelper::GetMaxServantHouseholdCount()));
  // Comes last, as drawing needs both rows_ and firstServantFactionId_.
  uiView().sv势力.ForceUpdate();
}

float FamilyFationUI::GetItemHeight(int index) const {
  if (index < 0 || index >= std::ssize(rows_)) return CollapsedHeight;
  const FamilyFationListRow& row = rows_[index];
  if (row.Kind != FamilyFationRowKind::Faction) return GlobalSupportHeight;
  // Uses the same test as RenderBox, so that the space matches what is drawn. With branch 7 open,
  // its row is 1300 high, other branches 180 and group rows 260.
  return expandedFactionId_ != 0 && row.View && row.View->FactionId == expandedFactionId_ ? ExpandedHeight
                                                                                          : CollapsedHeight;
}

void FamilyFationUI::RenderBox(FamilyFationBox& box, int index) {
  if (index < 0 || index >= std::ssize(rows_)) return;
  // The list hands boxes back for later draws, so the setup runs just once for each.
  if (!box.created()) box.Create(*this);
  const FamilyFationListRow& row = rows_[index];
  box.userData = index;
  if (row.Kind == FamilyFationRowKind::ServantGlobal) {
    box.BindServantGlobal();
  } else if (row.Kind == FamilyFationRowKind::OuterGlobal) {
    box.BindOuterGlobal();
  } else if (row.View) {
    box.Bind(*row.View, expandedFactionId_ != 0 && row.View->FactionId == expandedFactionId_);
    // Matched by id rather than index, because group rows shift the positions.
    if (row.View->FactionId == firstServantFactionId_) firstServantBox_ = &box;
  }
  // Row 0 of whatever kind; the box's own queries answer nothing if it doesn't suit them.
  if (index == 0) firstBox_ = &box;
}

void FamilyFationUI::OnBoxExpandToggle(const FamilyFationBox& box, bool expand) {
  // Group rows have one fixed height and no branch id to open.
  if (box.IsGlobalRow()) return;
  const int factionId = box.FactionId();
  if (expand) {
    // Opening one branch folds the other: with 3 open, expanding 5 leaves just 5 open.
    expandedFactionId_ = factionId;
  } else if (factionId == expandedFactionId_) {
    // Folding a branch that isn't the open one leaves the open one alone.
    expandedFactionId_ = 0;
  }
  RefreshContent();
}

void FamilyFationUI::SetGlobalUpkeepTier(bool outer, int tier) {
  {
    settingGlobalUpkeep_ = true;
    // Clears the flag at the inner brace, also when the helper throws, and so before the single
    // rebuild below. The flag holds back just those tier events that arrive while the helper runs.
    const ClearOnExit done{settingGlobalUpkeep_};
    outer ? FamilyFactionHouseholdHelper::TrySetAllOuterUpkeepTier(tier)
          : FamilyFactionServantCostHelper::TrySetAllServantUpkeepTier(tier);
  }
  RefreshIfShown();
}

// Tutorial hooks: each finds nothing when its row or widget is gone or hidden.

FamilyFationBox* FamilyFationUI::TryGetFirstBox() const {
  // A remembered box that the list or the screen has deactivated counts as gone.
  return firstBox_ != nullptr && firstBox_->gameObject().activeInHierarchy() ? firstBox_ : nullptr;
}

FamilyFationBox* FamilyFationUI::TryGetFirstServantBox() const {
  return firstServantBox_ != nullptr && firstServantBox_->gameObject().activeInHierarchy() ? firstServantBox_ : nullptr;
}

std::optional<Rect> FamilyFationUI::TryGetFirstExpandButtonRect() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::TryGetExpandButtonRect);
}

std::optional<Rect> FamilyFationUI::TryGetFirstHouseholdListRect() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::TryGetHouseholdListRect);
}

std::optional<Rect> FamilyFationUI::TryGetFirstUpkeepRect() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::TryGetUpkeepRect);
}

std::optional<Rect> FamilyFationUI::TryGetFirstLowestUpkeepButtonRect() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::TryGetLowestUpkeepButtonRect);
}

bool FamilyFationUI::IsFirstBoxOnLowestUpkeepTier() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::IsOnLowestUpkeepTier);
}

std::optional<Rect> FamilyFationUI::TryGetFirstKeyRoleButtonRect() const {
  return AskBox(TryGetFirstBox(), &FamilyFationBox::TryGetFirstKeyRoleButtonRect);
}

std::optional<Rect> FamilyFationUI::TryGetFirstServantExpandButtonRect() const {
  return AskBox(TryGetFirstServantBox(), &FamilyFationBox::TryGetExpandButtonRect);
}

bool FamilyFationUI::IsFirstServantBoxExpanded() const {
  return AskBox(TryGetFirstServantBox(), &FamilyFationBox::IsExpanded);
}

std::optional<Rect> FamilyFationUI::TryGetFirstServantCostRect() const {
  return AskBox(TryGetFirstServantBox(), &FamilyFationBox::TryGetServantCostRect);
}

void FamilyFationUI::CenterFirstServantCostForGuide() {
  FamilyFationBox* box = TryGetFirstServantBox();
  if (box == nullptr) return;
  // Climbs from the cost widget to the nearest scroll area around it; if there is none, nothing
  // moves.
  for (engine::Node* outer = box->rtf仆家消耗.parent(); outer != nullptr; outer = outer->parent()) {
    if (auto* area = dynamic_cast<engine::ScrollArea*>(outer)) return area->CenterOn(box->rtf仆家消耗);
  }
}

void FamilyFationUI::FoldForGuide() {
  // With nothing open the list is already folded, so the rebuild is spared.
  if (expandedFactionId_ == 0) return;
  expandedFactionId_ = 0;
  RefreshContent();
}

std::optional<Rect> FamilyFationUI::TryGetBackButtonRect() const {
  // Checked before uiView() is used, as the hook may be asked before the screen's assets are
  // ready.
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnpClose.screenRect();
}

}  // namespace qelmara
