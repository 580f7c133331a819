/*
 * Plays the game's guides as a player would and takes pictures of their steps: the opening, the
 * first task, the tax and the offices. Each shot builds a playing world with guides enabled,
 * brings about what its guide needs, and then calls Follow once per line. Follow waits for the
 * line, may save a picture, and taps the target, which leads to the next line. The lines must
 * stand in the guide's order, and the world has to live until the shot ends.
 */
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/main/guide/force_guide_ui.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/popups/toast_ui.h"
#include "views/force_guide_ui_view.h"

namespace qelmara {
namespace {

// Waits for the line in the guide box, or for one that begins with it, saves the picture when it has a name, and taps
// the highlighted target.
void Follow(ShotDriver& ui, const std::string& line, const std::string& shot = {}, bool beginsWith = false) {
  // Missing, hidden and boxless overlays are ruled out before the text is read, since the guide
  // comes and goes between steps. With beginsWith, a line matches by its opening words, which
  // serves where the rest is long or varies.
  ui.WaitUntil([&ui, &line, beginsWith] {
    const ForceGuideUI* overlay = UIManager::Instance().GetUI<ForceGuideUI>();
    if (overlay == nullptr || !overlay->IsShow() || !overlay->guideBoxVisible()) return false;
    const std::string shown = ui.Find(UIDefines::ForceGuideUI, "textp引导文本").GetString("text");
    return beginsWith ? shown.starts_with(line) : shown == line;
  });
  // The picture is taken before the tap, while the box and the highlight are still in place.
  if (!shot.empty()) ui.Save(shot);
  // A step with its own callback button is answered through that button; the others get a tap at
  // the middle of the anchor, which lies over the highlighted target.
  engine::Node& intercept = UIManager::Instance().GetUI<ForceGuideUI>()->uiView().btnp自定义回调;
  if (intercept.activeInHierarchy()) {
    ui.Tap(intercept);
  } else {
    ui.TapAt(ui.Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect().center());
  }
  // Gives the game two steps to act on the tap, so the next call doesn't look at a guide box that
  // is about to change.
  ui.Step(2);
}

}  // namespace

SHOT(ForceGuideUI) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  // The grown child whom the guide later makes steward. The reference is kept because the line
  // after the appointment begins with this member's full name.
  RoleBasic& child = AddClanMember(world.clan(), {.age = 20});
  // The steward's row shows his face, as a member born in the game has one.
  *child.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  Follow(ui, "这里是你的家族族宅，世家基业由此开始。", "ForceGuideUI");
  GuideManager& guides = GuideManager::Instance();
  // Leaves the first guide after its opening line. Marking it finished before the next one starts
  // keeps it from standing in the way of the ledger's guide, which is started by hand.
  guides.StopCurrent();
  guides.MarkFinished(GuideDefines::Guide_旧宅搜藏);
  guides.TryStart(std::make_unique<Guide1002>());
  Follow(ui, "先看本年账本，核对收入与支出。", "ForceGuideUI_Ledger");
  ui.Wait(0.3f);
  // Only the start of this line is given, so the match holds whatever follows it.
  Follow(ui, "这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。", "ForceGuideUI_LedgerHousehold", true);
  Follow(ui, "账本上的家用从哪来呢？打开「家族势力」一看便知。");
  Follow(ui, "展开本家详情。", "ForceGuideUI_Faction");
  Follow(ui, "这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。", "ForceGuideUI_FactionList");
  Follow(ui, "供养档次影响家用消耗的高低。");
  Follow(ui, "尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。");
  Follow(ui, "家用从族人的身上来。点开我们的人物，看看我们的特质。");
  Follow(ui, "人物特质会影响家用；点特质可看详情（有布衣出身时，主要只看家用特质）。", "ForceGuideUI_Traits");
  // The tap on the lit traits opened one's detail; a tap anywhere puts it away.
  ui.WaitUntil([&ui] { return ui.IsShown<ToastUI>(); });
  ui.Save("ForceGuideUI_TraitDetail");
  // The detail has to be put away first, for the guide's next step points at the page beneath it.
  ui.Tap(UIDefines::ToastUI, "btnp关闭");
  Follow(ui, "特质看过了，点左上角返回。", "ForceGuideUI_TraitsBack");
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
  Follow(ui, "升级可多产稻谷。点左上角返回。", "ForceGuideUI_FieldBack");
  Follow(ui, "既有良田，府务也需要招人打理。");
  Follow(ui, "请您先打开内务编制。", "ForceGuideUI_Clan");
  Follow(ui, "任命旧管家的孩子作为新一任管家。", "ForceGuideUI_Posts");
  // The whole text is matched, with the name built in, so this also checks that the guide
  // appointed this child and nobody else.
  Follow(
      ui,
      child.fullName() +
          "已接任管家。往后每年开春，管家会照各人所长重排府中岗位；想让谁留在原职，在其岗位上点「锁定」即可；锁定之后"
          "按钮改作「解锁」，再点便放开。",
      "ForceGuideUI_NewButler");
  Follow(ui, "家族领地附近，似乎来了一伙流民。");
  Follow(ui, "招纳一户逃荒至此的流民来吧。", "ForceGuideUI_Butler");
  Follow(ui, "确认安置。");
  Follow(ui, "流民已安顿，点此处任命杂役。", "ForceGuideUI_Servant");
  Follow(ui, "顺便教你如何使用筛选功能。", "ForceGuideUI_Picker");
  Follow(ui, "将「世家」设为「否」，只看非世家子弟。", "ForceGuideUI_Filter");
  Follow(ui, "应用筛选，查看符合条件的族人。", "ForceGuideUI_FilterApply");
  Follow(ui, "将此人任为杂役。", "ForceGuideUI_ServantPick");
  Follow(ui, "杂役负责府内清洁，达标可提升族人好感。", "ForceGuideUI_ServantRow");
  Follow(ui, "府务已安排妥当，点左上角返回。", "ForceGuideUI_PostsBack");
  Follow(ui, "新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  Follow(ui, "展开这户仆家。", "ForceGuideUI_ServantBranch");
  Follow(ui, "仆家需要以铜币支付年俸与伙食。", "ForceGuideUI_ServantCost");
  // Matched by its opening words, as is the mission's line below.
  Follow(ui, "仆家看过了，点左上角返回。", "ForceGuideUI_ServantBack", true);
  Follow(ui, "营造任务「开垦一块水田」已完成", "ForceGuideUI_Mission", true);
}

SHOT(ForceGuideUI_Task) {
  // The opening task has to be present, because the second line sends the player to it.
  const PlayingWorld world(ui, {.guideEnabled = true, .openingTask = true});
  Follow(ui, "这里是你的家族族宅，世家基业由此开始。", "ForceGuideUI_TaskSeat");
  Follow(ui, "点击「旧宅搜藏」，进入旧宅查找可用物品。", "ForceGuideUI_Task");
  Follow(ui, "选择一名族人，派他前往。", "ForceGuideUI_TaskSlot");
  Follow(ui, "确认选择此人。", "ForceGuideUI_TaskRole");
  Follow(ui, "准备完成，确认派遣。", "ForceGuideUI_TaskConfirm");
}

SHOT(ForceGuideUI_Tax) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  GuideManager& guides = GuideManager::Instance();
  // The opening guide is stopped so that the tax guide can run in its place.
  guides.StopCurrent();
  // Raw goods of several kinds, as a second year has, so that the tax rows lie at the ledger's foot.
  for (const int kind : {3001000, 3002000, 3003000, 3005000}) AddBuilding(&world.clan(), kind);
  // The tax must be in force before its guide starts, since the guide points to the tax rows in
  // the ledger.
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  guides.TryStartById(GuideDefines::Guide_田产入籍);
  Follow(ui, "朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。");
  Follow(ui, "这便是税收，每年都要按时缴纳。", "ForceGuideUI_Tax");
  Follow(ui, "除此之外，还要其他订单要求。");
  Follow(ui, "点开「事务」，查看朝廷相关安排。", "ForceGuideUI_TaxAffairs");
  Follow(ui, "从今年起须定时向朝廷纳贡；若未完成，会受到惩罚，本次订单朝廷要求我们上供1份胭脂米。",
         "ForceGuideUI_TaxOrder");
  Follow(ui, "纳贡所需珍品，可以通过建筑产出。");
  Follow(ui, "修建一座农庄，可产出该珍品。", "ForceGuideUI_TaxFarm");
  Follow(ui, "也可以购买，这座集市在贩卖胭脂米，点开看看。", "ForceGuideUI_TaxMarket");
  Follow(ui, "进入物资交易。", "ForceGuideUI_TaxTrade");
  Follow(ui, "此处可购入胭脂米，以备朝廷纳贡之需，祝你游戏之旅顺利！", "ForceGuideUI_TaxGoods");
}

