/*
 * Keeps the list of prefixes in use and, on load, hands the restored list to the name generator so
 * that both start from the same names.
 */
#include "gameplay/buildings/names/industry_node_prefix_name_component.h"

#include "base/ranges.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"
#include "messages/estate/build.h"

namespace qelmara {

void IndustryNodePrefixNameComponent::RemovePrefix(const std::string& name) {
  // Erases a single copy; an unknown name changes nothing.
  const auto first = std::ranges::find(usePrefixNames_, name);
  if (first != usePrefixNames_.end()) usePrefixNames_.erase(first);
}

void IndustryNodePrefixNameComponent::ForceUpdate(const msg::IndustryNodePrefixNameInfo& saved) {
  usePrefixNames_ = ToVector(saved.use_prefix_list());
  IndustryNodeNameGenerator::ForceLoadExistingNames(usePrefixNames_);
}

}  // namespace qelmara
