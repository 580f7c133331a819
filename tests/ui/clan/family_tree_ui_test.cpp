#include "ui/screens/clan/family_tree/family_tree_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/input/simulated_input.h"
#include "gameplay/families/family.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_clans.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/family_tree/family_tree_box.h"
#include "ui/screens/clan/family_tree/family_tree_find_box.h"
#include "ui/screens/clan/family_tree/family_tree_rope_box.h"
#include "ui/screens/clan/family_tree/family_tree_scroll_rect.h"
#include "ui/screens/clan/family_tree/family_tree_toast_ui.h"
#include "ui/screens/clan/family_tree/family_tree_ui_role_show_controller.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_tree_toast_ui_view.h"
#include "views/family_tree_ui_view.h"

namespace qelmara {
namespace {

using engine::SimulatedInput;
using engine::TouchPhase;
using Rope = FamilyTreeRopeBox;
using Trace = FamilyTreeFindBox;
using Grid = FamilyTreeUI_RoleShowController;

// A root of forty with three children; the middle one has two of their own.
class FamilyTreeTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    root_ = &Named(LeaderOf(*clan_), "承宗");
    eldest_ = &Named(AddClanMember(*clan_, {.age = 20, .parent = root_}), "长卿");
    middle_ = &Named(AddClanMember(*clan_, {.age = 18, .parent = root_}), "仲卿");
    youngest_ = &Named(AddClanMember(*clan_, {.age = 16, .isMale = false, .parent = root_}), "季兰");
    grandson_ = &Named(AddClanMember(*clan_, {.age = 2, .parent = middle_}), "孟孙");
    granddaughter_ = &Named(AddClanMember(*clan_, {.age = 1, .isMale = false, .parent = middle_}), "仲孙");
    GenealogyManager::Instance().Register(book(), root_->id(), "李");
  }

  static RoleBasic& Named(RoleBasic& role, const char* name) {
    role.MainInfo().mutable_identity()->set_name(name);
    return role;
  }
  int book() const { return clan_->officialGenealogyId(); }
  FamilyTreeUI& OpenTree(RoleId showRoleId, bool restrict = false) {
    return Open<FamilyTreeUI>({.genealogyId = book(), .showRoleId = showRoleId, .restrictInteraction = restrict});
  }
  FamilyTreeUI& tree() const { return *UIManager::Instance().GetUI<FamilyTreeUI>(); }
  // How large the tree is drawn.
  float Zoom() const { return tree().treeScrollRect()->content().scale().x; }
  FamilyTreeUI_RoleShowController& layout() const { return *tree().roleShowController(); }
  FamilyTreeBox& Cell(const RoleBasic& role) const {
    FamilyTreeBox* cell = layout().FindTreeBox(role.id());
    if (cell == nullptr) throw std::runtime_error(role.fullName() + " is not drawn");
    return *cell;
  }
  bool IsDrawn(const RoleBasic& role) const { return layout().FindTreeBox(role.id()) != nullptr; }
  RoleId SheetRoleId() const {
    auto* sheet = UIManager::Instance().GetUI<RoleUI>();
    return sheet != nullptr && IsShown<RoleUI>() ? sheet->uiParam()->roleId : 0;
  }
  // Where a one-line name is drawn, from its first character to its last.
  static Rect Ink(const engine::Text& text) {
    const Rect first = text.CharacterScreenRect(0);
    const Rect last = text.CharacterScreenRect(text.characterCount() - 1);
    const float left = std::min(first.x, last.x);
    const float top = std::min(first.y, last.y);
    return {left, top, std::max(first.xMax(), last.xMax()) - left, std::max(first.yMax(), last.yMax()) - top};
  }
  Vec2 TreeCentre() const { return tree().treeScrollRect()->screenRect().center(); }

