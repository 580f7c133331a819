/*
 * Pairs each change to the component's prefix list with the same change to the generator's set,
 * because neither side passes single adds or removals on to the other.
 */
#include "gameplay/buildings/build_protocol.h"

#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"

namespace qelmara {

void BuildProtocol::AddIndustryNodePrefixName(const std::string& name) {
  BuildManager::Instance().industryNodePrefixNameComponent().AddPrefix(name);
  IndustryNodeNameGenerator::AddExistingNames(name);
}

void BuildProtocol::RemoveIndustryNodePrefixName(const std::string& name) {
  BuildManager::Instance().industryNodePrefixNameComponent().RemovePrefix(name);
  IndustryNodeNameGenerator::RemoveExistingNames(name);
}

}  // namespace qelmara
