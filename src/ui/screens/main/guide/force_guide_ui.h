#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "base/cell.h"
#include "base/geometry.h"
#include "base/signal.h"
#include "engine/node.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class GuideHollowMask;

// A widget's place on screen, asked again each frame so that a moving target stays highlighted. Nothing while the
// widget is gone.
using GuideTargetGetter = std::function<std::optional<Rect>()>;

struct ForceGuideUIParam {
  enum class GuideTargetType { UI = 0, Grid = 1 };

  GuideTargetType targetType = GuideTargetType::UI;
  GuideTargetGetter uiTarget;
  Cell gridPos;
  std::string text;
  Action onClosed;
  bool interceptClick = false;
  Action onTargetClick;
};

// The forced tutorial step: dims the screen but for a hole over one target, with a line of text beside it.
class ForceGuideUI : public UIScreen<ForceGuideUI> {
 public:
  static constexpr float GridFocusZoom = 3.0f;

  bool guideBoxVisible() const { return guideBoxVisible_; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  void BeginGuide(const ForceGuideUIParam& param);
  void ShowGuideBox(int session);
  void PlaceAnchor();
  // The guide box's width and the room it keeps round its words, and for a box other than the one laid out, how far
  // from its target it may lie.
  struct BoxShape {
    float width = 0;
    int padX = 0;
    int padY = 0;
    bool other = false;
    float maxSlide = std::numeric_limits<float>::infinity();
    // It may move along the card that holds the target, not only along the target.
    bool alongCard = false;
  };
  void AttachGuideBox();
  BoxShape ChooseBoxShape(const Rect& target, const UIAttach::ClearKeeps& keeps);
  void ApplyBoxShape(const BoxShape& shape);
  std::optional<UIAttach::ClearPlace> FindPlace(const BoxShape& shape, const Rect& target,
                                                const UIAttach::ClearKeeps& keeps);
  // Whether the box where it lies now covers none of the screens' words, buttons, icons and frames beside its target.
  bool IsBoxClear() const;
  bool IsOtherCard(const Rect& frame) const;
  // Opens a blank in the list after the card that holds the target, as tall as the box needs, and scrolls it into
  // sight: the cards of a crowded list leave the words nowhere to lie but on the next card. False where the target lies
  // in no list's card.
  bool MakeRoomInList();
  void RemoveRoom();
  void PlaceCloseButton();
  void ShowHand(bool shown);
  void PlaceHand();
  void GatherPressables();
  void OnInterceptClick();
  bool IsTapToGoOn() const;
  void Cleanup();
  void SetCameraInput(bool enabled);

  GuideHollowMask* hollowMask_ = nullptr;
  int sessionId_ = 0;
  bool guideActive_ = false;
  bool guideBoxVisible_ = false;
  ForceGuideUIParam::GuideTargetType targetType_ = ForceGuideUIParam::GuideTargetType::UI;
  GuideTargetGetter uiTarget_;
  Cell gridPos_;
  std::string guideText_;
  Action onClosed_;
  Action onTargetClick_;
  bool interceptClick_ = false;
  BoxShape defaultShape_;
  // The shape chosen for the box, and what it was chosen against: the target's place and the gathering of the words.
  std::optional<BoxShape> boxShape_;
  Rect shapeTarget_;
  // The card that holds the target, along which a box other than the one laid out may move past the next card's words.
  std::optional<Rect> targetCard_;
  bool handShown_ = false;
  engine::NodeRef<engine::Node> room_;
  engine::NodeRef<engine::ScrollArea> roomList_;
  Vec2 roomListOffset_;
  int gathered_ = 0;
  int shapeGathered_ = 0;
  // Where the close button was laid out, for a step whose box is not shown.
  std::optional<Vec2> closeHome_;
  // What the screens below would answer a tap on, gathered as the guide box shows: the box keeps off them where it
  // can, and the close button with it, so that it is not taken for a dialog's own close or confirm.
  std::vector<Rect> pressables_;
  // Where the screens below draw words to be read now, gathered with the buttons: the guide box hides none where it
  // can help it.
  std::vector<Rect> words_;
  // What else the guide box keeps off as it does words: what the layouts keep clear, such as a page's header with its
  // title and way back.
  std::vector<Rect> keptClear_;
  // And, less, cards' borders, icons and labelled buttons.
  std::vector<Rect> shapes_;
  // The cards and panels shown, whole.
  std::vector<Rect> frames_;
};

}  // namespace qelmara
