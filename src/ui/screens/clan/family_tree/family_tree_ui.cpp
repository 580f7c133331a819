#include "ui/screens/clan/family_tree/family_tree_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/host.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "ui/screens/clan/family_tree/family_tree_box.h"
#include "ui/screens/clan/family_tree/family_tree_scroll_rect.h"
#include "ui/screens/clan/family_tree/family_tree_ui_role_show_controller.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_tree_ui_view.h"

namespace qelmara {
namespace {

// Moves the view's left edge onto the nearest column's edge, so that the tree never opens on a column of people cut in
// half there, while the person's column stays whole in view.
void SnapToColumn(engine::ScrollArea& area, int personColumn) {
  using Grid = FamilyTreeUI_RoleShowController;
  const float scale = area.content().scale().x;
  if (scale <= 0) return;
  const float pitch = Grid::HORIZONTAL_OFFSET * scale;
  const float reach = (Grid::NAME_REACH + Grid::ROLE_AVATAR_WIDTH + Grid::FOLD_BUTTON_REACH) * scale;
  const Vec2 offset = area.scrollOffset();
  const float limit = area.maxScrollOffset().x;
  // How many columns a view that starts at a column's edge holds whole.
  const int fit = std::max(1, static_cast<int>((area.size().x - reach) / pitch) + 1);
  int first = std::clamp(static_cast<int>(std::lround(offset.x / pitch)), personColumn - fit + 1, personColumn);
  if (static_cast<float>(first) * pitch > limit) {
    first = static_cast<int>(limit / pitch);
    // Near the tree's right end its last column is kept whole instead.
    if (personColumn >= first + fit) return area.SetScrollOffset({limit, offset.y});
  }
  area.SetScrollOffset({static_cast<float>(std::max(0, first)) * pitch, offset.y});
}

// The zoom at which a view holds exactly `columns` whole columns from one column's edge.
float ScaleForColumns(float viewWidth, int columns) {
  using Grid = FamilyTreeUI_RoleShowController;
  const float reach = Grid::NAME_REACH + Grid::ROLE_AVATAR_WIDTH + Grid::FOLD_BUTTON_REACH;
  return viewWidth / (static_cast<float>(columns - 1) * Grid::HORIZONTAL_OFFSET + reach);
}

}  // namespace

REGISTER_SCREEN(FamilyTreeUI);

FamilyTreeUI::FamilyTreeUI() = default;
FamilyTreeUI::~FamilyTreeUI() = default;

bool FamilyTreeUI::SuppressTreeNodeClicks() const {
  return treeScrollRect_ != nullptr && treeScrollRect_->SuppressNodeClicks();
}

engine::Node& FamilyTreeUI::rtfcontent() const { return uiView().scroll族谱.content(); }

void FamilyTreeUI::ApplyScale(float value) {
  auto& slider = uiView().slider可视范围;
  const float before = std::exchange(scale_, std::clamp(value, slider.minValue(), slider.maxValue()));
  slider.SetValueWithoutNotify(scale_);
  rtfcontent().SetScale(scale_);
  if (roleShowController_ == nullptr) return;
  roleShowController_->ShowNamesIfReadable();
  // Zooming out brings more cells into view.
  if (scale_ != before) roleShowController_->PaintPortraitsInView();
}

void FamilyTreeUI::OnInit() {
  auto& view = uiView();
  treeScrollRect_ = &view.scroll族谱;
  roleShowController_ = std::make_unique<FamilyTreeUI_RoleShowController>(*this);
  view.btnpClose.OnClick([this] { OnCloseClick(); });
  view.slider可视范围.OnValueChanged([this](float value) { ApplyScale(value); });
  view.btnp缩小.OnClick([this] { StepZoom(1); });
  view.btnp放大.OnClick([this] { StepZoom(-1); });
  treeScrollRect_->Configure(view.slider可视范围.minValue(), view.slider可视范围.maxValue(),
                             [this](float value) { ApplyScale(value); });
  engine::Host& host = engine::Host::Current();
  focusChanged_ =
      host.onFocusChanged.Connect([this](bool focused) { treeScrollRect_->SetApplicationFocused(focused); });
  pauseChanged_ = host.onPauseChanged.Connect([this](bool paused) { treeScrollRect_->SetApplicationPaused(paused); });
  treeScrollRect_->OnScrolled([this] {
    if (!isOpening_) roleShowController_->PaintPortraitsInView();
  });
  ApplyScale(1);
}

// Each tap moves to the next zoom that fits a whole number of columns, then lines the view up on a column's edge, so
// that neither edge cuts a column in half. Past the last such zoom inside the slider's range a tap does nothing; the
// slider and a pinch still reach every zoom.
void FamilyTreeUI::StepZoom(int columnsMore) {
  using Grid = FamilyTreeUI_RoleShowController;
  const auto& slider = uiView().slider可视范围;
  const float width = treeScrollRect_->size().x;
  std::optional<float> next;
  for (int columns = 1; ScaleForColumns(width, columns) >= slider.minValue(); ++columns) {
    const float scale = ScaleForColumns(width, columns);
    if (scale > slider.maxValue()) continue;
    const bool beyond = columnsMore > 0 ? scale < scale_ - 1e-3f : scale > scale_ + 1e-3f;
    if (beyond && (!next || (columnsMore > 0) == (scale > *next))) next = scale;
  }
  if (!next) return;
  treeScrollRect_->ZoomAboutCentre(*next);
  // The column under the middle of the view, in the content's unscaled points.
  const float middle = (treeScrollRect_->scrollOffset().x + width / 2) / *next;
  SnapToColumn(*treeScrollRect_, static_cast<int>(std::floor(middle / Grid::HORIZONTAL_OFFSET)));
  // A tree smaller than its view lies in a blank margin, into which a zoom about the middle would carry the whole view:
  // the view stays where people are drawn.
  const Vec2 drawn = roleShowController_->drawnSize() * *next;
  const Vec2 offset = treeScrollRect_->scrollOffset();
  treeScrollRect_->SetScrollOffset({std::min(offset.x, std::max(0.f, drawn.x - width)),
                                    std::min(offset.y, std::max(0.f, drawn.y - treeScrollRect_->size().y))});
}

void FamilyTreeUI::OnShow() {
  SetTreeInteraction(false);
  const FamilyTreeUIParam* param = uiParam();
  if (param == nullptr || param->genealogyId == 0) return Close();
  genealogyId_ = param->genealogyId;
  showRoleId_ = param->showRoleId;
  restrictInteraction_ = param->restrictInteraction;
  isOpening_ = true;
  RefreshContext();
  // The person the tree was opened for is in view, however wide the book.
  if (const FamilyTreeBox* cell = roleShowController_->FindTreeBox(roleShowController_->showRoleId())) {
    treeScrollRect_->CenterOn(cell->gameObject());
    const float x = cell->gameObject().anchoredPosition().x - FamilyTreeUI_RoleShowController::NAME_REACH;
    SnapToColumn(*treeScrollRect_,
                 static_cast<int>(std::lround(x / FamilyTreeUI_RoleShowController::HORIZONTAL_OFFSET)));
  }
  isOpening_ = false;
  roleShowController_->PaintPortraitsInView();
  SetTreeInteraction(true);
}

void FamilyTreeUI::OnUpdate() { roleShowController_->PaintFacesLeftInView(); }

void FamilyTreeUI::OnEnable() { SetTreeInteraction(!IsCovered()); }
void FamilyTreeUI::OnDisable() { SetTreeInteraction(false); }
void FamilyTreeUI::OnPause() { SetTreeInteraction(false); }
void FamilyTreeUI::OnResume() { SetTreeInteraction(true); }
void FamilyTreeUI::OnClose() { SetTreeInteraction(false); }

void FamilyTreeUI::SetTreeInteraction(bool enabled) const {
  if (treeScrollRect_ != nullptr) treeScrollRect_->SetInteractionEnabled(enabled);
}

void FamilyTreeUI::RefreshContext() {
  RefreshInfos();
  roleShowController_->RefreshContext(genealogyId_, showRoleId_);
  ApplyScale(scale_);
}

void FamilyTreeUI::RefreshInfos() {
  auto& view = uiView();
  const GenealogyBook* book = GenealogyManager::Instance().Get(genealogyId_);
  if (book == nullptr) {
    view.textp家族名.SetText("族谱");
    view.textp总成员.SetText("0");
    view.textp在世成员.SetText("0");
    return;
  }
  view.textp家族名.SetText(book->surname().empty() ? std::string("族谱") : book->surname() + "氏族谱");
  const GenealogyBook::MemberCounts counts = book->GetMemberCounts();
  view.textp总成员.SetText(fmt::format("{}", counts.all));
  view.textp在世成员.SetText(fmt::format("{}", counts.alive));
}

// Back to the sheet the tree was opened from, whoever was chosen since.
void FamilyTreeUI::OnCloseClick() {
  const RoleId reopen = showRoleId_;
  const bool restrict = restrictInteraction_;
  Close();
  if (reopen != 0) {
    UIManager::Instance().Show<RoleUI>(
        {.roleId = reopen, .familyRelationTab = RoleUIFamilyRelationTab::Son, .restrictInteraction = restrict});
  }
}

}  // namespace qelmara
