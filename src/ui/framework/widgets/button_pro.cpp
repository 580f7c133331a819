/*
 * Normalises a label's line breaks, and can pass a click on to the node beneath.
 */
#include "ui/framework/widgets/button_pro.h"

#include "ui/framework/widgets/text_pro.h"
#include "ui/framework/widgets/touch_pass.h"

namespace qelmara {

void ButtonPro::SetText(std::string_view text) { Set("text", TextPro::WithLineBreaks(text)); }

void ButtonPro::OnPointerClick(engine::PointerEvent& event) {
  if (!GetBool("enableTouchPass")) return Click();
  // With nothing beneath, this button does not click either. Otherwise its own click comes first.
  if (engine::Node* beneath = TouchPass::NodeBeneath(*this, event.position)) {
    Click();
    TouchPass::DeliverClick(*beneath, event);
  }
}

}  // namespace qelmara
