#pragma once

#include <memory>
#include <string_view>

#include "engine/widgets/text.h"
#include "ui/framework/link/base_link_action.h"

namespace qelmara {

// Turns a tapped link's id text, such as "id:1004#roleId:42", into its action.
class LinkManager {
 public:
  // A bad link is logged and does nothing.
  static void ExecuteLinkClick(const std::string& linkText);

 private:
  static LinkParameters ParseLinkText(std::string_view linkText);
  static std::unique_ptr<BaseLinkAction> GetLinkAction(LinkType type, const LinkParameters& parameters);
};

class LinkUtil {
 public:
  // Makes the links in this text, and in any that it is given later, act when tapped.
  static void ForceBuildLink(engine::Text& text) { text.OnLinkClick(LinkManager::ExecuteLinkClick); }
};

}  // namespace qelmara
