#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/geometry.h"
#include "base/routines/routine.h"
#include "base/signal.h"
#include "gameplay/map/state/map_state.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/main/main_ui_family_token_component.h"

namespace qelmara {

class MainUI_FamilyTokenComponent;
class MainUI_GainComponent;
class MainUI_MissionComponent;
class MainUI_WarComponent;
class MoneyBox;

// The screen that stays under every other while a game runs: the clan, its purse, the feature buttons and the
// next-year button over the map.
class MainUI : public UIScreen<MainUI> {
 public:
  // The checks before a year ends, in the order they run.
  enum class NextTurnInterceptStep : std::int32_t {
    ActiveWar,
    OpeningGuideTask,
    ButlerUnread,
    AutoTradeOverload,
    CourtOrderExpire,
    NianBeastFull,
    JoyfulNews,
    ApRemain,
    Household,
  };

  static constexpr float SurveyButtonShowDelaySeconds = 600.0f;
  static constexpr float GameReviewButtonShowDelaySeconds = 3600.0f;

  MainUI();
  ~MainUI() override;

  void RefreshDisplay() { RefreshContent(); }
  void RefreshContent();
  void RefreshMoney();
  void RefreshHouseholdShortageHint();
  void ShowSecondaryMenu(bool show, bool force);
  bool openSecondaryMenu() const { return openSecondaryMenu_; }
  // The ring that fills over a cell while it is held.
  void RefreshEditorLayout(bool active, Cell cell, float progress);

  // The harvest, then the year. `beforeYear` runs only if the year really advances: what the ledger charges.
  void TryProceedNextTurnFromIntercept(Action beforeYear = {}) { TryProceedNextTurn(std::move(beforeYear)); }

  // The popups after the clouds.
  bool IsPostCloudPopupSequenceRunning() const { return postCloudPopupRoutineHandle_.isRunning(); }

  // For the tutorial.
  std::optional<Rect> TryGetFamilyButtonRect() const;
  std::optional<Rect> TryGetButlerButtonRect() const;
  std::optional<Rect> TryGetYearLedgerButtonRect() const;
  std::optional<Rect> TryGetFactionButtonRect() const;
  std::optional<Rect> TryGetMoreButtonRect() const;
  std::optional<Rect> TryGetBuyLandButtonRect() const;
  std::optional<Rect> TryGetConstructButtonRect() const;
  std::optional<Rect> TryGetAffairButtonRect() const;
  std::optional<Rect> TryGetScienceButtonRect() const;
  std::optional<Rect> TryGetTaskGainButton(int graphId) const;
  std::optional<Rect> TryGetMissionButtonRect() const;
  void InvokeOpenButlerHousehold();
  void InvokeOpenBuildIndustry();

  MoneyBox& copperBox() const;

  // What this screen and the edit overlay draw over the map, which the map's labels keep their words clear of.
  const std::vector<Rect>* mapCovers() const { return &mapCovers_; }
  const std::vector<Rect>* markCovers() const { return &markCovers_; }
  const std::vector<Rect>* boardCovers() const { return &boardCovers_; }
  const std::vector<Rect>& boardRects() const { return boardRects_; }
  std::vector<BoardSpan> MapBubbleSpans() const;
  // The bubbles and the name board shown over a cell, on the screen, as what the player sees of it.
  std::vector<Rect> MarksOver(Cell cell) const;
  void OnMapBubblesChanged();

 private:
  void RefreshGainContentIfPlayable();
  // The year's end.
  void OnNextTurnClick();
  void TryProceedNextTurn(Action beforeYear = {});
  // After the clouds.
  void StartPostCloudPopupSequence();
  void RunNextTurnInterceptChain(NextTurnInterceptStep from);
  void ShowNextTurnInterceptThreeChoices(const std::string& title, const std::string& content, Action goTo,
                                         Action goOn);
  void OnInit() override;
  void OnShow() override;
  void OnResume() override { RefreshContent(); }
  void OnClose() override;
  void OnUpdate() override;
  void CollectMapCovers(MapState state);

  void BindButtons();
  void ListenToEvents();
  void RefreshLevel();
  void RefreshPortrait();
  void RefreshServants();
  void Refresh行动力();
  void RefreshFunctionButtons();
  void RefreshSchemeButtons();
  void RefreshSchemeLine(int line);
  void RefreshMission();
  void RefreshTokens();
  void OnManualSaveClick();
  void OnSurveyClick();
  void OnGameReviewClick();
  void MarkGameReviewHandledAndHide();
  Routine ShowSurveyButtonAfterDelay();
  Routine ShowGameReviewButtonAfterDelay();

  // The checks; each is true when it stopped the attempt.
  bool TryShowActiveWarBlock();
  bool TryShowOpeningGuideTaskConfirm();
  bool TryShowButlerUnreadConfirm();
  bool TryShowAutoTradeOverloadConfirm();
  bool TryShowCourtOrderExpireConfirm();
  bool TryShowNianBeastFullConfirm();
  bool TryShowJoyfulNewsConfirm();
  bool TryShowApRemainConfirm();
  bool TryShowHouseholdShortageLedger();
  void TryShowNegativeCopperInsistConfirm();
  bool TryShowStep(NextTurnInterceptStep step);

  Routine PostCloudPopupRoutine();
  Routine WaitPlayerSuccessionSettled();
  Routine WaitUnresolvedSuddenHandled();
  void TryShowPostCloudJoyfulNews();

  bool openSecondaryMenu_ = false;
  std::unique_ptr<MainUI_GainComponent> gainComponent_;
  std::unique_ptr<MainUI_FamilyTokenComponent> familyTokenComponent_;
  std::vector<Rect> mapCovers_;
  std::vector<Rect> markCovers_;
  std::vector<Rect> boardCovers_;  // What the name boards keep clear of.
  std::vector<Rect> boardRects_;   // The name boards.
  std::unique_ptr<MainUI_MissionComponent> missionComponent_;
  std::unique_ptr<MainUI_WarComponent> warComponent_;
  RoutineHandle postCloudPopupRoutineHandle_;
  Subscription menuClosed_;
  bool surveyTimerStarted_ = false;
  bool gameReviewTimerStarted_ = false;
};

}  // namespace qelmara
