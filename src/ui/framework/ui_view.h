#pragma once

#include "ui/framework/atlas/atlas_binder.h"
#include "ui/framework/reference_collector.h"
#include "ui/framework/ui_link.h"

namespace qelmara {

class TweenAnimPlayer;

// The widgets of one screen. The classes derived from it are generated from the layouts.
class UIView : public ReferenceCollector {
 public:
  using ReferenceCollector::ReferenceCollector;

  UILink& uiLink() const { return Require<UILink>({}); }
  // The opening animation, if the layout has one.
  TweenAnimPlayer* animPlayer() const;
  AtlasBinder atlasBinder() const { return AtlasBinder(uiLink().atlas()); }
};

}  // namespace qelmara
