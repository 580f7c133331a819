#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "ui/framework/boxes/ui_box_container.h"

namespace qelmara {

class FamilyTreeBox;
class FamilyTreeUI;
class RoleBasic;
class FamilyTreeRopeBox;
class FamilyTreeFindBox;

// Lays one genealogy book out on a grid of cells: who is drawn and where, the cords from parents to children, and the
// line of descent from the root to the chosen person. Expanding, collapsing and choosing change only this.
class FamilyTreeUI_RoleShowController {
 public:
  static constexpr float HORIZONTAL_OFFSET = 250;
  static constexpr float VERTICAL_OFFSET = -250;
  static constexpr float ROPE_START_VERTICAL_OFFSET = -158;
  static constexpr float ROLE_AVATAR_WIDTH = 161;
  // The fold button's reach past a person's box on the right, with a little room beyond.
  static constexpr float FOLD_BUTTON_REACH = 40;
  static constexpr float ROLE_AVATAR_HEIGHT = 158;
  // A name grown against the zoom reaches past its box: below the lowest row, and a long one beside the first column.
  static constexpr float NAME_REACH = 32;
  static constexpr float HORIZONTAL_DEFAULT = 871;
  static constexpr float VERTICAL_DEFAULT = 1417.9f;
  // What lies beyond the grid is not drawn.
  static constexpr int kGridRows = 200;
  static constexpr int kGridColumns = 200;
  static constexpr int kFacesPerFrame = 4;
  // A frame's time for new faces, after its first: half a frame at 60 a second.
  static constexpr std::chrono::microseconds kFacePaintingPerFrame{8000};

  explicit FamilyTreeUI_RoleShowController(FamilyTreeUI& ui);

  void RefreshContext(int genealogyId, RoleId showRoleId);

  RoleId showRoleId() const { return showRoleId_; }
  // The shown cell of the person, if it is drawn.
  FamilyTreeBox* FindTreeBox(RoleId roleId) const;
  // Zoomed out past reading, the names give way and the faces show the tree's shape; a tap still names the person.
  void ShowNamesIfReadable();
  // Paints the faces of the cells in view that still lack theirs, up to a frame's share of them and of its time. The
  // screen calls it whenever the view moves or zooms, and the other call in every frame, for the faces that a frame had
  // no room for.
  void PaintPortraitsInView();
  void PaintFacesLeftInView();
  bool facesLeftInView() const { return facesLeftInView_; }
  // The drawn people's extent in unscaled points, without the blank margin that fills a small tree's view.
  Vec2 drawnSize() const { return drawnSize_; }

 private:
  static int Cell(int row, int column) { return row * kGridColumns + column; }

  void ResetUnfoldMap();
  void ShowTree();
  int ShowNode(RoleId roleId, int horizontalIndex, int verticalIndex);
  template <typename Box, typename Refresh>
  void RenderLineCells(UIBoxContainer<Box>& pool, const std::vector<int>& grid, Refresh refresh) const;
  void RefreshRope();
  void RefreshFind();
  static void RefreshRopeBox(FamilyTreeRopeBox& box, int status);
  static void RefreshFindBox(FamilyTreeFindBox& box, int status);
  void CollectLinealChildrenInGenealogy(const RoleBasic& role, std::vector<RoleId>& output) const;
  bool HasLinealChildrenInGenealogy(const RoleBasic& role) const;
  void RefreshTreeBox(FamilyTreeBox& box, RoleId roleId);
  static void PaintPortrait(FamilyTreeBox& box);
  void RenderTreeBox(FamilyTreeBox& box, bool created, RoleId roleId, int column, int row);
  void WireTreeBox(FamilyTreeBox& box);
  void OnSelect(FamilyTreeBox& box);
  void ShowEmpty(bool empty);

  FamilyTreeUI* ui_;
  int genealogyId_ = 0;
  RoleId directAncestorRoleId_ = 0;
  RoleId showRoleId_ = 0;
  int maxHorizontalIndex_ = 0;
  Vec2 drawnSize_;
  int maxVerticalIndex_ = 0;
  FamilyTreeBox* lastSelectTreeBox_ = nullptr;
  // The screen's cell pools.
  UIBoxContainer<FamilyTreeBox>& familyTreeContainer_;
  UIBoxContainer<FamilyTreeRopeBox>& ropeBoxContainer_;
  UIBoxContainer<FamilyTreeFindBox>& findBoxContainer_;
  std::set<RoleId> unfoldSet_;
  std::set<RoleId> drawnSet_;  // Of this pass, so that a loop in the child lists is drawn once.
  std::vector<RoleId> roleIdTree_;
  std::vector<int> ropeTree_;
  std::vector<int> findTree_;
  std::vector<RoleId> linealStack_;
  std::vector<RoleId> linealChildrenBuffer_;
  bool facesLeftInView_ = false;
  std::int64_t paintFrame_ = -1;
  int facesPaintedThisFrame_ = 0;
  std::chrono::steady_clock::duration facePaintingThisFrame_{};
};

}  // namespace qelmara
