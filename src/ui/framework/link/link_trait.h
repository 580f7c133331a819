#pragma once

#include "base/ids.h"
#include "ui/framework/link/base_link_action.h"

namespace qelmara {

// A trait's name. Tapping it does nothing: the screens' own trait buttons show GetTraitDesc.
class LinkTrait : public BaseLinkAction {
 public:
  explicit LinkTrait(int traitId = 0) : traitId_(traitId) {}

  // Everything that the trait does, in sentences; empty for an unknown one.
  static std::string GetTraitDesc(int traitId);

  LinkType linkType() const override { return LinkType::Trait; }
  void Deserialization(const LinkParameters& parameters) override;
  void OnLinkClicked() override {}
  std::string GetDisplayText() const override;
  std::string GetLinkText() const override { return fmt::format("id:{}#traitId:{}", linkId(), traitId_); }

 private:
  int traitId_;
};

}  // namespace qelmara
