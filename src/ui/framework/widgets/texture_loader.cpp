/*
 * Notes the requested address at once and loads the bitmap in a later frame, so a release in
 * between stops the pending load.
 */
#include "ui/framework/widgets/texture_loader.h"

#include "base/diagnostics/log.h"

namespace qelmara {

void TextureLoader::Load(std::string_view address, bool isNativeSize) {
  isNativeSize_ = isNativeSize;
  // Asking for the same address again only updates the size flag, which OnLoaded reads when it
  // runs.
  if (address == currentResPath_) return;
  Release();
  if (address.empty()) return;
  currentResPath_ = address;
  pendingLoad_ = RunNextFrame([this] { OnLoaded(); });
}

void TextureLoader::OnLoaded() {
  if (!engine::Bitmap::Exists(currentResPath_)) return LogError("[TextureLoader] 加载失败: {}", currentResPath_);
  SetSprite(engine::Bitmap::Load(currentResPath_));
  if (isNativeSize_) SetNativeSize();
}

void TextureLoader::Release() {
  pendingLoad_.Stop();
  currentResPath_.clear();
  SetSprite(engine::Sprite());
}

void TextureLoader::OnDisable() {
  if (!GetBool("notReleaseInDisable")) Release();
}

}  // namespace qelmara
