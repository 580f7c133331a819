/*
 * Plays the opening guide from start to finish and takes pictures along the way. Follow is the
 * single step: it waits for one exact line, may save a picture, and then taps what the guide
 * points at, which brings up the next line. The calls therefore have to stand in the guide's own
 * order, since a line that never shows leaves the wait unmet.
 */
#include "gameplay/newgame/guide_manager.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/main/force_guide_ui.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/people/role_ui.h"
#include "views/force_guide_ui_view.h"

namespace qelmara {
namespace {

// Waits for the line in the guide box, saves the picture when it has a name, and taps the highlighted target.
void Follow(ShotDriver& ui, const std::string& line, const std::string& shot = {}) {
  // The text is compared last, because the overlay may not exist yet or may still be hidden while
  // the game moves between steps.
  ui.WaitUntil([&ui, &line] {
    const ForceGuideUI* overlay = UIManager::Instance().GetUI<ForceGuideUI>();
    return overlay != nullptr && overlay->IsShow() && overlay->guideBoxVisible() &&
           ui.Find(UIDefines::ForceGuideUI, "textp引导文本").GetString("text") == line;
  });
  if (!shot.empty()) ui.Save(shot);
  // When a step shows its own callback button, that button takes the tap. Otherwise the tap goes
  // to the middle of the anchor, where the highlighted target lies.
  engine::Node& intercept = UIManager::Instance().GetUI<ForceGuideUI>()->uiView().btnp自定义回调;
  if (intercept.activeInHierarchy()) {
    ui.Tap(intercept);
  } else {
    ui.TapAt(ui.Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect().center());
  }
  // Lets the game take in the tap before the next call looks at the guide box.
  ui.Step(2);
}

}  // namespace

SHOT(ForceGuideUI) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  // A grown member, who can be named steward when the guide reaches the household posts.
  AddClanMember(world.clan(), {.age = 20});
  Follow(ui, "这里是你的家族族宅，世家基业由此开始。", "ForceGuideUI");
  GuideManager& guides = GuideManager::Instance();
  // The first guide is cut short and marked as finished, then the ledger's guide is started by
  // hand, so its lines follow without playing the first one through.
  guides.StopCurrent();
  guides.MarkFinished(GuideDefines::Guide_旧宅搜藏);
  guides.TryStart(std::make_unique<Guide1002>());
  Follow(ui, "先看本年账本，核对收入与支出。", "ForceGuideUI_Ledger");
  // The wait below asks only for a visible box, not for a certain text. The pause gives the
  // ledger's first box time to go, so that it isn't taken for the next one.
  ui.Wait(0.3f);
  ui.WaitUntil([] { return UIManager::Instance().GetUI<ForceGuideUI>()->guideBoxVisible(); });
  ui.Save("ForceGuideUI_LedgerHousehold");
  ui.Tap(UIDefines::ForceGuideUI, "btnpClose");
  Follow(ui, "账本上的家用从哪来呢？打开「家族势力」一看便知。");
  Follow(ui, "展开本家详情。", "ForceGuideUI_Faction");
  Follow(ui, "这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。", "ForceGuideUI_FactionList");
  Follow(ui, "供养档次影响家用消耗的高低。");
  Follow(ui, "尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。");
  Follow(ui, "家用从族人的身上来。点开我们的人物，看看我们的特质。");
  Follow(ui, "人物特质会影响家用；点特质可看详情（有布衣出身时，主要只看家用特质）。", "ForceGuideUI_Traits");
  // Closed by code instead of a tap, so the next line can appear over the main screen.
  UIManager::Instance().Close<RoleUI>();
  Follow(ui, "既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。", "ForceGuideUI_More");
  Follow(ui, "点击「买地」，查看可购买的地块。");
  Follow(ui, "选中一块相邻的空地，扩张家族领地。", "ForceGuideUI_Plot");
  Follow(ui, "点击购买，将这块地纳入家族。", "ForceGuideUI_BuyButton");
  Follow(ui, "确认购买，完成扩张。", "ForceGuideUI_Notify");
  Follow(ui, "再购一块相邻空地，让领地连成一片。");
  Follow(ui, "点击购买，同样将这块地纳入家族。");
  Follow(ui, "确认购买，完成第二次扩张。");
  Follow(ui, "购地完毕，点击完成返回主界面。", "ForceGuideUI_Finish");
  Follow(ui, "领地既扩，可先营造产业，以供家用。");
  Follow(ui, "先开一片水田，种出稻谷，好应付本年家用。", "ForceGuideUI_Build");
  Follow(ui, "确认放置，将水田落在领地之上。", "ForceGuideUI_Place");
  Follow(ui, "点开水田，看看它如何经营。");
  // The guide must have ended before the field's page is closed; the lines after it belong to the
  // next guide.
  ui.WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  UIManager::Instance().Close<ResourceBuildingUI>();
  Follow(ui, "既有良田，府务也需要招人打理。");
  Follow(ui, "请您先打开内务编制。", "ForceGuideUI_Clan");
  Follow(ui, "任命旧管家的孩子作为新一任管家。", "ForceGuideUI_Posts");
  Follow(ui, "家族领地附近，似乎来了一伙流民。");
  Follow(ui, "招纳一户逃荒至此的流民来吧。", "ForceGuideUI_Butler");
  Follow(ui, "确认安置。");
  Follow(ui, "流民已安顿，点此处任命杂役。", "ForceGuideUI_Servant");
  Follow(ui, "顺便教你如何使用筛选功能。", "ForceGuideUI_Picker");
  Follow(ui, "将「世家」设为「否」，只看非世家子弟。", "ForceGuideUI_Filter");
  Follow(ui, "应用筛选，查看符合条件的族人。");
  Follow(ui, "将此人任为杂役。");
  Follow(ui, "杂役负责府内清洁，达标可提升族人好感。", "ForceGuideUI_ServantRow");
}

}  // namespace qelmara
