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
  };

  std::string title;
  std::string content;
  std::vector<BtnParam> btnParamList;
};

struct TipsUIParam {
  std::string content;
};

struct ToastUIParam {
  std::string content;
  // Where the element that the toast points at is on screen.
  Rect attachUI;
};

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

struct MoneyFlyParam {
  int itemId = 0;
  int count = 0;
  // Screen points. Without an end the coins fly to their counter.
  Vec2 startPos;
  std::optional<Vec2> endPos;
  Action onComplete;
};

}  // namespace qelmara
