/*
 * Opens the member picker and its filter on the player's clan, both with the same query from
 * ClanQuery.
 */
#include "gameplay/families/family.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "ui/screens/people/role_select_filter_ui.h"
#include "ui/screens/people/role_select_perfect_ui.h"

namespace qelmara {
namespace {

RoleListQueryParam ClanQuery(const Family& clan) {
  RoleListQueryParam query;
  query.familyId = clan.familyId();
  query.isDead = false;
  // Sorting is switched on along with its rule: by age alone, from the eldest down, among living
  // members.
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  return query;
}

}  // namespace

SHOT(RoleSelectPerfectUI) {
  Family& clan = StartNewWorld();
  ui.Open<RoleSelectPerfectUI>({.queryParam = ClanQuery(clan)});
}

SHOT(RoleSelectFilterUI) {
  Family& clan = StartNewWorld();
  ui.Open<RoleSelectFilterUI>({.filterParam = ClanQuery(clan)});
}

}  // namespace qelmara
