/*
 * Decides when an examination is due, whether this year's has been held, and how likely a
 * candidate is to pass. The year of the last civil exam is the key state: once it equals the
 * current turn, the button and its badge go away. It is set by an exam that was run or by the end
 * of an exam year.
 */
#include "gameplay/court/keju/keju_manager.h"

#include <fmt/format.h>
#include "core/preferences.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/keju.h"
#include "messages/save/main.h"

namespace qelmara {

namespace {

// True for turns 4, 8, 12 and so on; the first test keeps out turn 0, which the remainder alone
// would accept.
bool IsExamYear(int turn) {
  return turn > KejuManager::CivilExamFirstYear - 1 && turn % KejuManager::ExamInterval == 0;
}

}  // namespace

bool KejuManager::IsCivilExamYear() const { return IsExamYear(CurrentTurn()); }

bool KejuManager::IsCivilExamEnded() const { return IsCivilExamYear() && civilExamStartYear_ == CurrentTurn(); }

bool KejuManager::ShouldShowCivilExamButton() const {
  return KejuCourtFeatureHelper::IsUnlocked() && IsCivilExamYear() && !IsCivilExamEnded();
}

bool KejuManager::NeedShowCivilExamFirstShowRedDot() const {
  return ShouldShowCivilExamButton() && Preferences::Instance().GetInt(GetRedDotSeenKey(true, CurrentTurn())) == 0;
}

void KejuManager::MarkExamFirstShowRedDotSeen(bool isCivil) {
  const std::string key = GetRedDotSeenKey(isCivil, CurrentTurn());
  Preferences& prefs = Preferences::Instance();
  if (prefs.GetInt(key) != 1) prefs.SetInt(key, 1);
}

// The year is part of the key, so each new exam lights its badge afresh without resetting the old
// one.
std::string KejuManager::GetRedDotSeenKey(bool isCivil, int year) {
  return fmt::format("{0}_{1}", isCivil ? CivilExamRedDotSeenKeyPrefix : MilitaryExamRedDotSeenKeyPrefix, year);
}

// Weighs the first skill at 0.8 and the second at 0.2, with 50 as the full mark. Skills of 25 and
// 25 give 20 + 5 = 25, and so 50 percent; skills above 50 can exceed 100. The cast drops the
// fraction.
int KejuManager::GetBaseListingProbability(bool isCivil, RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return 0;
  const float a = static_cast<float>(isCivil ? role->GetCalligraphy() : role->GetArchery());
  const float b = static_cast<float>(isCivil ? role->GetRites() : role->GetCharioteering());
  // Single precision at every step, in this order, so that the figures match the screens'.
  float percent = a * 0.8f;
  percent = percent + b * 0.2f;
  percent = percent / 50.0f;
  percent = percent * 100.0f;
  return static_cast<int>(percent);
}

// Does nothing for a military exam or outside an exam year.
void KejuManager::TryRecordExamStartYearAfterExam(bool isCivil) {
  if (isCivil && IsCivilExamYear()) civilExamStartYear_ = CurrentTurn();
}

void KejuManager::GameTurnEnd() {
  // An exam year that ends counts as held, whether anybody sat it or not.
  if (IsCivilExamYear()) civilExamStartYear_ = CurrentTurn();
}

void KejuManager::GameTurnStart() {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.TryAddCivilExamBrief();
  news.TryAddMilitaryExamBrief();
}

void KejuManager::Load(msg::GameMainData& data) {
  const msg::KejuInfo& info = data.keju_module().keju_info();
  civilExamStartYear_ = info.civil_exam_start_year();
  militaryExamStartYear_ = info.military_exam_start_year();
}

void KejuManager::Save(msg::GameMainData& data) {
  msg::KejuInfo& info = *data.mutable_keju_module()->mutable_keju_info();
  info.set_civil_exam_start_year(civilExamStartYear_);
  info.set_military_exam_start_year(militaryExamStartYear_);
}

}  // namespace qelmara