  // The tree as drawn: people on a grid of rows from the top and columns from the left, the pieces of cord and of the
  // traced line of descent in the gap below a row. A piece's shape is what its layout shows.
  struct Spot {
    int row = 0;
    int column = 0;
    bool operator==(const Spot&) const = default;
  };
  static Spot SpotOf(const engine::Node& node, float below = 0) {
    const Vec2 at = node.anchoredPosition();
    return {static_cast<int>(std::lround((at.y - below) / Grid::VERTICAL_OFFSET)),
            static_cast<int>(std::lround(at.x / Grid::HORIZONTAL_OFFSET))};
  }
  template <typename Box>
  static std::vector<const Box*> Shown(const UIBoxContainer<Box>& boxes) {
    std::vector<const Box*> shown;
    for (int i = 0; i < boxes.usedCount(); ++i) shown.push_back(&boxes[i]);
    return shown;
  }
  // The name drawn at a spot, or nothing.
  std::string NameAt(int row, int column) const {
    for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
      if (SpotOf(cell->root) == Spot{row, column}) return cell->textp名字.text();
    }
    return {};
  }
  template <typename Box>
  int ShapeAt(const UIBoxContainer<Box>& pieces, int row, int column) const {
    for (const Box* piece : Shown(pieces)) {
      if (SpotOf(piece->root, Grid::ROPE_START_VERTICAL_OFFSET) == Spot{row, column})
        return piece->root.GetInt("shape");
    }
    return 0;
  }
  int RopeAt(int row, int column) const { return ShapeAt(tree().uiView().goFamilyTreeRopeBox, row, column); }
  int TraceAt(int row, int column) const { return ShapeAt(tree().uiView().goFamilyTreeFindBox, row, column); }
  // The lowest row and the rightmost column that hold a person.
  Spot FarthestSpot() const {
    Spot farthest;
    for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
      const Spot spot = SpotOf(cell->root);
      farthest = {std::max(farthest.row, spot.row), std::max(farthest.column, spot.column)};
    }
    return farthest;
  }
  // An open person shows the button that folds them.
  bool IsOpen(const RoleBasic& role) const { return Cell(role).btnp收缩.activeSelf(); }

  Family* clan_ = nullptr;
  RoleBasic* root_ = nullptr;
  RoleBasic* eldest_ = nullptr;
  RoleBasic* middle_ = nullptr;
  RoleBasic* youngest_ = nullptr;
  RoleBasic* grandson_ = nullptr;
  RoleBasic* granddaughter_ = nullptr;
};

TEST_F(FamilyTreeTest, OpensOnAPersonWithTheLineAboveThemOpenAndTraced) {
  root_->SetDeath();
  OpenTree(grandson_->id());

  EXPECT_TRUE(Sees("李氏族谱"));
  EXPECT_EQ(Find(UIDefines::FamilyTreeUI, "textp总成员").GetString("text"), "6");
  EXPECT_EQ(Find(UIDefines::FamilyTreeUI, "textp在世成员").GetString("text"), "5");
  EXPECT_EQ(NameAt(0, 0), root_->fullName());
  EXPECT_TRUE(IsOpen(*root_) && IsOpen(*middle_));
  EXPECT_FALSE(IsOpen(*grandson_));

  // Children side by side under their parent, each subtree as wide as its open branches.
  const std::vector<std::pair<int, std::string>> row1{
      {0, eldest_->fullName()}, {1, middle_->fullName()}, {2, ""}, {3, youngest_->fullName()}};
  for (const auto& [column, name] : row1) EXPECT_EQ(NameAt(1, column), name) << column;
  EXPECT_EQ(NameAt(2, 1), grandson_->fullName());
  EXPECT_EQ(NameAt(2, 2), granddaughter_->fullName());
  EXPECT_EQ((std::vector{RopeAt(0, 0), RopeAt(0, 1), RopeAt(0, 2), RopeAt(0, 3)}),
            (std::vector<int>{Rope::VL_HM, Rope::L_HL_VM, Rope::HL, Rope::S_HL_VM}));
  EXPECT_EQ((std::vector{RopeAt(1, 0), RopeAt(1, 1), RopeAt(1, 2)}), (std::vector<int>{0, Rope::VL_HM, Rope::S_HL_VM}));
  EXPECT_EQ((std::vector{TraceAt(0, 0), TraceAt(0, 1), TraceAt(1, 1), TraceAt(1, 2)}),
            (std::vector<int>{Trace::VL_HM, Trace::HL_VM, Trace::VL, 0}));

  // The person the tree was opened for is in view.
  EXPECT_TRUE(tree().treeScrollRect()->screenRect().Contains(Cell(*grandson_).rtf头像框.screenRect().center()));
}

TEST_F(FamilyTreeTest, FoldingAnAncestorEndsTheTraceThereAndOpeningItAgainRestoresIt) {
  OpenTree(grandson_->id());
  Tap(Cell(*root_).btnp收缩);
  EXPECT_FALSE(IsDrawn(*middle_));
  EXPECT_EQ(FarthestSpot().row, 0);
  EXPECT_EQ(TraceAt(0, 0), 0);
  EXPECT_FALSE(Cell(*root_).btnp收缩.activeSelf());

  Tap(Cell(*root_).btnp展开);
  // The branch below was open, and still is.
  EXPECT_TRUE(IsDrawn(*grandson_));
  EXPECT_EQ(TraceAt(1, 1), Trace::VL);

  Tap(Cell(*middle_).btnp收缩);
  EXPECT_FALSE(IsDrawn(*grandson_));
  EXPECT_EQ(NameAt(1, 2), youngest_->fullName());
  EXPECT_EQ(RopeAt(0, 2), Rope::S_HL_VM);
  // Childless people have neither button.
  EXPECT_FALSE(Cell(*eldest_).btnp展开.activeSelf() || Cell(*eldest_).btnp收缩.activeSelf());
}

