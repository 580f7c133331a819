#pragma once

#include <string_view>

#include "engine/node.h"

namespace qelmara {

// Reads the widgets of one layout or list item by key. The base of every generated view.
class ReferenceCollector {
 public:
  explicit ReferenceCollector(engine::Node& root) : root_(root) {}
  virtual ~ReferenceCollector() = default;
  ReferenceCollector(const ReferenceCollector&) = delete;
  ReferenceCollector& operator=(const ReferenceCollector&) = delete;

  engine::Node& gameObject() const { return root_; }
  void SetActive(bool active) const { root_.SetActive(active); }

 protected:
  // For generated code, whose keys can be wrong only if the layout changed after the build.
  template <typename T>
  T& Require(std::string_view key) const {
    T* widget = key.empty() ? dynamic_cast<T*>(&root_) : Get<T>(key);
    if (widget == nullptr) ThrowMissing(key);
    return *widget;
  }

 private:
  // Nothing when the key is missing or names a widget of another kind.
  template <typename T = engine::Node>
  T* Get(std::string_view key) const {
    return root_.Find<T>(key);
  }

  [[noreturn]] static void ThrowMissing(std::string_view key);

  engine::Node& root_;
};

}  // namespace qelmara
