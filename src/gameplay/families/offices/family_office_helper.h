#pragma once

#include <string>

#include "config/enums/family_office_effect_type.h"
#include "config/enums/family_office_type.h"

namespace qelmara {

namespace cfg {
struct FamilyOfficeBonus;
}  // namespace cfg

class Family;

// Read-only rules of the six family offices and their bonuses.
class FamilyOfficeHelper {
 public:
  // Null asks about the player's family.
  static bool IsOfficeUnlocked(const Family* family = nullptr);
  // An office whose holder has died is vacant.
  static bool IsOfficeVacant(const Family* family, cfg::FamilyOfficeType office);
  static bool NeedShowFamilyOfficeRedDot();
  static bool IsOfficeVacantRedDot(cfg::FamilyOfficeType office);

  static const cfg::FamilyOfficeBonus* GetActiveBonus(const Family* family, cfg::FamilyOfficeType office);
  // What all the family's offices together add to one effect.
  static int GetEffectAddValue(const Family* family, cfg::FamilyOfficeEffectType effect);

  static std::string FormatEffectText(cfg::FamilyOfficeType office, int addValue);

 private:
  static bool HasIdleAssignableOfficeMember(const Family* family);
  static const cfg::FamilyOfficeBonus* GetHighestBonus(cfg::FamilyOfficeType office, int attrVal);
  static std::string GetEffectDescTemplate(cfg::FamilyOfficeType office);
};

}  // namespace qelmara