SHOT(ForceGuideUI_Offices) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  GuideManager::Instance().StopCurrent();
  // Raises the clan's influence so that the rise in rank can be tapped below; confirming it is
  // what brings on the guide to the offices.
  FamilyManager::Instance().ModifyPlayerInfluence(60);
  ui.Open<MyFamilyMainUI>();
  ui.Tap(ui.Find(UIDefines::MyFamilyMainUI, "btnp突破门第"));
  ui.TapText("确定");
  Follow(ui, "寒门既立，可设职司，分掌族中六艺。", "ForceGuideUI_Offices");
  // Of the six offices only the first, fifth and sixth are pictured; the others are just tapped
  // through.
  Follow(ui, "礼伯掌管礼仪交际，提高 NPC 对本族的好感。", "ForceGuideUI_Office0");
  Follow(ui, "乐正掌管婚嫁礼乐，提高结婚相关分数。");
  Follow(ui, "射尉掌管族中武备，提高行动力上限。");
  Follow(ui, "舆御掌管车舆拓地，提高土地占有上限。");
  Follow(ui, "书史掌管典籍研习，增加科研点数。", "ForceGuideUI_Office4");
  Follow(ui, "数吏掌管账簿筹策，提高事务判定分数。", "ForceGuideUI_Office5");
  Follow(ui, "职司之外，还可研习科技。先打开「更多」。", "ForceGuideUI_OfficesMore");
  Follow(ui, "点「科研」，查看可研究的科技树。", "ForceGuideUI_Science");
  Follow(ui, "安排一位书吏，可每年自动获得科研点数。", "ForceGuideUI_Scribe");
  Follow(ui, "点击「安排」，为书史委派合适的族人。", "ForceGuideUI_Arrange");
}

