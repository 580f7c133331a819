#pragma once

#include <string_view>

#include "views/floating_text_box_view.h"

namespace qelmara {

// A gain that floats up and fades.
class FloatingTextBox : public FloatingTextBoxView {
 public:
  using FloatingTextBoxView::FloatingTextBoxView;

  void Play(std::string_view text) {
    textp飘字.SetText(text);
    textp飘字.SetAnchoredPosition({});
    textp飘字.SetAlpha(1);
    anim飘字.Play();
  }
};

}  // namespace qelmara
