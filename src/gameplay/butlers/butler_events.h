#pragma once

namespace qelmara {

// Each announces that one part of the butler's office changed; screens and red dots read it afresh.
struct ButlerRequestChangedEvent {};
struct ButlerFocusTrainChangedEvent {};
struct ButlerSocialTrainChangedEvent {};
struct ButlerHomeRestChangedEvent {};
struct ButlerAutoTradeChangedEvent {};
struct ButlerRefugeeTeamChangedEvent {};

}  // namespace qelmara