// A clan whose every grown member holds a post: the picker opens empty, and the guide points to the toggle.
SHOT(ForceGuideUI_OfficesAllOnDuty) {
  const PlayingWorld world(ui, {.guideEnabled = true});
  GuideManager::Instance().StopCurrent();
  for (const RoleId id : world.clan().aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    // Puts each idle adult in a post, so that nobody is free when the picker opens. Those who
    // already have a duty keep it, and children are passed over.
    if (role->isAdult() && !role->hasDuty()) DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_车夫, id);
  }
  FamilyManager::Instance().ModifyPlayerInfluence(60);
  ui.Open<MyFamilyMainUI>();
  ui.Tap(ui.Find(UIDefines::MyFamilyMainUI, "btnp突破门第"));
  ui.TapText("确定");
  // The same eleven lines as in the shot above, followed without pictures. The two shots part only
  // at the picker, where this clan has nobody free to show.
  for (const char* line : {"寒门既立，可设职司，分掌族中六艺。", "礼伯掌管礼仪交际，提高 NPC 对本族的好感。",
                           "乐正掌管婚嫁礼乐，提高结婚相关分数。", "射尉掌管族中武备，提高行动力上限。",
                           "舆御掌管车舆拓地，提高土地占有上限。", "书史掌管典籍研习，增加科研点数。",
                           "数吏掌管账簿筹策，提高事务判定分数。", "职司之外，还可研习科技。先打开「更多」。",
                           "点「科研」，查看可研究的科技树。", "安排一位书吏，可每年自动获得科研点数。",
                           "点击「安排」，为书史委派合适的族人。"}) {
    Follow(ui, line);
  }
  Follow(ui, "族人都已有职司在身。点「含任职者」一并列出，再选一位书艺出众的族人调任书史。",
         "ForceGuideUI_IncludeWorking");
  // The picture was already saved by the last Follow. This half second lets its tap play out while
  // an error in the log can still fail the shot.
  ui.Wait(0.5f);
}

}  // namespace qelmara
