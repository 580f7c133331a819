#pragma once

#include "core/singleton.h"
#include "gameplay/events/game_event_presenter.h"

namespace qelmara {

// Opens the real screens of the narrative events.
class GameEventScreenPresenter final : public Singleton<GameEventScreenPresenter>, public IGameEventPresenter {
 public:
  void ShowTaskPreparation(std::int32_t instanceId) override;
  void ShowSuddenEvent(std::int32_t instanceId, std::vector<RoleId> participantRoleList) override;
  bool IsEventScreenOpen() const override;
};

}  // namespace qelmara