TEST_F(FamilyTreeTest, ChoosingAPersonMovesTheTraceAndTheCardLeadsToTheirSheet) {
  OpenTree(grandson_->id(), true);
  Tap(Cell(*youngest_).btnp头像框);

  ASSERT_TRUE(IsShown<FamilyTreeToastUI>());
  EXPECT_EQ(layout().showRoleId(), youngest_->id());
  EXPECT_EQ((std::vector{TraceAt(0, 0), TraceAt(0, 1), TraceAt(0, 3), TraceAt(1, 1)}),
            (std::vector<int>{Trace::VL_HM, Trace::HL, Trace::HL_VM, 0}));
  // Choosing does not lay the tree out again.
  EXPECT_TRUE(IsDrawn(*grandson_));

  Tap(UIDefines::FamilyTreeToastUI, "btnp查看角色");
  EXPECT_FALSE(IsShown<FamilyTreeToastUI>());
  EXPECT_FALSE(IsShown<FamilyTreeUI>());
  EXPECT_EQ(SheetRoleId(), youngest_->id());
  EXPECT_TRUE(UIManager::Instance().GetUI<RoleUI>()->uiParam()->restrictInteraction);
}

TEST_F(FamilyTreeTest, ClosingReturnsToThePersonTheTreeWasOpenedFor) {
  OpenTree(grandson_->id());
  Tap(Cell(*root_).btnp头像框);
  EXPECT_EQ(TraceAt(0, 0), 0);  // The root itself traces nothing.
  Tap(UIDefines::FamilyTreeToastUI, "btnp关闭");
  EXPECT_FALSE(IsShown<FamilyTreeToastUI>());

  Tap(UIDefines::FamilyTreeUI, "btnpClose");
  EXPECT_FALSE(IsShown<FamilyTreeUI>());
  EXPECT_EQ(SheetRoleId(), grandson_->id());
}

TEST_F(FamilyTreeTest, TheSheetsButtonOpensTheTreeOfItsPerson) {
  Open<RoleUI>({.roleId = granddaughter_->id()});
  Tap(UIDefines::RoleUI, "btnp族谱");
  ASSERT_TRUE(IsShown<FamilyTreeUI>());
  EXPECT_FALSE(IsShown<RoleUI>());
  EXPECT_EQ(layout().showRoleId(), granddaughter_->id());
}

TEST_F(FamilyTreeTest, TheWheelZoomsAboutThePointerWithinTheSlidersRangeAndTheZoomIsKept) {
  OpenTree(grandson_->id());
  auto& slider = tree().uiView().slider可视范围;
  const Vec2 face = Cell(*eldest_).rtf头像框.screenRect().center();
  Wheel(face, -2);
  EXPECT_NEAR(Zoom(), 1.2f, 1e-4f);
  EXPECT_NEAR(slider.GetFloat("value"), 1.2f, 1e-4f);
  // What lay under the pointer stays there.
  EXPECT_NEAR((Cell(*eldest_).rtf头像框.screenRect().center() - face).length(), 0, 2);

  Wheel(face, -40);
  EXPECT_EQ(Zoom(), slider.maxValue());
  tree().ApplyScale(-3);
  EXPECT_EQ(Zoom(), slider.minValue());
  EXPECT_EQ(slider.GetFloat("value"), slider.minValue());

  Tap(UIDefines::FamilyTreeUI, "btnpClose");
  OpenTree(grandson_->id());
  EXPECT_EQ(Zoom(), slider.minValue());
}

