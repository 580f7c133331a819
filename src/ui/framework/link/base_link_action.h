#pragma once

#include <fmt/format.h>
#include <map>
#include <string>

namespace qelmara {

enum class LinkType { Custom = 1001, Trait, MatchmakingReset, Role, OpenMyFamily };

using LinkParameters = std::map<std::string, std::string>;

// One kind of link. It writes itself into a text, and is made again from its id text when that is tapped.
class BaseLinkAction {
 public:
  virtual ~BaseLinkAction() = default;

  virtual LinkType linkType() const = 0;
  virtual void Deserialization(const LinkParameters& /*parameters*/) {}
  virtual void OnLinkClicked() = 0;
  virtual std::string GetDisplayText() const = 0;
  virtual std::string GetLinkText() const { return fmt::format("id:{}", linkId()); }

  int linkId() const { return static_cast<int>(linkType()); }
  std::string fullText() const { return fmt::format("<link={}>{}</link>", GetLinkText(), GetDisplayText()); }

 protected:
  static std::string ValueOf(const LinkParameters& parameters, const std::string& key) {
    return parameters.contains(key) ? parameters.at(key) : std::string();
  }
};

}  // namespace qelmara
