#pragma once

#include <string>

#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/role_select_filter.h"

namespace qelmara {

// Remembers, within the save slot, the choices that the player stored on the people filter.
class RoleSelectFilterManager : public Singleton<RoleSelectFilterManager>, public ISave {
 public:
  // Null until a filter has been stored.
  const msg::RoleSelectFilterSave* TryGetFilter() const { return HasSaved() ? &save_ : nullptr; }
  // Each choice is 0 for any, 1 for yes or 2 for no.
  void SaveFilter(int isAdult, int isMale, int hasInheritTrait, int hasBloodline, int isEstateFamily, int isWorking,
                  int isMarried, int isFavorite, std::string nameKeyword);

  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  bool HasSaved() const { return save_.has_saved(); }
  msg::RoleSelectFilterSave save_;
};

}  // namespace qelmara
