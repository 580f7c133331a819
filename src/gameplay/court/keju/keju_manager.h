#pragma once

#include <string>

#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

class IKejuPresenter;

// The imperial examinations: every fourth year from the fourth on, held once in its year.
class KejuManager : public Singleton<KejuManager>, public IGameTurn, public ISave {
 public:
  static constexpr int CivilExamFirstYear = 4;
  static constexpr int ExamInterval = 4;
  static constexpr int MilitaryExamFirstYear = 6;
  static constexpr const char* CivilExamRedDotSeenKeyPrefix = "Keju_CivilExamRedDotSeen";
  static constexpr const char* MilitaryExamRedDotSeenKeyPrefix = "Keju_MilitaryExamRedDotSeen";

  bool ShouldShowCivilExamButton() const;
  // This year's civil examination has not been looked at yet.
  bool NeedShowCivilExamFirstShowRedDot() const;
  void MarkExamFirstShowRedDotSeen(bool isCivil);
  // Not clamped; 0 for nobody.
  static int GetBaseListingProbability(bool isCivil, RoleId roleId);
  void TryRecordExamStartYearAfterExam(bool isCivil);

  // The military examination is declared but switched off.
  bool IsMilitaryExamEnabled() const { return false; }
  bool ShouldShowMilitaryExamButton() const { return false; }
  bool NeedShowMilitaryExamFirstShowRedDot() const { return false; }

  void GameTurnEnd() override;
  void GameTurnStart() override;
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  void SetPresenter(IKejuPresenter* presenter) { presenter_ = presenter; }
  IKejuPresenter* presenter() const { return presenter_; }

 private:
  bool IsCivilExamYear() const;
  bool IsCivilExamEnded() const;
  static std::string GetRedDotSeenKey(bool isCivil, int year);

  int civilExamStartYear_ = 0;
  int militaryExamStartYear_ = 0;
  IKejuPresenter* presenter_ = nullptr;
};

}  // namespace qelmara
