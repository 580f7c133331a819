#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ids.h"
#include "core/notify/notify_params.h"

namespace qelmara {

class Family;

// The yearly five-question talk with a neighbouring clan: each right answer moves a value of the clan by +2, each
// wrong one by -2, and a closing line chosen by the right answers ends it. The two quizzes differ only by this.
struct ClanQuizKind {
  const char* OpenDialogId;
  const char* QuestionIdPrefix;
  const char* EndDialogIdLow;
  const char* EndDialogIdMid;
  const char* EndDialogIdHigh;
  const char* NoClanTip;
  const char* AlreadyHeldTip;
  const char* MissingOpeningTip;
  const char* TooFewQuestionsTip;
  bool movesGrace;  // Else infiltration.
};

class ClanQuizSession {
 public:
  static constexpr int MaxQuestionNumber = 30;
  static constexpr int QuestionCount = 5;
  static constexpr int AnswerStep = 2;

  // One running quiz, held by the conversation's callbacks only.
  struct SessionState {
    // The very list that the conversation plays from, so the closing line appended to it is played last.
    std::shared_ptr<std::vector<std::string>> QuestionQueue = std::make_shared<std::vector<std::string>>();
    int QuestionTotal = 0;
    int CorrectCount = 0;
    int ResolvedCount = 0;
    bool EndQueued = false;
  };

  static bool TryStart(const ClanQuizKind& quiz, FamilyId familyId);

 private:
  static std::vector<std::string> BuildQuestionQueue(const ClanQuizKind& quiz);
  static void OnEnterDialog(const ClanQuizKind& quiz, FamilyId familyId, const std::string& dialogId,
                            SessionState& state);
  static std::string ResolveEndDialogId(const ClanQuizKind& quiz, int correctCount);
  static DialogSpeakerMap BuildSpeakerMap(const Family& clan);
};

// The session of one quiz, named by its kind, as the clan screen starts it.
template <const ClanQuizKind& QuizKind>
struct ClanQuiz {
  static constexpr const ClanQuizKind& Kind = QuizKind;
  static bool TryStart(FamilyId familyId) { return ClanQuizSession::TryStart(QuizKind, familyId); }
};

}  // namespace qelmara
