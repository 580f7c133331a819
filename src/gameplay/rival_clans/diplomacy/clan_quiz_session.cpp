/*
 * Runs a quiz as a conversation and scores it while it plays. TryStart makes its checks, draws the
 * questions, marks the quiz as used and hands the queue to ShowDialog. From then on OnEnterDialog
 * does the work, reading each outcome from the id of the dialog entered and adding the closing
 * line after the last answer. Both work on one SessionState, which the callback keeps alive.
 */
#include "gameplay/rival_clans/diplomacy/clan_quiz_session.h"

#include <fmt/format.h>

#include "config/tables/tb_npc_dialog.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/roles/dialog_script.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

bool HasRow(const std::string& id) { return Table<cfg::TbNpcDialog>().GetOrDefault(id) != nullptr; }

}  // namespace

bool ClanQuizSession::TryStart(const ClanQuizKind& quiz, FamilyId familyId) {
  if (!FamilyClanLandGate::TryRequireLandNearby(familyId)) return false;
  Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  if (clan == nullptr || clan->Npc() == nullptr) return Refuse(quiz.NoClanTip);
  const bool used = quiz.movesGrace ? clan->Npc()->UsedGraceBefriend() : clan->Npc()->UsedInfiltrationProbe();
  if (used) return Refuse(quiz.AlreadyHeldTip);
  if (!HasRow(quiz.OpenDialogId)) return Refuse(quiz.MissingOpeningTip);

  // Drawn before the flag is set: a quiz refused here has used its numbers and leaves the flag clear.
  std::vector<std::string> questions = BuildQuestionQueue(quiz);
  if (static_cast<int>(questions.size()) < QuestionCount) return Refuse(quiz.TooFewQuestionsTip);
  // Marked before the conversation opens, so leaving it early does not give the attempt back.
  const bool marked =
      quiz.movesGrace ? clan->Npc()->TryMarkGraceBefriendUsed() : clan->Npc()->TryMarkInfiltrationProbeUsed();
  if (!marked) return Refuse(quiz.AlreadyHeldTip);

  auto state = std::make_shared<SessionState>();
  *state->QuestionQueue = std::move(questions);
  // Fixed before the closing line joins the queue, so that line is not counted as a question.
  state->QuestionTotal = static_cast<int>(state->QuestionQueue->size());
  // The callback holds quiz by reference after this function returns, so the kind must outlive the
  // conversation. One named through ClanQuiz does, as a reference template argument has static
  // storage.
  NotifyManager::Instance().ShowDialog(
      {.dialogId = quiz.OpenDialogId,
       .onEnterDialog = [&quiz, familyId, state](const std::string& id) { OnEnterDialog(quiz, familyId, id, *state); },
       .customSpeakerMap = BuildSpeakerMap(*clan),
       .dialogQueue = state->QuestionQueue});
  return true;
}

std::vector<std::string> ClanQuizSession::BuildQuestionQueue(const ClanQuizKind& quiz) {
  std::vector<std::string> ids;
  for (int n = 1; n <= MaxQuestionNumber; ++n) {
    std::string id = fmt::format("{}{:02}", quiz.QuestionIdPrefix, n);
    if (HasRow(id)) ids.push_back(std::move(id));
  }
  // Shuffles from the back: each pass draws one of the first m ids and fixes it in slot m - 1. The
  // whole list is shuffled before the cut, so 8 existing rows take 7 draws and leave 5 questions.
  for (int m = static_cast<int>(ids.size()); m >= 2; --m) {
    const int i = GameRng::RangeExclusive(0, m);
    std::swap(ids[i], ids[m - 1]);
  }
  if (static_cast<int>(ids.size()) > QuestionCount) ids.resize(QuestionCount);
  return ids;
}

DialogSpeakerMap ClanQuizSession::BuildSpeakerMap(const Family& clan) {
  const RoleBasic* leader = clan.leaderId() != 0 ? RoleManager::Instance().GetRole(clan.leaderId()) : nullptr;
  if (leader != nullptr)
    return {{"CUSTOM_AVATAR_1", DialogScript::FromRoleInfo(leader->MainInfo(), leader->fullName())}};
  return {{"CUSTOM_AVATAR_1", DialogSpeaker{.speakerName = clan.fullName()}}};
}

void ClanQuizSession::OnEnterDialog(const ClanQuizKind& quiz, FamilyId familyId, const std::string& dialogId,
                                    SessionState& state) {
  if (dialogId.empty()) return;
  int step = 0;
  // The right-answer mark must end the id, while the wrong-answer mark may stand anywhere in it.
  // Any other id changes neither the score nor the clan.
  if (dialogId.ends_with("_OK")) {
    ++state.CorrectCount;
    step = AnswerStep;
  } else if (dialogId.find("_BAD") != std::string::npos) {
    step = -AnswerStep;
  } else {
    return;
  }
  AudioEngine::Instance().PlayOneShotSFX(
      step > 0 ? GlobalDefines::AUDIO_SFX_REWARD_KEY : GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
  ++state.ResolvedCount;
  if (quiz.movesGrace) {
    FamilyProtocol::ModifyGrace(familyId, step);
  } else {
    FamilyProtocol::ModifyInfiltration(familyId, step);
  }
  // EndQueued keeps a further answer from adding a second closing line. If the closing id has no
  // row, nothing is added.
  if (state.ResolvedCount >= state.QuestionTotal && !state.EndQueued) {
    const std::string endId = ResolveEndDialogId(quiz, state.CorrectCount);
    if (HasRow(endId)) {
      state.QuestionQueue->push_back(endId);
      state.EndQueued = true;
    }
  }
}

// 0 or 1 right gives the low ending, 2 or 3 the middle one, 4 or more the high one. Three right
// out of five also moves the clan's value by +6 and -4, a net +2.
std::string ClanQuizSession::ResolveEndDialogId(const ClanQuizKind& quiz, int correctCount) {
  if (correctCount < 2) return quiz.EndDialogIdLow;
  if (correctCount < 4) return quiz.EndDialogIdMid;
  return quiz.EndDialogIdHigh;
}

}  // namespace qelmara
