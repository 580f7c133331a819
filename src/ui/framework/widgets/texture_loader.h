#pragma once

#include "base/routines/routine.h"
#include "engine/widgets/image.h"

namespace qelmara {

// Shows a large picture, loaded by address in a later frame, and lets go of it when hidden.
class TextureLoader : public engine::Image {
 public:
  using Image::Image;
  ~TextureLoader() override { pendingLoad_.Stop(); }

  // An empty address clears the picture.
  void Load(std::string_view address, bool isNativeSize = false);

  void OnDisable() override;

 private:
  void Release();

  void OnLoaded();

  std::string currentResPath_;  // Empty once released.
  RoutineHandle pendingLoad_;
  bool isNativeSize_ = false;
};

}  // namespace qelmara
