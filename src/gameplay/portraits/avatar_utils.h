#pragma once

#include "base/ids.h"
#include "config/enums/gender_type.h"
#include "messages/role.h"

namespace qelmara {

// Makes portrait records, and decides how a person looks at their age. Its draws are cosmetic.
class AvatarUtils {
 public:
  // The adult man and woman, whose faces are put together from parts.
  static bool IsEditableSet(int faceSet);
  // The plain record of a face set.
  static msg::RoleAvatar GetCustomAvatar(int faceSet);
  static msg::RoleAvatar RandomAvatar(cfg::GenderType gender);
  // Takes the crowns of rank off a commoner's face, the lady's phoenix crown and the gentleman's gold crown, for the
  // style beside it; other sets are left as they are.
  static void PutAsideCrownsOfRank(msg::RoleAvatar& avatar);
  // The face set of a nameless man or woman of a rival clan; an ordinary adult's when the clan has no figures.
  static int GetRandomAvatar(FamilyId familyId);

  // The set to draw: a baby's or a child's until the crowning.
  static int GetShownFaceSet(const msg::RoleInfo& role);
  // The baby's or the child's set, however old the person is.
  static int GetChildFaceSet(const msg::RoleInfo& role);
  // Never on a whole figure.
  static bool ShowsWrinkles(const msg::RoleInfo& role);
  static bool ShowsWrinkles(int faceSet, int age);
};

}  // namespace qelmara
