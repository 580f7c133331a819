#pragma once

#include "config/enums/scheme_line.h"
#include "messages/fwd.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct SchemeBoxView;

namespace cfg {
struct FamilySchemeStep;
}

struct FamilySchemeMainUIParam {
  cfg::SchemeLine line = cfg::SchemeLine::交好;
};

// The scheme under way on one line: its steps in order, whose quests the player takes, fulfils and reports here.
class FamilySchemeMainUI : public UIScreen<FamilySchemeMainUI> {
 public:
  cfg::SchemeLine line() const { return line_; }

 private:
  void OnInit() override;
  void OnShow() override;
  // The key person's sheet, opened from here, is where favour is won and harm done: show the steps as they now stand.
  void OnResume() override { RefreshContent(); }
  // What every step row needs to know of its scheme.
  struct StepView {
    int targetLevel = 0;
    int currentOrder = 0;
    bool running = false;
  };

  void RefreshContent();
  void RenderStepBox(SchemeBoxView& box, const msg::SchemeStepProgress& step, const cfg::FamilySchemeStep& row,
                     const StepView& scheme);
  void RefreshMainUI();

  const msg::SchemeStepProgress* FindStep(int stepOrder) const;
  void OnKeyRoleClick(int stepOrder);
  void OnAcceptClick(int stepOrder);
  void OnSubmitClick(int stepOrder);
  void SubmitItem(const msg::SchemeStepProgress& step);
  void SubmitSidePartner(const msg::SchemeStepProgress& step, bool servant);
  void CompleteStep();
  void OnClaimClick();
  void OnAbandonClick();

  cfg::SchemeLine line_ = cfg::SchemeLine::None;
};

}  // namespace qelmara
