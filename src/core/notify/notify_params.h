#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/signal.h"
#include "config/records/id_count.h"
#include "config/records/item_price.h"
#include "messages/fwd.h"

// The opening arguments of the screens that give feedback.
namespace qelmara {

struct NotifyUIParam {
  enum class BtnColor { Green, Red };

  struct BtnParam {
    BtnColor color = BtnColor::Green;
    std::string text;
    // Decides for itself whether the dialog closes.
    Action onClick;
    // Only shown: charging is up to onClick.
    std::optional<cfg::ItemPrice> price;
    std::string priceText;
    // Drawn greyed for a choice that is closed; still tappable, so that its tap can say why.
    bool grayed = false;
  };

  std::string title = "系统提示";
  std::string content;
  std::vector<BtnParam> btnParamList;
};

struct TipsUIParam {
  std::string content;
  // A report of what came to pass rather than an answer to a tap: it waits until no dialog's text lies under it.
  bool waitsForDialogs = false;
  // Why a tap did nothing: it rises at once, even where no clear room is left beside a dialog.
  bool refusal = false;
};

struct ToastUIParam {
  std::string content;
  // Where the element that the toast points at is on screen.
  Rect attachUI;
};

// DialogScript::FromRoleInfo makes one of a person.
struct DialogSpeaker {
  std::string speakerName;
  // A copy, since the speaker may be nobody in the registry.
  std::shared_ptr<const msg::RoleInfo> speakerAvatar;
};

using DialogCallback = std::function<void(const std::string& dialogId)>;
using DialogSpeakerMap = std::map<std::string, DialogSpeaker>;

struct DialogUIParam {
  std::string dialogId;
  DialogCallback completeDialog;
  DialogCallback onEnterDialog;
  DialogSpeakerMap customSpeakerMap;
  // The starts of further chains, played when the current one ends. Shared, so that the caller may append to it
  // while the conversation runs.
  std::shared_ptr<std::vector<std::string>> dialogQueue;
  std::function<void(const std::string& fromId, const std::string& toId)> onChooseDialog;
  // By segment id, in place of the row's own text.
  std::map<std::string, std::string> contentOverride;
};

struct GeneralProgressUIParam {
  std::string title;
  float time = 0;
  Action onComplete;
};

struct RewardUIParam {
  std::vector<cfg::IdCount> rewards;
  std::string extraStr;
};

namespace engine {
class Node;
}

struct MoneyFlyParam {
  int itemId = 0;
  // The amount gained, which decides how many icons fly.
  int itemCount = 0;
  Vec2 startScreenPoint;
  Vec2 endScreenPoint;
  // The counter to fly into, in place of endScreenPoint. It must outlive the request, as a screen's widgets do.
  engine::Node* endRectTransform = nullptr;
  // Pulses the counter when the last icon lands.
  bool playEndScaleAnim = false;
  Action onComplete;
};

}  // namespace qelmara
