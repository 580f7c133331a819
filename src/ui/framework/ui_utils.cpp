#include "ui/framework/ui_utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/log.h"
#include "engine/widgets/input_field.h"
#include "engine/world/camera.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/framework/ui_configs.h"

namespace qelmara {
namespace {

void CollectUILinksRecursive(const engine::Node& node, std::vector<UILink*>& links) {
  for (engine::Node* child : node.children()) {
    if (auto* link = dynamic_cast<UILink*>(child)) {
      links.push_back(link);
    } else {
      CollectUILinksRecursive(*child, links);
    }
  }
}

}  // namespace

std::vector<UILink*> UIUtils::GetChildUILinks(const engine::Node& node) {
  std::vector<UILink*> links;
  CollectUILinksRecursive(node, links);
  return links;
}

bool UIUtils::IsDecimal(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

UIDefines UIUtils::StringToUIDefines(std::string_view name, bool ignoreCase) {
  int number = 0;
  if (IsDecimal(name)) std::from_chars(name.data(), name.data() + name.size(), number);
  const auto fold = [ignoreCase](unsigned char letter) { return ignoreCase ? std::tolower(letter) : letter; };
  for (const UIConfigData& config : UIConfigs::All()) {
    if (static_cast<int>(config.define) == number || std::ranges::equal(config.name, name, {}, fold, fold))
      return config.define;
  }
  return UIDefines::None;
}

std::optional<Vec2> UIUtils::WorldToUIPosition(Vec2 worldPosition, const engine::Node* target) {
  if (target == nullptr) {
    LogWarning("UIUtils: 目标节点为空！");
    return std::nullopt;
  }
  return target->parent()->ScreenToLocal(engine::Camera::Main().WorldToScreenPoint(worldPosition));
}

void UIUtils::AttachUI(engine::Node& popup, const Rect& target) { UIAttach::Attach(popup, target); }

}  // namespace qelmara
