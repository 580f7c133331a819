#include "gameplay/newgame/guide_manager.h"
#include "shots/shot.h"
#include "support/ui/playing_world.h"
#include "ui/screens/main/force_guide_ui.h"
#include "ui/screens/main/guide/guides.h"

namespace qelmara {
namespace {

void WaitForGuideBox(ShotDriver& ui) {
  ui.WaitUntil([] {
    const ForceGuideUI* overlay = UIManager::Instance().GetUI<ForceGuideUI>();
    return overlay != nullptr && overlay->IsShow() && overlay->guideBoxVisible();
  });
}

void Intercept(ShotDriver& ui) { ui.Tap(UIDefines::ForceGuideUI, "btnp自定义回调"); }

}  // namespace

SHOT(ForceGuideUI) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  WaitForGuideBox(ui);
  ui.Save("ForceGuideUI");
  GuideManager& guides = GuideManager::Instance();
  guides.StopCurrent();
  guides.MarkFinished(GuideDefines::Guide_旧宅搜藏);
  guides.TryStart(std::make_unique<Guide1002>());
  WaitForGuideBox(ui);
  ui.Save("ForceGuideUI_Ledger");
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Wait(0.5f);
  WaitForGuideBox(ui);
  ui.Save("ForceGuideUI_LedgerHousehold");
  ui.Tap(UIDefines::ForceGuideUI, "btnpClose");
  ui.Wait(0.5f);
  WaitForGuideBox(ui);
  ui.Tap(UIDefines::MainUI, "btnp势力");
  ui.Wait(0.5f);
  WaitForGuideBox(ui);
  ui.Save("ForceGuideUI_Faction");
  (void)Intercept;
}

}  // namespace qelmara
