/*
 * Pairs each tutorial script, a coroutine, with its guide id, and lets the guide manager build
 * scripts and query screens through one host. MakeGuide switches on the same constants that
 * GuideId returns, so a new guide needs a case there too.
 */
#pragma once

#include <memory>

#include "gameplay/newgame/guide_base.h"
#include "gameplay/newgame/guide_defines.h"
#include "gameplay/newgame/guide_manager.h"

namespace qelmara {

class Guide1001 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_旧宅搜藏; }
  Routine OnFlow() override;
};

class Guide1002 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_账本与特质; }
  Routine OnFlow() override;
};

class Guide1003 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_买地; }
  Routine OnFlow() override;
};

class Guide1004 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_营造农庄; }
  Routine OnFlow() override;
};

class Guide1005 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_应聘管事; }
  // Skips the steward or refugee part when it cannot be done, but ends early if a step's screen
  // was left.
  Routine OnFlow() override;
};

class Guide1006 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_账本家用变动; }
  Routine OnFlow() override;
};

class Guide1007 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_田产入籍; }
  Routine OnFlow() override;
};

class Guide1010 final : public GuideBase {
 public:
  int GuideId() const override { return GuideDefines::Guide_寒门职司; }
  // Its first step points into the clan screen, so that must already be shown.
  Routine OnFlow() override;
};

// Gives the guide manager the scripts and the screens it asks about.
class GuidePresenter final : public IGuideHost, public Singleton<GuidePresenter> {
 public:
  // Builds a new script on each call, owned by the caller; null for an id without a case.
  std::unique_ptr<GuideBase> MakeGuide(int guideId) override;
  bool IsRoleSheetShown() const override;
  bool IsMapEditorShown() const override;
  bool IsClanScreenShown() const override;
  void CloseOverlay() override;
};

}  // namespace qelmara