// Each tap on − brings one whole column more into view and each on + one fewer, lined up so that neither edge of the
// view cuts a column, until no such zoom is left inside the slider's range.
TEST_F(FamilyTreeTest, TheSignsBesideTheSliderStepTheZoomByWholeColumns) {
  for (int i = 0; i < 24; ++i) AddClanMember(*clan_, {.age = 1, .parent = root_});
  OpenTree(middle_->id());
  auto& slider = tree().uiView().slider可视范围;
  const Rect view = tree().treeScrollRect()->screenRect();
  const auto cutColumns = [&] {
    std::vector<std::string> cut;
    const float unit = Cell(*middle_).gameObject().screenRect().width / Grid::ROLE_AVATAR_WIDTH;
    for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
      const Rect box = cell->gameObject().screenRect();
      const float left = box.x - Grid::NAME_REACH * unit;
      const float right = box.xMax() + Grid::FOLD_BUTTON_REACH * unit;
      if ((left < view.x - 1 && right > view.x + 1) || (left < view.xMax() - 1 && right > view.xMax() + 1)) {
        cut.push_back(cell->textp名字.text());
      }
    }
    return cut;
  };
  for (const char* sign : {"btnp缩小", "btnp放大", "btnp缩小"}) {
    std::vector<float> zooms = {Zoom()};
    for (int i = 0; i < 8; ++i) {
      Tap(UIDefines::FamilyTreeUI, sign);
      if (std::abs(Zoom() - zooms.back()) < 1e-4f) break;
      zooms.push_back(Zoom());
      EXPECT_NEAR(slider.GetFloat("value"), Zoom(), 1e-4f);
      EXPECT_EQ(cutColumns(), std::vector<std::string>{}) << sign << " at " << Zoom();
    }
    SCOPED_TRACE(sign);
    EXPECT_GE(zooms.size(), 4u) << "every tap but the last moves the zoom";
    EXPECT_TRUE(std::string(sign) == "btnp放大" ? std::is_sorted(zooms.begin(), zooms.end())
                                                : std::is_sorted(zooms.rbegin(), zooms.rend()));
    EXPECT_GE(*std::min_element(zooms.begin(), zooms.end()), slider.minValue());
    EXPECT_LE(*std::max_element(zooms.begin(), zooms.end()), slider.maxValue());
  }
}

// A tree narrower and shorter than its view: each step of the zoom leaves its people in view, not the blank margin.
TEST_F(FamilyTreeTest, TheSignsKeepASmallTreeInView) {
  OpenTree(root_->id());
  const auto inView = [&](const RoleBasic& person) {
    const Rect view = tree().treeScrollRect()->screenRect();
    const Rect face = Cell(person).rtf头像框.screenRect();
    // The top row's face reaches the view's edge.
    return face.x >= view.x - 1 && face.y >= view.y - 1 && face.xMax() <= view.xMax() + 1 &&
           face.yMax() <= view.yMax() + 1;
  };
  for (const char* sign : {"btnp放大", "btnp缩小"}) {
    for (int i = 0; i < 8; ++i) {
      Tap(UIDefines::FamilyTreeUI, sign);
      EXPECT_TRUE(inView(*root_)) << sign << " at " << Zoom();
    }
  }
}

// The card opens beside the face, clear of the button that folds the branch.
TEST_F(FamilyTreeTest, ThePersonsCardLeavesTheirFoldButtonInSight) {
  OpenTree(grandson_->id());
  for (const RoleBasic* person : {root_, middle_, eldest_}) {
    SCOPED_TRACE(person->fullName());
    Tap(Cell(*person).btnp头像框);
    const Rect card = UIManager::Instance().GetUI<FamilyTreeToastUI>()->uiView().rtf查看角色.screenRect();
    EXPECT_FALSE(card.Overlaps(Cell(*person).rtf头像框.screenRect()));
    for (const engine::Node* fold : {&Cell(*person).btnp收缩, &Cell(*person).btnp展开}) {
      if (fold->activeSelf()) {
        EXPECT_FALSE(card.Overlaps(fold->screenRect()));
      }
    }
    Tap(UIDefines::FamilyTreeToastUI, "btnp关闭");
  }
}

// Zoomed out as far as it goes, every name is still drawn large enough to read, below its own face and clear of its
// neighbours'; zoomed in again it is drawn at its own size.
TEST_F(FamilyTreeTest, NamesStayReadableAtEveryZoom) {
  OpenTree(grandson_->id());
  const auto& slider = tree().uiView().slider可视范围;
  for (const float zoom : {slider.minValue(), 0.8f, 1.0f, slider.maxValue()}) {
    SCOPED_TRACE(zoom);
    tree().ApplyScale(zoom);
    EXPECT_THAT(TextsSmallerThan(30), testing::IsEmpty());
    const std::vector<const FamilyTreeBox*> cells = Shown(tree().uiView().goFamilyTreeBox);
    for (const FamilyTreeBox* cell : cells) {
      const engine::Text& name = cell->textp名字;
      ASSERT_TRUE(name.activeInHierarchy()) << name.text();
      EXPECT_GE(name.smallestCharacterSize(), 30) << name.text();
      const Rect drawn = Ink(name);
      const Rect face = cell->rtf头像框.screenRect();
      EXPECT_FALSE(drawn.Overlaps({face.x + 8, face.y + 8, face.width - 16, face.height - 16})) << name.text();
      for (const FamilyTreeBox* other : cells) {
        if (other == cell) continue;
        const engine::Text& theirs = other->textp名字;
        EXPECT_FALSE(drawn.Overlaps(Ink(theirs))) << name.text() << " and " << theirs.text();
      }
    }
  }
  EXPECT_NEAR(Cell(*eldest_).textp名字.smallestCharacterSize(), 34 * slider.maxValue(), 1);
}

