/*
 * Sizes the toast's text, places its card beside the widget it explains, then moves the card back
 * from any screen edge it comes too near.
 */
#include "ui/screens/popups/toast_ui.h"

#include <algorithm>

#include "engine/screen.h"
#include "ui/framework/ui_utils.h"
#include "views/toast_ui_view.h"

namespace qelmara {
namespace {

constexpr float kMaxWidth = 684;
// The placement lets a toast touch the screen's edge; it keeps a little paper between them.
constexpr float kEdgeMargin = 24;

// The low edge is tested first, so it wins when a span is too long for both margins. A low of 10
// gives 14; a high 4 short of the limit gives -20.
float InwardShift(float low, float high, float limit) {
  if (low < kEdgeMargin) return kEdgeMargin - low;
  if (high > limit - kEdgeMargin) return limit - kEdgeMargin - high;
  return 0;
}

}  // namespace

REGISTER_SCREEN(ToastUI);

void ToastUI::OnInit() {
  uiView().btnp关闭.OnClick([this] { Close(); });
}

void ToastUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  TextPro& text = uiView().text内容;
  text.SetText(uiParam()->content);
  text.SetWidth(std::min(text.preferredSize().x + 1, kMaxWidth));
  engine::Node& card = uiView().rtfbg;
  UIUtils::AttachUI(card, uiParam()->attachUI);
  const Rect placed = card.screenRect();
  const Vec2 shift{InwardShift(placed.x, placed.xMax(), engine::Screen::kWidth),
                   InwardShift(placed.y, placed.yMax(), engine::Screen::kHeight)};
  // Corrects the place AttachUI chose, so it must come after it.
  card.SetScreenPosition(card.screenPosition() + shift);
}

}  // namespace qelmara
