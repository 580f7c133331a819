#pragma once

#include <memory>
#include <vector>

#include "base/ordered.h"
#include "config/enums/domestic_staff_category.h"

namespace qelmara {

class DomesticStaffPostBase;

// One handler for each household post, built on first use and kept for the life of the process.
class DomesticStaffPostRegistry {
 public:
  // In registration order.
  static std::vector<const DomesticStaffPostBase*> GetAll();
  // By the rows' display order; a post without a row sorts as 0.
  static std::vector<const DomesticStaffPostBase*> GetByCategory(cfg::DomesticStaffCategory category);

 private:
  // A later handler for the same post replaces the earlier one.
  static void Register(std::unique_ptr<DomesticStaffPostBase> handler);

  static void EnsureInit();
  static OrderedMap<int, std::unique_ptr<DomesticStaffPostBase>>& Handlers();
  static bool built_;
};

}  // namespace qelmara