// Cells that a branch brings when it opens take the zoom's size too: a new one was drawn at the unzoomed size, the
// smallest name of the tree, until the next zoom.
TEST_F(FamilyTreeTest, NamesOfABranchOpenedWhileZoomedOutAreReadable) {
  RoleBasic& greatGrandson = AddClanMember(*clan_, {.age = 0, .parent = grandson_});
  AddClanMember(*clan_, {.age = 0, .parent = &greatGrandson});
  OpenTree(grandson_->id());
  tree().ApplyScale(tree().uiView().slider可视范围.minValue());
  Tap(Cell(*grandson_).btnp展开);
  ASSERT_TRUE(IsDrawn(greatGrandson));
  EXPECT_THAT(TextsSmallerThan(30), testing::IsEmpty());
  const float eldest = Cell(*eldest_).textp名字.smallestCharacterSize();
  EXPECT_NEAR(Cell(greatGrandson).textp名字.smallestCharacterSize(), eldest, 0.5f);
}

TEST_F(FamilyTreeTest, ADragPansTheTreeAndOpensNothing) {
  OpenTree(grandson_->id());
  tree().ApplyScale(1.6f);
  auto& area = *tree().treeScrollRect();
  area.SetScrollOffset({});
  const Vec2 start = Cell(*root_).btnp收缩.screenRect().center();
  Drag(start, start + Vec2{-300, 300});
  Step(3);
  EXPECT_GT(area.scrollOffset().x, 200);
  EXPECT_TRUE(IsOpen(*root_));
}

// Panned as far as it goes, the farthest person's fold button is still whole inside the frame: it reaches past the
// portrait's box, and a tree measured by the boxes alone cut it in half at the right and the bottom.
TEST_F(FamilyTreeTest, ThePanReachesTheFarthestFoldButtonWhole) {
  // Wider and deeper than the frame, with children under the farthest, who so show the button.
  RoleBasic* last = nullptr;
  for (int i = 0; i < 3; ++i) last = &AddClanMember(*clan_, {.age = 14 - i, .parent = root_});
  AddClanMember(*clan_, {.age = 0, .parent = last});
  RoleBasic& greatGrandson = AddClanMember(*clan_, {.age = 0, .parent = grandson_});
  AddClanMember(*clan_, {.age = 0, .parent = &greatGrandson});
  OpenTree(grandson_->id());
  Tap(Cell(*grandson_).btnp展开);
  for (const float zoom : {1.f, 1.6f}) {
    tree().ApplyScale(zoom);
    auto& area = *tree().treeScrollRect();
    area.SetScrollOffset(area.maxScrollOffset());
    Step(2);
    const Rect frame = area.screenRect();
    const Spot farthest = FarthestSpot();
    for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
      const Spot spot = SpotOf(cell->root);
      if (spot.column != farthest.column && spot.row != farthest.row) continue;
      for (const auto* fold : {&cell->btnp展开, &cell->btnp收缩}) {
        if (!fold->activeSelf()) continue;
        const Rect button = fold->screenRect();
        if (spot.column == farthest.column) {
          EXPECT_LE(button.xMax(), frame.xMax() + 0.5f) << cell->textp名字.text() << " at zoom " << zoom;
        }
        if (spot.row == farthest.row) {
          EXPECT_LE(button.yMax(), frame.yMax() + 0.5f) << cell->textp名字.text() << " at zoom " << zoom;
        }
      }
    }
  }
}

// Names grow against the zoom past their boxes; panned to either end, the first column's, the last row's and the last
// column's names are whole inside the frame.
TEST_F(FamilyTreeTest, ThePanReachesTheNamesAtTheTreesEdgesWhole) {
  RoleBasic* last = nullptr;
  for (int i = 0; i < 3; ++i) last = &AddClanMember(*clan_, {.age = 14 - i, .parent = root_});
  Named(*last, "婉清如");
  Named(*root_, "承宗嗣");
  RoleBasic& greatGrandson = AddClanMember(*clan_, {.age = 0, .parent = grandson_});
  Named(AddClanMember(*clan_, {.age = 0, .parent = &greatGrandson}), "长孙");
  RoleBasic& below = AddClanMember(*clan_, {.age = 0, .parent = &greatGrandson});
  // Seven rows, deeper than the least height the tree is given.
  RoleBasic& deepest = AddClanMember(*clan_, {.age = 0, .parent = &below});
  Named(AddClanMember(*clan_, {.age = 0, .parent = &deepest}), "末孙");
  OpenTree(deepest.id());
  Tap(Cell(deepest).btnp展开);
  const auto& slider = tree().uiView().slider可视范围;
  for (const float zoom : {slider.minValue(), 1.f, slider.maxValue()}) {
    tree().ApplyScale(zoom);
    auto& area = *tree().treeScrollRect();
    for (const bool farEnd : {false, true}) {
      area.SetScrollOffset(farEnd ? area.maxScrollOffset() : Vec2{});
      Step(2);
      const Rect frame = area.screenRect();
      const Spot farthest = FarthestSpot();
      for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
        const Spot spot = SpotOf(cell->root);
        const engine::Text& name = cell->textp名字;
        if (!name.activeInHierarchy()) continue;
        const Rect ink = Ink(name);
        const std::string said = name.text() + " at zoom " + std::to_string(zoom);
        if (!farEnd && spot.column == 0) {
          EXPECT_GE(ink.x, frame.x - 0.5f) << said;
        }
        if (farEnd && spot.column == farthest.column) {
          EXPECT_LE(ink.xMax(), frame.xMax() + 0.5f) << said;
        }
        if (farEnd && spot.row == farthest.row) {
          EXPECT_GE(ink.y, frame.y - 0.5f) << said;
          EXPECT_LE(ink.yMax(), frame.yMax() + 0.5f) << said;
        }
      }
    }
  }
}

