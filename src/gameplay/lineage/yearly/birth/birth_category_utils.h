#pragma once

namespace qelmara {

namespace cfg {
struct BirthCategory;
}

// Whether a birth brings a boy, a girl or twins.
class BirthCategoryUtils {
 public:
  // Null only when the table is empty.
  static const cfg::BirthCategory* RollBirthCategory();
};

}  // namespace qelmara
