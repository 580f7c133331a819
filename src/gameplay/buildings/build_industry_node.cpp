/*
 * Asks Unbuilt first, then returns an empty name.
 */
#include "gameplay/buildings/build_industry_node.h"

#include "base/unbuilt.h"

namespace qelmara {

std::string BuildIndustryNode::fullName() const {
  Unbuilt("buildings");
  return "";
}

}  // namespace qelmara
