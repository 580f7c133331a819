#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/signal.h"
#include "core/refusal.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

struct ItemUseContext {
  Action CloseToast;
  Action OnCompleted;
};

// Uses one kind of item straight from the inventory.
class IItemUseHandler {
 public:
  virtual ~IItemUseHandler() = default;

  virtual int TemplateId() const = 0;
  virtual Refusal UseRefusal(ItemUnitId unitId) const = 0;
  virtual bool Execute(ItemUnitId unitId, ItemUseContext context) = 0;
};

// The handlers, by item.
class ItemUseComponent {
 public:
  ItemUseComponent();

  bool HasUse(int templateId) const { return handlerMap_.contains(templateId); }
  IItemUseHandler* GetHandler(int templateId) const;

 private:
  // Replaces the item's earlier handler.
  void Register(std::unique_ptr<IItemUseHandler> handler);

  std::map<int, std::unique_ptr<IItemUseHandler>> handlerMap_;
};

}  // namespace qelmara
