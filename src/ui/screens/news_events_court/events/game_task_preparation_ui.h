#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "gameplay/events/nodes/game_event_modify_preview_collector.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class GameEventEntryNode;
class GameEventInstance;
class GameEventOptionNode;

struct GameTaskPreparationUIParam {
  std::int32_t instanceId = 0;
};

// Where a task is taken on: the way to go about it, who is sent, what it may bring and what it costs. Only the
// confirm action changes the event; until then the screen holds the choice in progress.
class GameTaskPreparationUI : public UIScreen<GameTaskPreparationUI> {
 public:
  // For the tutorial.
  std::optional<Rect> TryGetFirstRoleSlotRect() const;
  std::optional<Rect> TryGetConfirmButtonRect() const;

 private:
  void OnInit() override;
  void OnShow() override;

  const GameEventOptionNode* selectedOption() const;
  void RefreshContent();
  void RefreshRoleSlots();
  void RefreshPreview();
  void RefreshCast();
  void OnOptionClick(int index);
  void OnRoleSlotClick(int slot);
  void OnRemoveClick(int slot);
  void OnConfirmClick();

  std::int32_t instanceId_ = 0;
  GameEventInstance* inst_ = nullptr;
  const GameEventEntryNode* entryNode_ = nullptr;
  std::vector<const GameEventOptionNode*> optionNodes_;
  int selectedOptionIndex_ = 0;
  std::vector<RoleId> selectedRoleIds_;
  std::vector<RoleId> castRoleIds_;
  std::vector<GameEventModifyPreviewCollector::PreviewItem> previewItems_;
};

}  // namespace qelmara
