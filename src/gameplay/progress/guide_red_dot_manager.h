/*
 * Holds the claimed mission ids, and defines the event for a new claim, which the manager itself
 * does not publish.
 */
#pragma once

#include <vector>

#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

struct GuideRedDotEvent {
  enum class EventType { MarkAchievenmentBuildGet };
  EventType eventType = EventType::MarkAchievenmentBuildGet;
};

// Which building missions have been claimed.
class GuideRedDotManager : public Singleton<GuideRedDotManager>, public ISave {
 public:
  // Does not look for duplicates, so callers ask ContainsAchievenmentBuildGet first.
  void AddAchievenmentBuildGet(int id) { achievenmentBuildGetList_.push_back(id); }
  bool ContainsAchievenmentBuildGet(int id) const;

  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  std::vector<int> achievenmentBuildGetList_;
};

}  // namespace qelmara
