/*
 * Ties an active industry order to its configuration: the order carries a template id, and the row
 * behind it is looked up on demand, null when missing.
 */
#include "gameplay/buildings/industry_order_manager.h"

#include "base/unbuilt.h"
#include "config/tables/tb_tb_industry_order.h"

namespace qelmara {

std::optional<msg::IndustryOrderActive> IndustryOrderManager::GetCourtOrderExpiringNextTurn() const {
  Unbuilt("industry orders");
  return std::nullopt;
}

const cfg::IndustryOrder* IndustryOrderManager::GetTemplate(const msg::IndustryOrderActive& order) {
  return Table<cfg::TbTbIndustryOrder>().GetOrDefault(order.template_id());
}

}  // namespace qelmara
