/*
 * Events without data: the type alone says what changed.
 */
#pragma once

namespace qelmara {

struct ButlerRequestChangedEvent {};
struct ButlerAutoTradeChangedEvent {};
struct ButlerSocialTrainChangedEvent {};
struct ButlerHomeRestChangedEvent {};

}  // namespace qelmara
