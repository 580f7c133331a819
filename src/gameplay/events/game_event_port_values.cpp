/*
 * Converts an item between its port value and its message form, with template id 0 standing for no
 * item.
 */
#include "gameplay/events/game_event_port_values.h"

namespace qelmara {

std::optional<msg::ItemSimpleInfo> GameEventItemValue::ToSimpleInfo() const {
  // The count is not looked at: {0, 5} also gives none.
  if (templateId == 0) return std::nullopt;
  msg::ItemSimpleInfo item;
  item.set_template_id(templateId);
  item.set_count(count);
  return item;
}

GameEventItemValue GameEventItemValue::FromSimpleInfo(const msg::ItemSimpleInfo* item) {
  return item != nullptr ? GameEventItemValue{item->template_id(), item->count()} : GameEventItemValue{};
}

}  // namespace qelmara
