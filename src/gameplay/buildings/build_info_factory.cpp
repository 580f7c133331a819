/*
 * Builds the records for new buildings. The full version sets every field, and the shorter ones
 * pass their defaults down to it.
 */
#include "gameplay/buildings/build_info_factory.h"

#include "gameplay/buildings/build_manager.h"
#include "gameplay/map/grid/grid_pos.h"

namespace qelmara {

namespace {

// More turns than any template needs.
constexpr int kBuiltRounds = 100;

}  // namespace

msg::BuildInfo MakeBuildInfo(BuildUnitId unitId, int templateId, int level, bool flipX, Cell cell, bool built) {
  msg::BuildInfo record;
  record.set_unit_id(unitId);
  record.set_build_id(templateId);
  *record.mutable_pos() = FromCell(cell);
  record.set_flip_x(flipX);
  record.set_level(level);
  // The record stores rounds, not a flag: a finished building starts with 100, an unfinished one
  // with 0.
  record.set_has_build_round(built ? kBuiltRounds : 0);
  return record;
}

msg::BuildInfo MakeBuildInfo(BuildUnitId unitId, int templateId, bool flipX, Cell cell, bool built) {
  return MakeBuildInfo(unitId, templateId, /*level=*/1, flipX, cell, built);
}

// Draws its unit id from BuildManager, while the other versions leave unique ids to the caller.
msg::BuildInfo MakeBuildInfo(int templateId, Cell cell, bool flipX) {
  return MakeBuildInfo(BuildManager::Instance().GetNextID(), templateId, flipX, cell, /*built=*/false);
}

}  // namespace qelmara