TEST_F(FamilyTreeTest, TwoFingersZoomAndTheTapThatEndsThePinchIsIgnored) {
  OpenTree(grandson_->id());
  const Vec2 centre = TreeCentre();
  SimulatedInput::Finger(1, TouchPhase::Began, centre + Vec2{-100, 0});
  SimulatedInput::Finger(2, TouchPhase::Began, centre + Vec2{100, 0});
  Step(2);
  for (int i = 1; i <= 5; ++i) {
    SimulatedInput::Finger(1, TouchPhase::Moved, centre + Vec2{-100.f - 10 * i, 0});
    SimulatedInput::Finger(2, TouchPhase::Moved, centre + Vec2{100.f + 10 * i, 0});
    Step();
  }
  EXPECT_NEAR(Zoom(), 1.5f, 0.01f);
  EXPECT_NEAR(tree().uiView().slider可视范围.GetFloat("value"), Zoom(), 1e-4f);
  EXPECT_TRUE(tree().SuppressTreeNodeClicks());
  SimulatedInput::Finger(1, TouchPhase::Ended, centre + Vec2{-150, 0});
  SimulatedInput::Finger(2, TouchPhase::Ended, centre + Vec2{150, 0});
  Step();
  EXPECT_TRUE(tree().SuppressTreeNodeClicks());
  Step();
  EXPECT_FALSE(tree().SuppressTreeNodeClicks());
}

TEST_F(FamilyTreeTest, TheFingerLeftAfterAPinchDragsOnAndThreeFingersDoNothing) {
  OpenTree(grandson_->id());
  tree().ApplyScale(1.6f);
  auto& area = *tree().treeScrollRect();
  area.SetScrollOffset({150, 150});
  const Vec2 centre = TreeCentre();
  SimulatedInput::Finger(1, TouchPhase::Began, centre - Vec2{100, 0});
  SimulatedInput::Finger(2, TouchPhase::Began, centre + Vec2{100, 0});
  Step(2);
  const Vec2 face = Cell(*middle_).rtf头像框.screenRect().center();
  // The partner lifts as the finger moves on.
  SimulatedInput::Finger(2, TouchPhase::Ended, centre + Vec2{100, 0});
  for (int i = 1; i <= 4; ++i) {
    SimulatedInput::Finger(1, TouchPhase::Moved, centre - Vec2{100.f + 20 * i, 0});
    Step();
  }
  // The tree follows the finger every step of the way, from where it was when its partner lifted.
  EXPECT_NEAR(Cell(*middle_).rtf头像框.screenRect().center().x - face.x, -80, 2);
  SimulatedInput::Finger(1, TouchPhase::Ended, centre - Vec2{180, 0});
  Step(2);
  EXPECT_FALSE(tree().SuppressTreeNodeClicks());

  const Vec2 offset = area.scrollOffset();
  const float scale = Zoom();
  for (int finger = 1; finger <= 3; ++finger) {
    SimulatedInput::Finger(finger, TouchPhase::Began, centre + Vec2{60.f * (finger - 2), 0});
  }
  Step(2);
  for (int i = 1; i <= 3; ++i) {
    for (int finger = 1; finger <= 3; ++finger) {
      SimulatedInput::Finger(finger, TouchPhase::Moved,
                             centre + Vec2{(60.f + 20 * i) * (finger - 2) - 20.f * i, 30.f * i});
    }
    Step();
  }
  EXPECT_EQ(Zoom(), scale);
  EXPECT_NEAR((area.scrollOffset() - offset).length(), 0, 1e-3f);
  for (int finger = 1; finger <= 3; ++finger) SimulatedInput::Finger(finger, TouchPhase::Ended, centre);
  Step(2);
}

