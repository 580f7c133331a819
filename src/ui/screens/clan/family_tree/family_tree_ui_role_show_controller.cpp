/*
 * Draws one family tree on a grid of kGridRows by kGridColumns cells, kept in flat vectors that
 * Cell indexes row by row. RefreshContext finds the root and resets who is open, then ShowTree
 * walks down from the root and fills roleIdTree_ and the largest used column and row. The two line
 * passes read those results to work out their own grids, so the people must be placed before
 * either of them runs. Taps change unfoldSet_ or showRoleId_ and then redraw the tree or only the
 * parts that depend on the choice. Faces are painted apart from the layout, which only marks cells
 * as pending.
 */
#include "ui/screens/clan/family_tree/family_tree_ui_role_show_controller.h"

#include <algorithm>
#include <utility>

#include "base/routines/frame_clock.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/clan/family_tree/family_tree_box.h"
#include "ui/screens/clan/family_tree/family_tree_find_box.h"
#include "ui/screens/clan/family_tree/family_tree_rope_box.h"
#include "ui/screens/clan/family_tree/family_tree_scroll_rect.h"
#include "ui/screens/clan/family_tree/family_tree_toast_ui.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "views/family_tree_ui_view.h"

namespace qelmara {
namespace {

using Controller = FamilyTreeUI_RoleShowController;

// Grid cell (row, column) counted from the content's top left.
void PlaceAt(engine::Node& node, int column, int row, float below) {
  // Anchor and pivot share the top left corner and y grows upwards, so lower rows have negative y.
  // Column 2, row 1 with below 0 lands at x = 32 + 2 * 250 = 532 and y = -250.
  node.SetAnchor({0, 1});
  node.SetPivot({0, 1});
  node.SetAnchoredPosition({Controller::NAME_REACH + static_cast<float>(column) * Controller::HORIZONTAL_OFFSET,
                            static_cast<float>(row) * Controller::VERTICAL_OFFSET + below});
}

// Zero stands for nobody and skips the lookup.
RoleBasic* GetRole(RoleId roleId) { return roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr; }

}  // namespace

// The pools are references into the screen's view, so that view must exist before this controller
// and outlive it. The three grids are allocated once at full size and refilled on each pass.
FamilyTreeUI_RoleShowController::FamilyTreeUI_RoleShowController(FamilyTreeUI& ui)
    : ui_(&ui),
      familyTreeContainer_(ui.uiView().goFamilyTreeBox),
      ropeBoxContainer_(ui.uiView().goFamilyTreeRopeBox),
      findBoxContainer_(ui.uiView().goFamilyTreeFindBox),
      roleIdTree_(kGridRows * kGridColumns, 0),
      ropeTree_(kGridRows * kGridColumns, 0),
      findTree_(kGridRows * kGridColumns, 0) {}

// Nothing here resets a cell's roleId when the cell falls out of use, so the id alone could match
// a cell from an earlier pass. The active check rules that out.
FamilyTreeBox* FamilyTreeUI_RoleShowController::FindTreeBox(RoleId roleId) const {
  return familyTreeContainer_.Find(
      [roleId](const FamilyTreeBox& box) { return box.roleId == roleId && box.gameObject().activeSelf(); });
}

// Starts afresh for a book and person, forgetting which branches were open. Faces are left pending
// here, so a call to PaintPortraitsInView has to follow before they appear.
void FamilyTreeUI_RoleShowController::RefreshContext(int genealogyId, RoleId showRoleId) {
  genealogyId_ = genealogyId;
  showRoleId_ = showRoleId;
  const GenealogyBook* book = GenealogyManager::Instance().Get(genealogyId);
  // A missing book and an unresolved root both end as 0 and lead to the empty state below.
  directAncestorRoleId_ = book != nullptr ? book->ResolveRootRoleId(showRoleId) : 0;
  if (directAncestorRoleId_ != 0) {
    // ShowNode reads the unfold set, so it has to be rebuilt before the tree is drawn.
    ResetUnfoldMap();
    ShowTree();
    return;
  }
  familyTreeContainer_.Clear();
  ropeBoxContainer_.Clear();
  findBoxContainer_.Clear();
  // This pointer refers to a cell of the pool just cleared, and OnSelect would otherwise still use
  // it.
  lastSelectTreeBox_ = nullptr;
  ShowEmpty(true);
}

// The chosen person's own children start folded; the whole line above it starts open.
void FamilyTreeUI_RoleShowController::ResetUnfoldMap() {
  unfoldSet_.clear();
  // With nobody chosen the set stays empty, and the tree shows the root alone, folded.
  const RoleBasic* role = GetRole(showRoleId_);
  if (role == nullptr) return;
  // A loop in the parent links ends the walk where it closes.
  for (const RoleBasic* parent = role->TryGetGenealogyParent(genealogyId_);
       parent != nullptr && parent->id() != showRoleId_ && unfoldSet_.insert(parent->id()).second;
       parent = parent->TryGetGenealogyParent(genealogyId_)) {
  }
}

// Rebuilds the whole layout from unfoldSet_ and showRoleId_. Opening one branch can shift every
// column to its right, so cells are not patched one by one.
void FamilyTreeUI_RoleShowController::ShowTree() {
  // Both line passes look people up in this grid, so ids left from a wider tree would attract
  // lines to empty places.
  std::ranges::fill(roleIdTree_, 0);
  maxHorizontalIndex_ = 0;
  maxVerticalIndex_ = 0;
  // RefreshTreeBox sets this again when the chosen person is drawn. It stays null while that
  // person is hidden in a folded branch.
  lastSelectTreeBox_ = nullptr;
  drawnSet_.clear();

  familyTreeContainer_.StartRender();
  ShowNode(directAncestorRoleId_, 0, 0);
  familyTreeContainer_.EndRender();
  // A branch opened or folded can bring new cells, whose names are grown only here and at each zoom.
  ShowNamesIfReadable();
  RefreshRope();
  RefreshFind();
  ShowEmpty(false);

  // With a largest column of 3 and a largest row of 2, the width is 32 + 750 + 161 + 40 = 983 and
  // the height 500 + 158 + 32 = 690. The content then becomes 983 by 1417.9, because only the
  // height is below its default.
  drawnSize_ = {
      NAME_REACH + static_cast<float>(maxHorizontalIndex_) * HORIZONTAL_OFFSET + ROLE_AVATAR_WIDTH + FOLD_BUTTON_REACH,
      static_cast<float>(maxVerticalIndex_) * -VERTICAL_OFFSET + ROLE_AVATAR_HEIGHT + NAME_REACH};
  const float width = std::max(drawnSize_.x, HORIZONTAL_DEFAULT);
  const float height = std::max(drawnSize_.y, VERTICAL_DEFAULT);
  if (FamilyTreeScrollRect* area = ui_->treeScrollRect()) area->SetContentSize({width, height});
}

// A folded or childless person takes one column; an open one the columns of its children, above the first of them.
int FamilyTreeUI_RoleShowController::ShowNode(RoleId roleId, int horizontalIndex, int verticalIndex) {
  // A person beyond the grid or already drawn in this pass still counts as one column, so the next
  // sibling moves on by one.
  if (horizontalIndex >= kGridColumns || verticalIndex >= kGridRows || !drawnSet_.insert(roleId).second) return 1;
  roleIdTree_[Cell(verticalIndex, horizontalIndex)] = roleId;
  familyTreeContainer_.Render(
      [&](FamilyTreeBox& box, bool created) { RenderTreeBox(box, created, roleId, horizontalIndex, verticalIndex); });
  maxHorizontalIndex_ = std::max(maxHorizontalIndex_, horizontalIndex);
  maxVerticalIndex_ = std::max(maxVerticalIndex_, verticalIndex);

  const RoleBasic* role = GetRole(roleId);
  // Children of the last grid row would have no cells, so the walk stops here even for an open
  // person.
  if (role == nullptr || !unfoldSet_.contains(roleId) || verticalIndex + 1 >= kGridRows) return 1;
  CollectLinealChildrenInGenealogy(*role, linealChildrenBuffer_);
  if (linealChildrenBuffer_.empty()) return 1;
  // The recursion refills the buffer.
  const std::vector<RoleId> children = linealChildrenBuffer_;
  int total = 0;
  for (const RoleId child : children) {
    // The first child shares its parent's column and each later one starts where the one before
    // ended. If the first child of a root at column 0 is open with three folded children, it
    // returns 3, the second child goes to column 3 and the root returns 4.
    const int width = ShowNode(child, horizontalIndex, verticalIndex + 1);
    horizontalIndex += width;
    total += width;
  }
  return total;
}

// One line cell for every marked grid cell, row by row from the top and left to right, in the gap below its row.
template <typename Box, typename Refresh>
void FamilyTreeUI_RoleShowController::RenderLineCells(UIBoxContainer<Box>& pool, const std::vector<int>& grid,
                                                      Refresh refresh) const {
  // A grid value of 0 means no line. A line cell in row 1 sits at y = -250 - 158 = -408, just
  // under the 158 high avatar and in the 92 left before the next row.
  pool.StartRender();
  for (int row = 0; row <= maxVerticalIndex_; ++row) {
    for (int column = 0; column <= maxHorizontalIndex_; ++column) {
      const int status = grid[Cell(row, column)];
      if (status == 0) continue;
      Box& box = pool.Render();
      PlaceAt(box.gameObject(), column, row, ROPE_START_VERTICAL_OFFSET);
      refresh(box, status);
    }
  }
  pool.EndRender();
}

void FamilyTreeUI_RoleShowController::RefreshRope() {
  std::ranges::fill(ropeTree_, 0);
  // The last used row has nobody drawn below it, so it needs no cords, and row + 1 stays within
  // the grid.
  for (int row = 0; row < maxVerticalIndex_; ++row) {
    for (int column = 0; column <= maxHorizontalIndex_; ++column) {
      const RoleId roleId = roleIdTree_[Cell(row, column)];
      const RoleBasic* role = unfoldSet_.contains(roleId) ? GetRole(roleId) : nullptr;
      if (role == nullptr) continue;
      CollectLinealChildrenInGenealogy(*role, linealChildrenBuffer_);
      if (linealChildrenBuffer_.empty()) continue;
      // ShowNode places children in the order of this same list, so the last entry is the
      // rightmost child and marks where the cord ends.
      const RoleId last = linealChildrenBuffer_.back();
      if (linealChildrenBuffer_.size() == 1) {
        ropeTree_[Cell(row, column)] = FamilyTreeRopeBox::VL;
        continue;
      }
      ropeTree_[Cell(row, column)] = FamilyTreeRopeBox::VL_HM;
      // The first child is straight below the parent, so the scan starts one column on. For
      // children at columns 0, 2 and 3 the row reads VL_HM, HL, L_HL_VM, S_HL_VM.
      for (int k = column + 1; k <= maxHorizontalIndex_; ++k) {
        const RoleId below = roleIdTree_[Cell(row + 1, k)];
        if (below == last) {
          ropeTree_[Cell(row, k)] = FamilyTreeRopeBox::S_HL_VM;
          break;
        }
        ropeTree_[Cell(row, k)] = below != 0 ? FamilyTreeRopeBox::L_HL_VM : FamilyTreeRopeBox::HL;
      }
    }
  }

  RenderLineCells(ropeBoxContainer_, ropeTree_, RefreshRopeBox);
}

void FamilyTreeUI_RoleShowController::RefreshFind() {
  std::ranges::fill(findTree_, 0);
  auto& pool = findBoxContainer_;
  // With nobody chosen there is no line of descent, and cells from an earlier choice must go.
  if (showRoleId_ == 0) return pool.Clear();

  // The path from the chosen person up, nearest the top last; its topmost member stands for the root cell.
  linealStack_.clear();
  for (const RoleBasic* member = GetRole(showRoleId_);
       member != nullptr && std::ranges::find(linealStack_, member->id()) == linealStack_.end();
       member = member->TryGetGenealogyParent(genealogyId_)) {
    linealStack_.push_back(member->id());
  }
  if (!linealStack_.empty()) linealStack_.pop_back();

  int column = 0;
  for (int row = 0; row < maxVerticalIndex_ && !linealStack_.empty(); ++row) {
    const RoleId next = linealStack_.back();
    int found = -1;
    // Descendants never stand left of their ancestor, so the search starts at the column reached
    // so far.
    for (int k = column; k <= maxHorizontalIndex_; ++k) {
      if (roleIdTree_[Cell(row + 1, k)] == next) {
        found = k;
        break;
      }
    }
    // Below a folded ancestor the line ends there.
    if (found < 0) continue;
    linealStack_.pop_back();
    if (found == column) {
      findTree_[Cell(row, column)] = FamilyTreeFindBox::VL;
    } else {
      // If the line is at column 0 and the next person at column 3, the row gets VL_HM, HL, HL,
      // HL_VM. The next row then carries on from column 3.
      findTree_[Cell(row, column)] = FamilyTreeFindBox::VL_HM;
      for (int k = column + 1; k < found; ++k) findTree_[Cell(row, k)] = FamilyTreeFindBox::HL;
      findTree_[Cell(row, found)] = FamilyTreeFindBox::HL_VM;
    }
    column = found;
  }

  RenderLineCells(pool, findTree_, RefreshFindBox);
}

// The code goes to the view unchanged, so the constants of FamilyTreeRopeBox must agree with what
// the view draws for each shape.
void FamilyTreeUI_RoleShowController::RefreshRopeBox(FamilyTreeRopeBox& box, int status) {
  box.root.Set("shape", status);
}

void FamilyTreeUI_RoleShowController::RefreshFindBox(FamilyTreeFindBox& box, int status) {
  box.root.Set("shape", status);
}

// Spouses who married in are written in another book and are not drawn.
void FamilyTreeUI_RoleShowController::CollectLinealChildrenInGenealogy(const RoleBasic& role,
                                                                       std::vector<RoleId>& output) const {
  output.clear();
  for (const RoleId childId : role.sonIdList()) {
    // Ids without a role are dropped here, which lets the sort below compare the looked-up roles
    // without testing for null.
    const RoleBasic* child = GetRole(childId);
    if (child != nullptr && child->IsInGenealogyOf(genealogyId_)) output.push_back(childId);
  }
  if (output.size() < 2) return;
  // This order decides the columns from left to right. Being stable, the sort keeps children that
  // compare equal in the order of sonIdList, so redraws do not swap them.
  std::ranges::stable_sort(output, [&role](RoleId a, RoleId b) {
    return RoleRelationUtils::CompareBirthOrder(GetRole(a), GetRole(b), &role) < 0;
  });
}

// Applies the same test as CollectLinealChildrenInGenealogy but stops at the first match, without
// building or sorting a list. The two must stay alike, or a fold button could appear on a person
// with nobody to unfold.
bool FamilyTreeUI_RoleShowController::HasLinealChildrenInGenealogy(const RoleBasic& role) const {
  return std::ranges::any_of(role.sonIdList(), [this](RoleId childId) {
    const RoleBasic* child = GetRole(childId);
    return child != nullptr && child->IsInGenealogyOf(genealogyId_);
  });
}

void FamilyTreeUI_RoleShowController::RenderTreeBox(FamilyTreeBox& box, bool created, RoleId roleId, int column,
                                                    int row) {
  // Handlers are attached once, when the pool makes the cell. A reused cell keeps them, and they
  // find its new person through roleId.
  if (created) WireTreeBox(box);
  box.roleId = roleId;
  PlaceAt(box.gameObject(), column, row, 0);
  RefreshTreeBox(box, roleId);
}

void FamilyTreeUI_RoleShowController::ShowNamesIfReadable() {
  // The smallest text that the screens draw, in canvas pixels, and a little over it to hold names at when zoomed out.
  constexpr float kSmallestReadable = 30;
  constexpr float kHeldAt = 31;
  for (int i = 0; i < familyTreeContainer_.usedCount(); ++i) {
    engine::Text& name = familyTreeContainer_[i].textp名字;
    // A name grows against the zoom so that it stays readable; a name too long for its cell even so is hidden.
    const float grown = name.scale().x;
    // Dividing by the scale left by the last call gives the size without growth, so repeated calls
    // do not build on each other. A name of 20 gets 31 / 20 = 1.55; measured at 31 next time, it
    // works out as 20 again and keeps that scale.
    const float unzoomed = grown > 0 ? name.smallestCharacterSize() / grown : 0;
    const float growth = unzoomed > 0 ? std::max(1.0f, kHeldAt / unzoomed) : 1.0f;
    name.SetScale(growth);
    const float size = unzoomed * growth;
    // A size of 0 means there was nothing to measure, and the name is left on.
    name.SetActive(size == 0 || size >= kSmallestReadable);
  }
}

void FamilyTreeUI_RoleShowController::RefreshTreeBox(FamilyTreeBox& box, RoleId roleId) {
  const RoleBasic* role = GetRole(roleId);
  if (role != nullptr) {
    // The face is only marked here, because decoding it is slow. Whoever refreshes a cell has to
    // call PaintPortraitsInView afterwards.
    box.portraitPending = true;
    box.textp名字.SetText(role->fullName());
  }
  const bool selected = roleId == showRoleId_;
  if (selected) lastSelectTreeBox_ = &box;
  if (const engine::Sprite frame = ui_->uiView().atlasBinder().GetSprite(selected ? "头像框_选中" : "头像框")) {
    box.img头像框.SetSprite(frame);
  }
  const bool hasChildren = role != nullptr && HasLinealChildrenInGenealogy(*role);
  // At most one of the two buttons shows, and neither does for a person without children in this
  // book.
  box.btnp展开.SetActive(hasChildren && !unfoldSet_.contains(roleId));
  box.btnp收缩.SetActive(hasChildren && unfoldSet_.contains(roleId));
}

// Each reads the cell's person when tapped: pooled cells change people.
void FamilyTreeUI_RoleShowController::WireTreeBox(FamilyTreeBox& box) {
  // The handlers hold the cell's address, so the pool must not move a cell once it is wired.
  FamilyTreeBox* cell = &box;
  box.btnp展开.OnClick([this, cell] {
    if (ui_->SuppressTreeNodeClicks()) return;
    // The id is read before ShowTree, which hands out the pooled cells anew and may give this one
    // to another person.
    unfoldSet_.insert(cell->roleId);
    ShowTree();
    PaintPortraitsInView();
  });
  // Open branches below stay in the set and come back open.
  box.btnp收缩.OnClick([this, cell] {
    if (ui_->SuppressTreeNodeClicks()) return;
    unfoldSet_.erase(cell->roleId);
    ShowTree();
    PaintPortraitsInView();
  });
  box.btnp头像框.OnClick([this, cell] {
    if (ui_->SuppressTreeNodeClicks()) return;
    OnSelect(*cell);
  });
}

// Choosing a person moves nobody, so only the line of descent and the two cells whose frame
// changes are refreshed.
void FamilyTreeUI_RoleShowController::OnSelect(FamilyTreeBox& box) {
  showRoleId_ = box.roleId;
  RefreshFind();
  // The old cell goes first, while the pointer still refers to it; refreshing the new cell
  // replaces the pointer. As showRoleId_ has already changed, the old cell gets the plain frame.
  if (lastSelectTreeBox_ != nullptr) RefreshTreeBox(*lastSelectTreeBox_, lastSelectTreeBox_->roleId);
  RefreshTreeBox(box, box.roleId);
  PaintPortraitsInView();
  // Beside the frame and the branch's fold button, which the card would otherwise half cover.
  Rect beside = box.rtf头像框.screenRect();
  for (const engine::Node* fold : {&box.btnp展开, &box.btnp收缩}) {
    if (!fold->activeSelf()) continue;
    const Rect button = fold->screenRect();
    // The rectangle grows to enclose both. A frame from x 100 to 261 and a button from 250 to 290
    // give left 100 and width 190.
    const float left = std::min(beside.x, button.x);
    const float bottom = std::min(beside.y, button.y);
    beside = {left, bottom, std::max(beside.xMax(), button.xMax()) - left,
              std::max(beside.yMax(), button.yMax()) - bottom};
  }
  UIManager::Instance().Show<FamilyTreeToastUI>(
      {.roleId = box.roleId, .attachUI = beside, .restrictInteraction = ui_->RestrictInteraction()});
}

void FamilyTreeUI_RoleShowController::PaintPortraitsInView() {
  // Cleared first and set again only if this pass runs out of its share, so the flag describes the
  // latest pass.
  facesLeftInView_ = false;
  const FamilyTreeScrollRect* area = ui_->treeScrollRect();
  if (area == nullptr) return;
  const Rect view = area->screenRect();
  std::vector<std::pair<float, FamilyTreeBox*>> waiting;
  for (int i = 0; i < familyTreeContainer_.usedCount(); ++i) {
    FamilyTreeBox& box = familyTreeContainer_[i];
    if (!box.portraitPending) continue;
    const Rect cell = box.gameObject().screenRect();
    if (!cell.Overlaps(view)) continue;
    const bool chosen = box.roleId == showRoleId_;
    // Distances are never negative, so -1 puts the chosen person ahead of everyone else.
    waiting.emplace_back(chosen ? -1.0f : (cell.center() - view.center()).length(), &box);
  }
  // A face seen for the first time decodes its pictures, which takes up to tens of milliseconds: the chosen person and
  // then the middle of the view come first, and what the frame has no room or time for follows in the next ones.
  std::ranges::stable_sort(waiting, {}, &std::pair<float, FamilyTreeBox*>::first);
  // Several calls can fall in one frame, for instance while the view moves, and they share one
  // allowance that restarts only with a new frame number.
  if (const std::int64_t frame = FrameClock::frameCount(); frame != paintFrame_) {
    paintFrame_ = frame;
    facesPaintedThisFrame_ = 0;
    facePaintingThisFrame_ = {};
  }
  for (const auto& [distance, box] : waiting) {
    // The first face of a frame is painted however long it takes, so progress is certain. If it
    // takes 20 ms, the second waits for the next frame; if faces take 1 ms each, the count of four
    // ends the pass.
    if (facesPaintedThisFrame_ == kFacesPerFrame ||
        (facesPaintedThisFrame_ > 0 && facePaintingThisFrame_ >= kFacePaintingPerFrame)) {
      facesLeftInView_ = true;
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    PaintPortrait(*box);
    facePaintingThisFrame_ += std::chrono::steady_clock::now() - start;
    ++facesPaintedThisFrame_;
  }
}

void FamilyTreeUI_RoleShowController::PaintFacesLeftInView() {
  if (facesLeftInView_) PaintPortraitsInView();
}

void FamilyTreeUI_RoleShowController::PaintPortrait(FamilyTreeBox& box) {
  // Cleared before the role is looked up, so a cell whose person is gone is not tried again on
  // each pass.
  box.portraitPending = false;
  const RoleBasic* role = GetRole(box.roleId);
  if (role == nullptr) return;
  // Set for the living too, since a reused cell may last have shown someone dead.
  box.avatarRoleMask.mutableLook().grayscale = role->isDead();
  box.avatarRoleMask.Fill(role->MainInfo());
}

void FamilyTreeUI_RoleShowController::ShowEmpty(bool empty) { ui_->uiView().go空.SetActive(empty); }

}  // namespace qelmara
