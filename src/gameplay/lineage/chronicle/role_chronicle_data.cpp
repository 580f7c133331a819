#include "gameplay/lineage/chronicle/role_chronicle_data.h"

#include "base/unbuilt.h"

namespace qelmara {

std::string RoleChronicleData::desc() const {
  Unbuilt("life chronicle");
  return {};
}

}  // namespace qelmara