// The window losing focus, or the game being sent away, in the middle of a pinch.
TEST_F(FamilyTreeTest, LeavingTheWindowStopsAPinchUntilEveryFingerHasLifted) {
  struct Leave {
    const char* name;
    Signal<bool>* signal;
    bool away;
  };
  const std::vector<Leave> leaves{{"focus", &host().onFocusChanged, false}, {"pause", &host().onPauseChanged, true}};
  for (const auto& [name, signal, away] : leaves) {
    SCOPED_TRACE(name);
    OpenTree(grandson_->id());
    tree().ApplyScale(1);
    const Vec2 centre = TreeCentre();
    float spread = 100;
    const auto fingers = [&](TouchPhase phase) {
      SimulatedInput::Finger(1, phase, centre - Vec2{spread, 0});
      SimulatedInput::Finger(2, phase, centre + Vec2{spread, 0});
      Step();
    };
    const auto widen = [&] {
      spread += 20;
      fingers(TouchPhase::Moved);
    };
    fingers(TouchPhase::Began);
    Step();
    widen();
    widen();
    const float pinched = Zoom();
    EXPECT_GT(pinched, 1);

    signal->Emit(away);
    widen();
    EXPECT_EQ(Zoom(), pinched);
    EXPECT_TRUE(tree().SuppressTreeNodeClicks());
    // Back again with the fingers still down: they are spent.
    signal->Emit(!away);
    widen();
    widen();
    EXPECT_EQ(Zoom(), pinched);
    EXPECT_TRUE(tree().SuppressTreeNodeClicks());

    fingers(TouchPhase::Ended);
    Step();
    EXPECT_FALSE(tree().SuppressTreeNodeClicks());
    Tap(UIDefines::FamilyTreeUI, "btnpClose");
  }
}

TEST_F(FamilyTreeTest, AFingerThatBeganOffTheTreeNeverPinches) {
  OpenTree(grandson_->id());
  const Vec2 centre = TreeCentre();
  const Vec2 slider = tree().uiView().slider可视范围.screenRect().center();
  SimulatedInput::Finger(1, TouchPhase::Began, slider);
  Step(2);
  // Pressing the slider may set it; only a pinch of the two fingers could change it further.
  const float pressed = Zoom();
  SimulatedInput::Finger(2, TouchPhase::Began, centre);
  Step(2);
  for (int i = 1; i <= 5; ++i) {
    SimulatedInput::Finger(2, TouchPhase::Moved, centre + Vec2{0, -40.f * i});
    Step();
  }
  SimulatedInput::Finger(1, TouchPhase::Ended, slider);
  SimulatedInput::Finger(2, TouchPhase::Ended, centre + Vec2{0, -200});
  Step(2);
  EXPECT_EQ(Zoom(), pressed);
}

TEST_F(FamilyTreeTest, ABookWithoutPeopleOrWithoutNameShowsSo) {
  GenealogyManager::Instance().Register(book(), root_->id(), "");
  OpenTree(0);
  EXPECT_EQ(Find(UIDefines::FamilyTreeUI, "textp家族名").GetString("text"), "族谱");
  Tap(UIDefines::FamilyTreeUI, "btnpClose");
  EXPECT_FALSE(IsShown<RoleUI>());

  Open<FamilyTreeUI>({.genealogyId = 777});
  EXPECT_EQ(Find(UIDefines::FamilyTreeUI, "textp总成员").GetString("text"), "0");
  EXPECT_TRUE(Sees("此谱尚无一人可考"));
  EXPECT_EQ(tree().uiView().goFamilyTreeBox.usedCount(), 0);

  UIManager::Instance().Show<FamilyTreeUI>({});
  Step(2);
  EXPECT_FALSE(IsShown<FamilyTreeUI>());
}

TEST_F(FamilyTreeTest, ALoopInTheChildListsIsDrawnOnce) {
  grandson_->AddSon(root_->id());
  root_->MainInfo().mutable_genealogy()->set_father_id(grandson_->id());
  GenealogyManager::Instance().Register(book(), root_->id(), "李");
  OpenTree(granddaughter_->id());
  EXPECT_EQ(FarthestSpot().row, 2);
  EXPECT_EQ(tree().uiView().goFamilyTreeBox.usedCount(), 6);
}

