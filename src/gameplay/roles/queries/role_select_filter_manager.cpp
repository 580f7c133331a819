/*
 * Holds one set of filter choices in memory and copies it whole to and from the save data, so a
 * stored filter lasts with its slot.
 */
#include "gameplay/roles/queries/role_select_filter_manager.h"

#include <utility>

#include "messages/save/main.h"

namespace qelmara {

void RoleSelectFilterManager::SaveFilter(int isAdult, int isMale, int hasInheritTrait, int hasBloodline,
                                         int isEstateFamily, int isWorking, int isMarried, int isFavorite,
                                         std::string nameKeyword) {
  // Set even when every choice is 0 and the keyword is empty, so from here TryGetFilter returns
  // the filter until a Load brings one without the mark.
  save_.set_has_saved(true);
  save_.set_is_adult(isAdult);
  save_.set_is_male(isMale);
  save_.set_has_inherit_trait(hasInheritTrait);
  save_.set_has_bloodline(hasBloodline);
  save_.set_is_estate_family(isEstateFamily);
  save_.set_is_working(isWorking);
  save_.set_is_married(isMarried);
  save_.set_is_favorite(isFavorite);
  save_.set_name_keyword(std::move(nameKeyword));
}

void RoleSelectFilterManager::Load(msg::GameMainData& data) { save_ = data.role_select_filter_save(); }

void RoleSelectFilterManager::Save(msg::GameMainData& data) { *data.mutable_role_select_filter_save() = save_; }

}  // namespace qelmara
