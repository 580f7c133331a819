/*
 * Run passes a label to Unbuilt and does nothing else itself.
 */
#include "gameplay/marriage/childhood_betrothal_fulfillment_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void ChildhoodBetrothalFulfillmentPass::Run() { Unbuilt("childhood betrothals"); }

}  // namespace qelmara
