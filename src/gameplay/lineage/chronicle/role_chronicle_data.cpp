/*
 * Supplies the displayed text and icon of a chronicle line through RoleChronicleUtils; the text
 * also depends on the owner.
 */
#include "gameplay/lineage/chronicle/role_chronicle_data.h"

#include "gameplay/lineage/chronicle/role_chronicle_utils.h"

namespace qelmara {

std::string RoleChronicleData::desc() const { return RoleChronicleUtils::FormatEntry(entry_, *owner_); }

std::string RoleChronicleData::iconKey() const { return RoleChronicleUtils::GetIconKey(chronicleType()); }

}  // namespace qelmara
