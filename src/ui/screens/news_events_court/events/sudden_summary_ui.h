#pragma once

#include <vector>

#include "ui/framework/ui_screen.h"

namespace qelmara {

class GameEventInstance;
struct SettlementSuddenBoxView;

// What the new year asks of the family before it plays on: the festival demand to acknowledge and every sudden
// event not yet dealt with. It cannot be closed while a sudden event waits, and closes itself once none does.
class SuddenSummaryUI : public UIScreen<SuddenSummaryUI> {
 public:
  void RefreshDisplay();

 private:
  enum class SuddenEntryKind { Calendar = 0, GameEvent = 1 };
  struct SuddenEntry {
    SuddenEntryKind kind = SuddenEntryKind::Calendar;
    GameEventInstance* inst = nullptr;
  };

  void OnInit() override;
  void OnEnable() override;
  void OnShow() override;
  void OnPause() override;
  void OnResume() override;

  void RefreshContent();
  void RebuildEntries();
  void RenderSuddenEntryBox(SettlementSuddenBoxView& box, const SuddenEntry& entry, bool isFirstUse);
  void OnEntryClick(const SuddenEntry& entry);
  void OnCloseClick();
  SettlementSuddenBoxView* FindBox(SuddenEntryKind kind, int graphId) const;

  std::vector<SuddenEntry> suddenEntries_;
};

}  // namespace qelmara
