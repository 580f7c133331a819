/*
 * Answers the matchmaking reset by calling Unbuilt with its name.
 */
#include "gameplay/marriage/marry_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void MarryProtocol::ResetMatchmaking() { Unbuilt("MarryProtocol::ResetMatchmaking"); }

}  // namespace qelmara
