#pragma once

#include "base/ids.h"
#include "base/signal.h"
#include "ui/framework/link/base_link_action.h"

namespace qelmara {

// Any words with any callback. The callback is kept for the life of the process.
class LinkCustom : public BaseLinkAction {
 public:
  LinkCustom() = default;
  LinkCustom(std::string displayText, Action action)
      : displayText_(std::move(displayText)), customLinkId_(RegisterCustomLink(std::move(action))) {}

  LinkType linkType() const override { return LinkType::Custom; }
  void Deserialization(const LinkParameters& parameters) override;
  void OnLinkClicked() override;
  std::string GetDisplayText() const override { return displayText_; }
  std::string GetLinkText() const override;

 private:
  static std::string RegisterCustomLink(Action action);

  std::string displayText_;
  std::string customLinkId_;
};

// A person's name, which opens their sheet. Rules write the same mark-up with FormatRoleLink.
class LinkRole : public BaseLinkAction {
 public:
  explicit LinkRole(RoleId roleId = 0) : roleId_(roleId) {}

  LinkType linkType() const override { return LinkType::Role; }
  void Deserialization(const LinkParameters& parameters) override;
  void OnLinkClicked() override;
  std::string GetDisplayText() const override;
  std::string GetLinkText() const override { return fmt::format("id:{}#roleId:{}", linkId(), roleId_); }

 private:
  RoleId roleId_;
};

// Offers to buy this year's matchmaking rounds back.
class LinkMatchmakingReset : public BaseLinkAction {
 public:
  LinkType linkType() const override { return LinkType::MatchmakingReset; }
  void OnLinkClicked() override;
  std::string GetDisplayText() const override { return "<color=#CC3300>[重置机缘]</color>"; }
};

// Opens the player's clan, to recruit.
class LinkOpenMyFamily : public BaseLinkAction {
 public:
  LinkType linkType() const override { return LinkType::OpenMyFamily; }
  void OnLinkClicked() override;
  std::string GetDisplayText() const override { return "<color=#B64E48>[立即补员]</color>"; }
};

}  // namespace qelmara
