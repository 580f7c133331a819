/*
 * Shows the household posts one category at a time and answers the tutorial's questions about
 * where things are on screen. Picking a tab stores the category, then redraws tabs and rows and
 * scrolls to the top; a roster event redraws the rows only, so the scroll position is not reset.
 * The tutorial queries search the rows now shown and therefore find only posts of the selected
 * category.
 */
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"

#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_box.h"
#include "views/family_domestic_staff_ui_view.h"

namespace qelmara {
namespace {

using Category = cfg::DomesticStaffCategory;

// Moves a vertical scroll area so that the child's top edge sits at the top of its viewport.
void ScrollVerticalToChild(engine::ScrollArea& scroll, const engine::Node& child) {
  // The rectangles read below are only right once pending layout changes are applied.
  engine::Node::RebuildLayout();
  const float scrollable = scroll.content().screenRect().height - scroll.screenRect().height;
  // Content that fits has nothing to scroll, and this also keeps the division below from a zero or
  // negative divisor.
  if (scrollable <= 0.01f) return scroll.SetVerticalNormalizedPosition(1);
  // Position 1 is the top and 0 the bottom. With content 1000 high, a viewport of 400 and a child
  // 150 below the content's top, t is 150 / 600 = 0.25 and the position 0.75. A child 700 down
  // gives t above 1, which is held at 1, the bottom.
  const float t = (scroll.content().screenRect().yMax() - child.screenRect().yMax()) / scrollable;
  scroll.SetVerticalNormalizedPosition(t < 0 ? 1 : 1 - std::min(t, 1.0f));
}

}  // namespace

REGISTER_SCREEN(FamilyDomesticStaffUI);

void FamilyDomesticStaffUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp管家.OnClick([this] { SelectCategory(Category::管家); });
  view.btnp外院.OnClick([this] { SelectCategory(Category::外院); });
  view.btnp内院.OnClick([this] { SelectCategory(Category::内院); });
  view.btnp护院.OnClick([this] { SelectCategory(Category::护院); });
  // Changes made elsewhere arrive here; RefreshDisplay ignores them while the screen is not shown.
  Listen<DomesticStaffChangedEvent>([this](const auto&) { RefreshDisplay(); });
}

void FamilyDomesticStaffUI::OnShow() {
  Family* family = FamilyManager::Instance().myFamily();
  // Needs the player's own clan with an estate, so anything else closes the screen before a roster
  // is touched.
  if (family == nullptr || !family->IsPlayer() || !family->HasEstate()) return Close();
  // Comes before the drawing, so that the rows read rosters already brought up to date.
  DomesticStaffProtocol::SyncAllRosters(family);
  const FamilyDomesticStaffUIParam* param = uiParam();
  selectedCategory_ = param != nullptr ? param->category : Category::管家;
  RefreshTabs();
  RefreshContent();
  uiView().scroll编制.ScrollToTop();
}

void FamilyDomesticStaffUI::OnClose() { GuideManager::Instance().TryStartGuide1006(); }

void FamilyDomesticStaffUI::SelectCategory(Category category) {
  selectedCategory_ = category;
  RefreshTabs();
  RefreshContent();
  uiView().scroll编制.ScrollToTop();
}

void FamilyDomesticStaffUI::RefreshTabs() {
  auto& view = uiView();
  view.btnp管家.SetSelected(selectedCategory_ == Category::管家);
  view.btnp外院.SetSelected(selectedCategory_ == Category::外院);
  view.btnp内院.SetSelected(selectedCategory_ == Category::内院);
  view.btnp护院.SetSelected(selectedCategory_ == Category::护院);
}

void FamilyDomesticStaffUI::RefreshContent() {
  // Checked again because a redraw can come from an event long after OnShow made its own check.
  if (FamilyManager::Instance().myFamily() == nullptr) return Close();
  auto& rows = uiView().goFamilyDomesticStaffBox;
  rows.StartRender();
  for (const DomesticStaffPostBase* handler : DomesticStaffPostRegistry::GetByCategory(selectedCategory_)) {
    rows.Render([&](FamilyDomesticStaffBox& box, bool) {
      if (!box.created()) box.Create(*this);
      box.Bind(handler);
    });
  }
  rows.EndRender();
}

// Null before the view is loaded, and for a post of another tab.
FamilyDomesticStaffBox* FamilyDomesticStaffUI::FindPostBox(int postId) const {
  if (!IsAssetInit()) return nullptr;
  // A pooled row can be inactive and still answer with the post of its last Bind, so being active
  // is tested too.
  return uiView().goFamilyDomesticStaffBox.Find(
      [postId](const FamilyDomesticStaffBox& box) { return box.root.activeSelf() && box.PostId() == postId; });
}

// Gives the first empty seat of the post; locked and filled ones do not count.
std::optional<Rect> FamilyDomesticStaffUI::TryGetEmptySlotClickRect(int postId) const {
  FamilyDomesticStaffBox* row = FindPostBox(postId);
  if (row == nullptr) return std::nullopt;
  const FamilyDomesticStaffRoleBox* slot = row->goFamilyDomesticStaffRoleBox.Find(
      [](const FamilyDomesticStaffRoleBox& box) { return box.root.activeSelf() && box.IsEmptySlot(); });
  if (slot == nullptr) return std::nullopt;
  return slot->btnpClick.screenRect();
}

std::optional<Rect> FamilyDomesticStaffUI::TryGetButlerEmptySlotClickRect() const {
  return TryGetEmptySlotClickRect(DomesticStaffDefines::PostId_管家);
}

std::optional<Rect> FamilyDomesticStaffUI::TryGetHouseServantEmptySlotClickRect() const {
  return TryGetEmptySlotClickRect(DomesticStaffDefines::PostId_家仆);
}

std::optional<Rect> FamilyDomesticStaffUI::TryGetHouseServantBoxRect() const {
  const FamilyDomesticStaffBox* row = FindPostBox(DomesticStaffDefines::PostId_家仆);
  if (row == nullptr) return std::nullopt;
  return row->root.screenRect();
}

std::optional<Rect> FamilyDomesticStaffUI::TryGetButlerBoxRect() const {
  const FamilyDomesticStaffBox* row = FindPostBox(DomesticStaffDefines::PostId_管家);
  if (row == nullptr) return std::nullopt;
  return row->root.screenRect();
}

std::optional<Rect> FamilyDomesticStaffUI::TryGetBackButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnpClose.screenRect();
}

void FamilyDomesticStaffUI::ScrollHouseServantIntoViewForGuide() {
  FamilyDomesticStaffBox* row = FindPostBox(DomesticStaffDefines::PostId_家仆);
  if (row == nullptr) return;
  ScrollVerticalToChild(uiView().scroll编制, row->root);
  // The seats scroll sideways on their own, so the strip is also put back to its start.
  row->scroll岗位.SetHorizontalNormalizedPosition(0);
}

}  // namespace qelmara
