/*
 * Shows the NPC clans and the player's own in one scrolling list, sorted by level and then by
 * grace, each in a direction its button flips. A show, a sort click and a refresh all go through
 * RebuildList, which stores family ids in list in their sorted order. The scroll view takes its
 * row count from list and draws through RenderBox, which looks each clan up again by its id, so no
 * clan pointer is kept between draws.
 */
#include "ui/screens/estate_economy/summary/summary_family_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_family_clan_grace.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/queries/family_name_query.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_sort_mark.h"
#include "views/summary_family_box_view.h"
#include "views/summary_family_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SummaryFamilyUI);

void SummaryFamilyUI::OnInit() {
  auto& view = uiView();
  view.sv总览.Bind([this](SummaryFamilyBoxView& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(list.size()); });
  view.btnp门第排序.OnClick([this] {
    levelAscending = !levelAscending;
    RebuildList();
  });
  view.btnp恩义排序.OnClick([this] {
    graceAscending = !graceAscending;
    RebuildList();
  });
}

void SummaryFamilyUI::OnShow() {
  // Both directions go back to ascending before the rebuild, because the comparator and the arrows
  // read them.
  levelAscending = true;
  graceAscending = true;
  RebuildList();
}

void SummaryFamilyUI::RefreshDisplay() {
  if (IsShow()) RebuildList();
}

void SummaryFamilyUI::RebuildList() {
  FamilyManager& families = FamilyManager::Instance();
  std::vector<Family*> clans = families.GetNpcFamilies();
  if (Family* mine = families.myFamily()) clans.push_back(mine);
  // Grace orders clans of equal level, and the id settles what is left, so the result doesn't hang
  // on the order the manager returns. With both ascending, (level 2, grace 5), (1, 9), (2, 3)
  // becomes (1, 9), (2, 3), (2, 5).
  std::stable_sort(clans.begin(), clans.end(), [this](const Family* a, const Family* b) {
    if (a->level() != b->level()) return levelAscending ? a->level() < b->level() : a->level() > b->level();
    if (a->grace() != b->grace()) return graceAscending ? a->grace() < b->grace() : a->grace() > b->grace();
    return a->familyId() < b->familyId();
  });
  list.clear();
  for (const Family* clan : clans) list.push_back(clan->familyId());
  ShowSortMark(uiView().img门第排序, levelAscending);
  ShowSortMark(uiView().img恩义排序, graceAscending);
  uiView().sv总览.ForceUpdate();
}

namespace {

// A grudge must not read like a friendship: ill will in red, good will in green, neither in plain ink.
std::string GraceText(const Family& clan) {
  // A clan without NPC data or without a tier counts as level 0 and keeps its text untagged.
  const cfg::FamilyClanGrace* tier = clan.Npc() != nullptr ? clan.Npc()->GetGraceTier() : nullptr;
  const int level = tier != nullptr ? tier->Tier : 0;
  if (level == 0) return clan.graceStr();
  return fmt::format("<color={}>{}</color>", level > 0 ? "#32845B" : "#B64E48", clan.graceStr());
}

}  // namespace

void SummaryFamilyUI::RenderBox(SummaryFamilyBoxView& box, int index) {
  FamilyManager& families = FamilyManager::Instance();
  const FamilyId id = list[index];
  const Family* clan = families.GetFamily(id);
  if (clan == nullptr) return;
  const bool mine = id == families.myFamilyId();
  box.textp家族.SetText(FamilyNameQuery::DistinctName(*clan));
  box.textp门第.SetText(clan->levelStr());
  box.textp恩义.SetText(mine ? "—" : GraceText(*clan));
  box.reddotDot.RefreshWithCount(!mine && families.IsFamilyRedDot(id) ? 1 : 0);
  // The click keeps the id and looks the clan up again, so a clan gone since the row was drawn
  // makes the click do nothing.
  box.btnp前往.OnClick([id] {
    FamilyManager& all = FamilyManager::Instance();
    const Family* target = all.GetFamily(id);
    if (target == nullptr) return;
    CameraUtils::CameraFocus(target->centerPos());
    if (id == all.myFamilyId()) {
      UIManager::Instance().Show<MyFamilyMainUI>();
    } else {
      UIManager::Instance().Show<FamilyMainUI>({.familyId = id});
    }
  });
}

}  // namespace qelmara
