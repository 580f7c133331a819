/*
 * Holds at most one open dialog and one heir-picking callback, and lets the caller answer them
 * later instead of at the moment a rule opens them. ShowNotify and the heir picker store what was
 * asked, while progress bars, flying money and dialogs with a completion callback finish at once,
 * inside the call. AnswerTheYear then works through the stored questions, and the callbacks it
 * runs may store new ones. Shown texts pile up in one list until TakeShownTexts empties it.
 */
#include "sim/sim_presenter.h"

#include <utility>

#include <fmt/format.h>

#include "base/signal.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "sim/heir_choice.h"

namespace qelmara {

// Both managers are handed a plain pointer to this object, so it has to stay alive and in place
// while rules run. The destructor sets both to null, whichever presenter they hold by then.
SimPresenter::SimPresenter() {
  NotifyManager::Instance().SetPresenter(this);
  FamilySuccessionManager::SetPresenter(this);
}

SimPresenter::~SimPresenter() {
  FamilySuccessionManager::SetPresenter(nullptr);
  NotifyManager::Instance().SetPresenter(nullptr);
}

// A dialog that is still unanswered is replaced by the new one. The texts are copied first because
// the last line moves the parameter away.
void SimPresenter::ShowNotify(NotifyUIParam param) {
  shown_.push_back(param.title);
  shown_.push_back(param.content);
  for (const auto& button : param.btnParamList) shown_.push_back(button.text);
  notify_ = std::move(param);
}

void SimPresenter::AnswerTheYear() {
  FamilySuccessionManager::OnCloudEndExpend();
  // Rounds are repeated because a dialog's button may open the heir picker and the pick may open
  // another dialog. A round with nothing open does nothing.
  for (int round = 0; round < 3; ++round) {
    AnswerDialogs();
    AnswerHeirPicker();
  }
}

void SimPresenter::AnswerDialogs() {
  // A button may open the next dialog, or the same one again; a player gives up after a while.
  for (int pressed = 0; notify_.has_value() && pressed < 20; ++pressed) {
    // The buttons are read from a copy, because chosen points into that list and must outlive the
    // reset of notify_.
    NotifyUIParam open = *notify_;
    const NotifyUIParam::BtnParam* chosen = nullptr;
    // The last green button that the purse allows: the one that goes on, and the dearer of two ways.
    for (const auto& button : open.btnParamList) {
      const bool affordable =
          !button.price || ItemManager::Instance().GetCount(button.price->ItemId) >= button.price->Count;
      if (button.color == NotifyUIParam::BtnColor::Green && affordable) chosen = &button;
    }
    // With no affordable green button the last one is pressed, whatever its colour or price. With
    // 300 in hand, a green button at 500 followed by a red one gives the red.
    if (chosen == nullptr && !open.btnParamList.empty()) chosen = &open.btnParamList.back();
    if (chosen == nullptr) {
      notify_.reset();
      return;
    }
    const Action onClick = chosen->onClick;
    // The dialog is closed before the action runs. Closing it afterwards would wipe out a dialog
    // that the action has just opened.
    notify_.reset();
    Invoke(onClick);
  }
  notify_.reset();
}

void SimPresenter::AnswerDialogsFreely() {
  for (int pressed = 0; notify_.has_value() && pressed < 20; ++pressed) {
    const NotifyUIParam open = *notify_;
    const auto free = std::ranges::find_if(open.btnParamList, [](const NotifyUIParam::BtnParam& button) {
      return button.color == NotifyUIParam::BtnColor::Green && !button.price;
    });
    // One dialog without a free green button hands over to AnswerDialogs for good: it and those
    // after it are answered by that rule, with a fresh count of 20.
    if (free == open.btnParamList.end()) return AnswerDialogs();
    const Action onClick = free->onClick;
    notify_.reset();
    Invoke(onClick);
  }
  notify_.reset();
}

void SimPresenter::AnswerHeirPicker() {
  if (onPick_ == nullptr) return;
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  const RoleBasic* heir = HeirChoice::Chosen(*family);
  if (heir == nullptr) return;
  // A copy is called, because the callback may close the picker, which would destroy onPick_ while
  // it runs.
  const auto pick = onPick_;
  pick(heir->id());
}

std::vector<std::string> SimPresenter::TakeShownTexts() { return std::exchange(shown_, {}); }

void SimPresenter::ShowDialog(DialogUIParam param) {
  for (const auto& [id, text] : param.contentOverride) shown_.push_back(text);
  if (param.completeDialog) param.completeDialog(param.dialogId);
}

void SimPresenter::ShowProgress(GeneralProgressUIParam param) {
  shown_.push_back(param.title);
  Invoke(param.onComplete);
}

void SimPresenter::MoneyFly(MoneyFlyParam param) { Invoke(param.onComplete); }

void SimPresenter::ShowClanChangeUI(const TheClanChangeUIParam& snapshot) {
  ++clanChanges;
  shown_.push_back(snapshot.newFamilySurname);
  if (!reportClanChanges) return;
  const RoleBasic* founder = RoleManager::Instance().GetRole(snapshot.newLeaderId);
  const RoleBasic* last = RoleManager::Instance().GetRole(snapshot.oldLeaderId);
  const Family* clan = founder != nullptr ? founder->family() : nullptr;
  // A leader who can't be found is printed with age -1; for the founder the sex then reads f and
  // both counts are 0.
  fmt::print("clan_change year={} old={} new={} last_age={} founder_age={} founder_sex={} members={} main_line={}\n",
             CurrentTurn(), snapshot.oldFamilySurname, snapshot.newFamilySurname,
             last != nullptr ? last->yearAge() : -1, founder != nullptr ? founder->yearAge() : -1,
             founder != nullptr && founder->isMale() ? "m" : "f", clan != nullptr ? clan->aliveRoleList().size() : 0,
             clan != nullptr ? HeirRules::CollectGenealogyAliveMembers(*clan).size() : 0);
}

void SimPresenter::ShowClanFellUI(const TheClanFellUIParam& snapshot) {
  playerClanFell = true;
  shown_.push_back(snapshot.familySurname);
}

void SimPresenter::ShowClanMergeUI(const TheClanMergeUIParam& snapshot) {
  // Acknowledged at once; the absorption of the player's clan ends the game.
  if (snapshot.isPlayerAbsorbed) returnedToMainMenu = true;
  shown_.push_back(snapshot.receiverFamilyFullName);
}

}  // namespace qelmara
