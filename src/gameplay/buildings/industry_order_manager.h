#pragma once

#include <optional>

#include "core/singleton.h"
#include "messages/affair_module.h"

namespace qelmara {

namespace cfg {
struct IndustryOrder;
}

// The orders that the court and the clans place with the estate's industries.
class IndustryOrderManager : public Singleton<IndustryOrderManager> {
 public:
  // The first court order that falls due at the end of this year.
  std::optional<msg::IndustryOrderActive> GetCourtOrderExpiringNextTurn() const;
  static const cfg::IndustryOrder* GetTemplate(const msg::IndustryOrderActive& order);
};

}  // namespace qelmara
