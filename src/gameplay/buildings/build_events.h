#pragma once

#include "base/ids.h"
#include "config/enums/build_type.h"

namespace qelmara {

// A steward took up or left a building.
struct BuildLeaderEvent {
  enum class EventType { Add, Remove };
  EventType eventType = EventType::Add;
  BuildUnitId buildUnitId = 0;
};

struct ResourceBuildEvent {
  enum class EventType { Build, Upgrade, Demolish };
  EventType eventType = EventType::Build;
  BuildUnitId buildUnitId = 0;
};

struct ProcessBuildEvent {
  enum class EventType { Build, Upgrade, Demolish };
  EventType eventType = EventType::Build;
  BuildUnitId buildUnitId = 0;
};

struct IndustryNodeUpgradeEvent {
  BuildUnitId buildUnitId = 0;
};

struct IndustryNodePlaceEvent {
  BuildUnitId buildUnitId = 0;
};

struct SchoolEvent {
  enum class EventType { Upgrade, TeacherChange, StudentChange, TeachStarUp };
  EventType eventType = EventType::Upgrade;
  BuildUnitId buildUnitId = 0;  // 0 when a star rises for somebody who teaches nowhere
};

struct HistoricScenicEvent {
  enum class EventType { LevelUp, RestoreLvUp, ChangeBindId, StudyTour, Explore };
  EventType eventType = EventType::LevelUp;
};

// Published once the building has left the registry.
struct BuildRemovedEvent {
  BuildUnitId buildUnitId = 0;
  int buildId = 0;
  cfg::BuildType buildType = cfg::BuildType::None;
};

struct HarvestProductEvent {
  BuildUnitId buildUnitId = 0;  // 0 for the sale copper
};

}  // namespace qelmara
