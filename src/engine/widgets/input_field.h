#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// A text field. Limit, filter and handlers see committed text only, never what an input method is composing.
class InputField : public Selectable {
 public:
  using Selectable::Selectable;
  using TextHandler = std::function<void(const std::string&)>;

  std::string text() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  int characterLimit() const { return GetInt("characterLimit"); }
  void SetCharacterLimit(int limit) { Set("characterLimit", limit); }  // 0: none.
  // Characters for which it answers false are dropped.
  void SetFilter(std::function<bool(char32_t)> accepts) { accepts_ = std::move(accepts); }

  void OnValueChanged(TextHandler handler) { onValueChanged_ = std::move(handler); }

  void Focus();

  void OnCreated() override;
  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  std::string Accepted(std::string_view text) const;
  void TakeEditedText();

  std::string text_;
  std::function<bool(char32_t)> accepts_;
  TextHandler onValueChanged_;
  TextHandler onEndEdit_;
  TextHandler onSubmit_;
};

}  // namespace qelmara::engine
