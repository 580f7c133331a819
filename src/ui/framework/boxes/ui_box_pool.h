#pragma once

#include "core/object_pool.h"
#include "engine/widgets/scroll/seed.h"
#include "ui/framework/boxes/ui_box.h"

namespace qelmara {

// Boxes that come and go one by one: tips, flying coins. Get() gives a shown box and Release() hides it.
template <typename Box>
class UIBoxPool : public ObjectPool<std::shared_ptr<Box>> {
 public:
  using Handle = std::shared_ptr<Box>;

  explicit UIBoxPool(engine::Seed& seed) : ObjectPool<Handle>([&seed] { return CreateFunc(seed); }, ResetAction) {
    this->SetInitAction(InitAction);
    this->SetDisposeAction([](Handle& box) { box->Dispose(); });
  }

 private:
  static Handle CreateFunc(engine::Seed& seed) {
    Handle box = MakeBox<Box>(seed.Clone());
    InitAction(box);
    return box;
  }
  static void InitAction(Handle& box) { box->gameObject().SetActive(true); }
  static void ResetAction(Handle& box) { box->gameObject().SetActive(false); }
};

}  // namespace qelmara
