/*
 * Maps item ids to handlers that carry out an item's use, and registers the one for land deeds on
 * construction. That handler decides whether a use is refused and leaves the actual spending to
 * ItemProtocol.
 */
#include "gameplay/items/item_use_component.h"

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {
namespace {

class LandDeedUseHandler : public IItemUseHandler {
 public:
  int TemplateId() const override { return GlobalDefines::item_地契_ID; }
  Refusal UseRefusal(ItemUnitId unitId) const override {
    if (!ItemProtocol::IsLandDeed(unitId)) return "地契不足";
    return std::nullopt;
  }

  // Tests the refusal itself, so callers need not ask first. The callbacks run after a successful
  // use, closing the toast before reporting completion.
  bool Execute(ItemUnitId unitId, ItemUseContext context) override {
    if (const Refusal refusal = UseRefusal(unitId)) return Refuse(*refusal);
    if (!ItemProtocol::TryUseLandDeed(unitId)) return false;
    Invoke(context.CloseToast);
    Invoke(context.OnCompleted);
    return true;
  }
};

}  // namespace

ItemUseComponent::ItemUseComponent() { Register(std::make_unique<LandDeedUseHandler>()); }

void ItemUseComponent::Register(std::unique_ptr<IItemUseHandler> handler) {
  // Read before the move, which leaves the handler null. Registering a second handler for the same
  // id replaces the first.
  const int templateId = handler->TemplateId();
  handlerMap_[templateId] = std::move(handler);
}

// The map keeps ownership, so callers must not delete the result. An item without a use gives
// null.
IItemUseHandler* ItemUseComponent::GetHandler(int templateId) const {
  return HasUse(templateId) ? handlerMap_.at(templateId).get() : nullptr;
}

}  // namespace qelmara
