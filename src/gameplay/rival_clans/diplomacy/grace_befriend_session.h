#pragma once

#include "gameplay/rival_clans/diplomacy/clan_quiz_session.h"

namespace qelmara {

// 恩义字谜: five riddles that move the clan's grace.
inline constexpr ClanQuizKind kGraceBefriendQuiz{.OpenDialogId = "恩义字谜_开场",
                                                 .QuestionIdPrefix = "恩义字谜_",
                                                 .EndDialogIdLow = "恩义字谜_结尾_低",
                                                 .EndDialogIdMid = "恩义字谜_结尾_中",
                                                 .EndDialogIdHigh = "恩义字谜_结尾_高",
                                                 .NoClanTip = "无法交好",
                                                 .AlreadyHeldTip = "本年已交好",
                                                 .MissingOpeningTip = "交好对话未配置",
                                                 .TooFewQuestionsTip = "字谜题库不足",
                                                 .movesGrace = true};
using GraceBefriendSession = ClanQuiz<kGraceBefriendQuiz>;

}  // namespace qelmara
