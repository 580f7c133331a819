#pragma once

#include "base/unbuilt.h"
#include "engine/widgets/image.h"
#include "messages/fwd.h"

namespace qelmara {

// Draws the speaker of a conversation.
inline void FillDialogPortrait(engine::Image& /*picture*/, const msg::RoleInfo& /*speaker*/) {
  Unbuilt("AvatarUtils::Fill");
}

}  // namespace qelmara