// Thirty generations of eight on one open line: wider than the grid, which cuts them at its edge. Folding and opening
// again makes no new cells.
TEST_F(FamilyTreeTest, ALargeBookStaysInsideTheGridAndReusesItsCells) {
  RoleBasic* parent = eldest_;
  for (int generation = 0; generation < 30; ++generation) {
    RoleBasic* next = nullptr;
    for (int i = 0; i < 8; ++i) {
      RoleBasic& child = AddClanMember(*clan_, {.age = 1, .parent = parent});
      if (i == 0) next = &child;
    }
    parent = next;
  }
  OpenTree(parent->id());
  EXPECT_EQ(FarthestSpot(), (Spot{31, Grid::kGridColumns - 1}));
  const int drawn = tree().uiView().goFamilyTreeBox.usedCount();
  // The first child of each holds the next generation, so the later siblings of the upper rows lie beyond.
  EXPECT_EQ(drawn, 231);
  EXPECT_TRUE(IsDrawn(*parent));
  Tap(Cell(*root_).btnp收缩);
  Tap(Cell(*root_).btnp展开);
  EXPECT_EQ(tree().uiView().goFamilyTreeBox.usedCount(), drawn);
}

// A wide row opened on people across it: the view starts at a column's edge, with no one cut at the left, and the
// person whole in view, at every zoom. At the row's far end the view ends with it, and only the person is sure to be
// whole.
TEST_F(FamilyTreeTest, TheTreeOpensOnWholeColumnsWithThePersonInView) {
  std::vector<RoleBasic*> row = {eldest_, middle_, youngest_};
  for (int i = 0; i < 24; ++i) row.push_back(&AddClanMember(*clan_, {.age = 1, .parent = root_}));
  for (const float zoom : {1.f, 0.6f, 1.3f}) {
    for (const std::size_t column : {std::size_t{4}, std::size_t{11}, std::size_t{17}, row.size() - 1}) {
      const RoleBasic& person = *row[column];
      OpenTree(person.id());
      tree().ApplyScale(zoom);
      // The zoom is kept, and the next opening finds its first view at it.
      Tap(UIDefines::FamilyTreeUI, "btnpClose");
      OpenTree(person.id());
      const Rect view = tree().treeScrollRect()->screenRect();
      const Rect face = Cell(person).rtf头像框.screenRect();
      EXPECT_TRUE(view.Contains({face.x, face.y}) && view.Contains({face.xMax(), face.yMax()}))
          << zoom << " " << column;
      if (column + 1 == row.size()) continue;
      const float unit = Cell(person).gameObject().screenRect().width / Grid::ROLE_AVATAR_WIDTH;
      for (const FamilyTreeBox* cell : Shown(tree().uiView().goFamilyTreeBox)) {
        // A column from its name's reach on the left to its fold button on the right.
        const Rect box = cell->gameObject().screenRect();
        const float left = box.x - Grid::NAME_REACH * unit;
        const float right = box.xMax() + Grid::FOLD_BUTTON_REACH * unit;
        EXPECT_FALSE(left < view.x - 1 && right > view.x + 1)
            << cell->textp名字.text() << " is cut at the left at " << zoom << " opened on " << column;
      }
    }
  }
}

// A wide book paints only the faces in view; whatever a drag or a zoom brings into view has its face, grey for the
// dead.
TEST_F(FamilyTreeTest, TheFacesInViewArePaintedAndThoseBeyondWaitUntilTheyComeIntoView) {
  std::vector<RoleBasic*> row = {eldest_, middle_, youngest_};
  for (int i = 0; i < 24; ++i) row.push_back(&AddClanMember(*clan_, {.age = 1, .parent = root_}));
  for (RoleBasic* person : row) *person->MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  eldest_->SetDeath();
  OpenTree(row.back()->id());
  auto& area = *tree().treeScrollRect();
  // A frame paints a share of the faces, the middle of the view first.
  const auto settle = [&] {
    for (int frame = 0; frame < 60 && layout().facesLeftInView(); ++frame) Step();
    EXPECT_FALSE(layout().facesLeftInView());
  };
  EXPECT_TRUE(Cell(*row.back()).avatarRoleMask.sprite()) << "the chosen person comes first";
  settle();

  const auto facesInView = [&] {
    int painted = 0;
    for (const RoleBasic* person : row) {
      const FamilyTreeBox& cell = Cell(*person);
      if (!cell.gameObject().screenRect().Overlaps(area.screenRect())) continue;
      EXPECT_TRUE(cell.avatarRoleMask.sprite()) << person->fullName() << " has no face";
      EXPECT_EQ(cell.avatarRoleMask.look().grayscale, person->isDead()) << person->fullName();
      ++painted;
    }
    return painted;
  };
  EXPECT_GT(facesInView(), 0);
  EXPECT_FALSE(Cell(*eldest_).avatarRoleMask.sprite()) << "the far end of the row waits";

  area.SetScrollOffset({});
  settle();
  EXPECT_GT(facesInView(), 0);
  EXPECT_TRUE(Cell(*eldest_).avatarRoleMask.sprite());

  tree().ApplyScale(-3);
  settle();
  EXPECT_GT(facesInView(), FamilyTreeUI_RoleShowController::kFacesPerFrame);
}

}  // namespace
}  // namespace qelmara
