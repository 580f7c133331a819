#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// A text field. Its limit, set in the layout, and its handlers see committed text only, never what an input method is
// composing.
class InputField : public Selectable {
 public:
  using Selectable::Selectable;
  using TextHandler = std::function<void(const std::string&)>;

  std::string text() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  void OnValueChanged(TextHandler handler) { onValueChanged_ = std::move(handler); }

  void OnCreated() override;
  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void Focus();

  int characterLimit() const { return GetInt("characterLimit"); }  // 0: none.
  std::string Accepted(std::string_view text) const;
  void TakeEditedText();

  std::string text_;
  TextHandler onValueChanged_;
  TextHandler onEndEdit_;
  TextHandler onSubmit_;
};

}  // namespace qelmara::engine
