#pragma once

#include "gameplay/rival_clans/diplomacy/clan_quiz_session.h"

namespace qelmara {

// 渗透急转弯: five brain-teasers that move the player's infiltration of the clan.
inline constexpr ClanQuizKind kInfiltrationProbeQuiz{.OpenDialogId = "渗透急转弯_开场",
                                                     .QuestionIdPrefix = "渗透急转弯_",
                                                     .EndDialogIdLow = "渗透急转弯_结尾_低",
                                                     .EndDialogIdMid = "渗透急转弯_结尾_中",
                                                     .EndDialogIdHigh = "渗透急转弯_结尾_高",
                                                     .NoClanTip = "无法探底",
                                                     .AlreadyHeldTip = "本年已探底",
                                                     .MissingOpeningTip = "探底对话未配置",
                                                     .TooFewQuestionsTip = "急转弯题库不足",
                                                     .movesGrace = false};
using InfiltrationProbeSession = ClanQuiz<kInfiltrationProbeQuiz>;

}  // namespace qelmara
