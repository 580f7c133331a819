/*
 * Runs the tap on a link: the id text is split into key and value pairs, the number under id picks
 * an action type, and a fresh action reads its own fields from the pairs and is told of the tap.
 * The action lives only for that call. A missing or unreadable id, an unknown type and a standard
 * exception each end in the log.
 */
#include "ui/framework/link/link_manager.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/text.h"
#include "ui/framework/link/link_actions.h"
#include "ui/framework/link/link_trait.h"

namespace qelmara {
namespace {

// Beyond ASCII, everything but punctuation and symbols counts as a letter.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return c == '_' || std::isalnum(static_cast<int>(c)) != 0;
  // Full-width digits, 0xFF10 to 0xFF19, fall between the last two ranges and count as letters.
  // The full-width colon, 0xFF1A, ends a word but starts no value.
  const bool isPunctuation =
      c < 0xC0 || (c >= 0x2000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20);
  return !isPunctuation;
}

std::unique_ptr<BaseLinkAction> CreateAction(LinkType type) {
  switch (type) {
    case LinkType::Custom:
      return std::make_unique<LinkCustom>();
    case LinkType::Trait:
      return std::make_unique<LinkTrait>();
    case LinkType::MatchmakingReset:
      return std::make_unique<LinkMatchmakingReset>();
    case LinkType::Role:
      return std::make_unique<LinkRole>();
    case LinkType::OpenMyFamily:
      return std::make_unique<LinkOpenMyFamily>();
  }
  // The number came from text and may match no enumerator.
  return nullptr;
}

}  // namespace

void LinkManager::ExecuteLinkClick(const std::string& linkText) {
  try {
    const LinkParameters parameters = ParseLinkText(linkText);
    const auto id = parameters.contains("id") ? ParseInt(parameters.at("id")) : std::nullopt;
    if (!id) return LogWarning("无效的链接文本: {}", linkText);
    const auto action = GetLinkAction(static_cast<LinkType>(*id), parameters);
    if (action == nullptr) return LogWarning("未找到超链接动作: {}", *id);
    action->OnLinkClicked();
  } catch (const std::exception& error) {
    LogError("执行超链接点击时出错: {}", error.what());
  }
}

LinkParameters LinkManager::ParseLinkText(std::string_view linkText) {
  const std::u32string text = DecodeUtf8(linkText);
  const auto wordEnd = [&text](auto from) { return std::find_if_not(from, text.end(), IsWordCharacter); };
  LinkParameters parameters;
  for (auto at = text.begin(); (at = std::find_if(at, text.end(), IsWordCharacter)) != text.end();) {
    // In "id:1004#roleId:42" the key "id" ends at the colon and the value "1004" ends at the #. A
    // word with no colon straight after it is skipped, an empty value is dropped, and a repeated
    // key keeps its last non-empty value.
    const auto key = std::exchange(at, wordEnd(at));
    if (at == text.end() || *at != ':') continue;
    const auto value = at + 1;
    at = wordEnd(value);
    if (at != value) parameters[EncodeUtf8({key, value - 1})] = EncodeUtf8({value, at});
  }
  return parameters;
}

std::unique_ptr<BaseLinkAction> LinkManager::GetLinkAction(LinkType type, const LinkParameters& parameters) {
  auto action = CreateAction(type);
  if (action != nullptr) action->Deserialization(parameters);
  return action;
}

}  // namespace qelmara
