/*
 * Finds the opening animation; a node of another type gives null.
 */
#include "ui/framework/ui_view.h"

#include "ui/framework/anim/tween_anim_player.h"

namespace qelmara {

TweenAnimPlayer* UIView::animPlayer() const { return dynamic_cast<TweenAnimPlayer*>(uiLink().GetNode("animPlayer")); }

}  // namespace qelmara
