/*
 * Carries out developer commands on the running game: changing roles, clans, court rank, items and
 * events, and printing state for inspection. A typical command looks up its target, warns and
 * returns if the target or an argument is unusable, calls the manager or protocol that owns the
 * data, and logs the outcome. The commands report through the log, and two of them also show a tip
 * on screen. Shared helpers handle lookups, clan values and the building of relatives, while
 * screen work is passed to callbacks held by the GM host.
 */
#include "gameplay/newgame/debug/gm_commands.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/diagnostics/unbuilt.h"
#include "base/text.h"
#include "config/tables/tb_joyful_conception.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_secession_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_protocol.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_repository.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/markets/refugees/refugee_household_core.h"
#include "gameplay/markets/refugees/refugee_recruit_helper.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/newgame/debug/gm_manager.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/role.h"

namespace qelmara {
namespace {

// The message is formatted first and then handed over as an argument, so braces inside a role name
// or a JSON dump are not read as placeholders.
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  LogInfo("[GM] {}", fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  LogWarning("[GM] {}", fmt::format(format, std::forward<Args>(args)...));
}

GmHost& Host() { return GMManager::Instance().host(); }

// Logs the miss under the command's name, so callers need no more than a null check.
RoleBasic* FindRole(const char* command, std::int64_t roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) Warn("{}: 找不到角色 {}", command, roleId);
  return role;
}

Family* FindNpcClan(const char* command, int familyId) {
  Family* family = FamilyManager::Instance().GetNpcFamily(familyId);
  if (family == nullptr) Warn("{}: 找不到 NPC 世族 {}", command, familyId);
  return family;
}

// The same pair twice, or either one missing, is refused with a log line.
std::pair<RoleBasic*, RoleBasic*> FindPair(const char* command, std::int64_t id1, std::int64_t id2) {
  // Equal ids are caught before any lookup, so this warning appears even when the id belongs to no
  // role.
  if (id1 == id2) {
    Warn("{}: 必须指定两个不同的角色", command);
    return {};
  }
  RoleBasic* a = FindRole(command, id1);
  // The second lookup is skipped once the first has failed, which keeps it to one warning. The
  // result is either two roles or two nulls, so callers can test the first alone.
  RoleBasic* b = a != nullptr ? FindRole(command, id2) : nullptr;
  return b != nullptr ? std::pair(a, b) : std::pair<RoleBasic*, RoleBasic*>();
}

using ClanValue = int (Family::*)() const;
using ClanCommand = bool (*)(FamilyId, int, bool);

// Sets a clan value to a target although the modify calls take a change. With a current value of
// 50 and a target of 80 it passes 30; with a target of 20 it passes -30.
void SetClanValue(const char* suffix, const char* label, int familyId, int value, ClanValue current,
                  ClanCommand modify) {
  const std::string command = std::string("SetFamily") + suffix;
  Family* family = FindNpcClan(command.c_str(), familyId);
  if (family == nullptr) return;
  const int before = (family->*current)();
  // A clan already at the target is reported as done, so modify is not called with a change of 0.
  if (before == value) return Info("SetFamily{}: familyId={}, {}已是 {}", suffix, familyId, label, value);
  if (!modify(familyId, value - before, true)) {
    return Warn("SetFamily{}: 修改失败 familyId={}, 目标={}, 当前={}", suffix, familyId, value, before);
  }
  // The value is read again after the change and logged beside the target, which shows up any
  // difference between the two.
  Info("SetFamily{}: familyId={}, {}={} (目标={})", suffix, familyId, label, (family->*current)(), value);
}

// An id without a family gives "?", so one stale neighbour does not stop a whole dump.
std::string FamilyLabel(FamilyId id) {
  const Family* family = FamilyManager::Instance().GetFamily(id);
  return family != nullptr ? family->name() + "氏" : "?";
}

// Ids 3 and 5 give the label, the count 2, then "[3]" and "[5]" with their family names. An empty
// list ends after the count 0, with no colon.
std::string NeighbourLine(const char* label, const std::vector<FamilyId>& ids) {
  std::string line = fmt::format("  {} {}", label, ids.size());
  if (ids.empty()) return line;
  std::vector<std::string> names;
  for (const FamilyId id : ids) names.push_back(fmt::format("[{}]{}", id, FamilyLabel(id)));
  return line + ": " + Join(names, ", ");
}

// A noble of the other sex and of about the same age, wed into the player's family.
RoleBasic* MarryNewSpouse(RoleBasic& partner) {
  RoleGenerateContext context;
  context.SpecifiedGender = partner.isMale() ? cfg::GenderType::Female : cfg::GenderType::Male;
  // The age is drawn around the partner's, but the lower end is held at 16 so that a young partner
  // does not get a child as spouse.
  context.CustomAge = MiscUtils::RandomNumber(std::max(16, partner.yearAge() - GMCommands::MaxSpouseAgeDelta),
                                              partner.yearAge() + GMCommands::MaxSpouseAgeDelta);
  context.AssignDirectionTraitsOnCreate = true;
  RoleManager& roles = RoleManager::Instance();
  RoleBasic* spouse = roles.AddRole(RoleCreateGenerator::Generate(roles.GetNextId(), context));
  // The form follows the partner's sex, so that in both cases the newcomer is the one who marries
  // in: as a wife for a man, as a live-in husband for a woman.
  MarryProtocol::CompletePrimaryMarriage(partner, *spouse,
                                         partner.isMale() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal);
  return spouse;
}

// A legitimate child of the couple, in the player's family. Null when the parents are too young for one.
RoleBasic* BearChild(RoleBasic& parent, RoleBasic& spouse, int minAge) {
  // The younger parent limits the child's age, since the gap has to hold for both. For parents of
  // 60 and 55 the oldest allowed child is 55 minus MinParentChildAgeGap. The youngest is the
  // largest of 0, 55 minus MaxParentChildAgeGap and minAge.
  const int youngerAge = std::min(parent.yearAge(), spouse.yearAge());
  const int oldest = youngerAge - GMCommands::MinParentChildAgeGap;
  const int youngest = std::max({0, youngerAge - GMCommands::MaxParentChildAgeGap, minAge});
  // An empty range means that no age fits. It is refused before anything is created, so a null
  // result leaves no half-linked child behind.
  if (youngest > oldest) {
    Warn("SetupPlayerGrandfatherFamily: {}", minAge > 0 ? "无法为子女分配合理年龄" : "父母年龄不足以生成子女");
    return nullptr;
  }
  // The caller may pass the couple in either order; sex decides who is entered as father and who
  // as mother.
  RoleBasic& father = parent.isMale() ? parent : spouse;
  RoleBasic& mother = parent.isMale() ? spouse : parent;
  const Family& family = *FamilyManager::Instance().myFamily();
  // Surname, family, genealogy and marriage form come from the main role and the player's family,
  // not from the couple. A grandchild born to a daughter therefore gets the founder's surname too.
  const RoleBasic& founder = *RoleManager::Instance().mainRole();
  const MarriageForm form = founder.isMale() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;

  RoleGenerateContext context;
  context.CustomFather = &father.MainInfo();
  context.CustomMother = &mother.MainInfo();
  context.CustomSurname = founder.MainInfo().identity().surname();
  context.CustomFamilyId = family.familyId();
  context.ParentMarriageForm = form;
  context.CustomGenealogyId = family.officialGenealogyId();
  context.SpecifiedGender = MiscUtils::RandomNumber(0, 1) == 0 ? cfg::GenderType::Male : cfg::GenderType::Female;
  context.CustomAge = MiscUtils::RandomNumber(youngest, oldest);
  context.AssignDirectionTraitsOnCreate = true;
  RoleManager& roles = RoleManager::Instance();
  RoleBasic* child = roles.AddRole(RoleCreateGenerator::Generate(roles.GetNextId(), context));

  // The tie is stored on both sides: the parents list the child's id, and the child's genealogy
  // names the parents. Leaving out either half would make lookups from the two ends disagree.
  father.AddSon(child->id());
  mother.AddSon(child->id());
  child->SetFamily(family.familyId());
  child->SetGenealogy(family.officialGenealogyId(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  msg::RoleGenealogy& parents = RoleInfoExtensions::EnsureGenealogy(child->MainInfo());
  // The legal and the biological parents are kept in separate fields. Both pairs get the same ids
  // here, as the child is the couple's own.
  parents.set_father_id(father.id());
  parents.set_mother_id(mother.id());
  parents.set_biological_father_id(father.id());
  parents.set_biological_mother_id(mother.id());
  parents.set_born_from_id(GenealogyRules::ResolveBornFromId(&father, &mother, form));
  return child;
}

}  // namespace

void GMCommands::ForceConception(std::int64_t roleId1, std::int64_t roleId2) {
  // The checks and the change run in a lambda that is called at once and returns one message. Each
  // refusal can then leave early, and the tip and the log line are still written in a single place
  // below.
  const auto result = [&]() -> std::string {
    RoleManager& roles = RoleManager::Instance();
    // Both ids are looked up before either role is used, and the message names the first one that
    // is missing.
    for (const std::int64_t id : {roleId1, roleId2}) {
      if (roles.GetRole(id) == nullptr) return fmt::format("找不到角色：{}", id);
    }
    if (roleId1 == roleId2) return "必须指定两个不同的角色";
    RoleBasic* a = roles.GetRole(roleId1);
    RoleBasic* b = roles.GetRole(roleId2);
    if (a->isDead() || b->isDead()) return "已故角色无法受孕";
    if (!a->isAdult() || !b->isAdult()) return "双方角色均须成年";
    if (a->isMale() == b->isMale()) return "必须指定一名男性和一名女性";
    // The ids can come in either order, because the sex check above has made sure that there is
    // one man and one woman.
    RoleBasic& woman = a->isMale() ? *b : *a;
    RoleBasic& man = a->isMale() ? *a : *b;
    // The trait serves as the mark of a pregnancy. A woman who has it is left untouched, so the
    // father already recorded is not replaced.
    if (woman.HasTrait(GlobalDefines::特质_生怀六甲)) return woman.fullName() + "已经怀孕，本次操作已跳过";
    if (Table<cfg::TbJoyfulConception>().DataList().empty()) return "孕期配置缺失，无法怀孕";

    // The reset comes first so that it cannot wipe the father id set on the next line.
    woman.ResetConceptionComponent();
    woman.SetConceptionBabyRealFather(man.id());
    woman.AddTrait(GlobalDefines::特质_生怀六甲);
    const Family* family = FamilyManager::Instance().myFamily();
    // News entries are made just for women of the player's own family; a pregnancy elsewhere
    // changes the role and nothing in the news.
    if (family != nullptr && woman.familyId() == family->familyId()) {
      std::vector<RoleId>& conceptions = JoyfulNewsManager::Instance().conceptionList();
      // The search keeps a woman from being listed twice if her id is still there from before.
      if (std::ranges::find(conceptions, woman.id()) == conceptions.end()) conceptions.push_back(woman.id());
      JoyfulNewsManager::Instance().RegisterConceptionRedDotForCurrentTurn();
    }
    return woman.fullName() + "已怀孕，胎儿生父为" + man.fullName();
  }();
  ShowTips(result);
  Info("ForceConception: {}", result);
}

// Looks up the main role's id and leaves the change and its log line to SetRoleLifeSpan.
void GMCommands::SetMainRoleLifeSpan(int lifespan) {
  if (const RoleBasic* main = RoleManager::Instance().mainRole()) return SetRoleLifeSpan(main->id(), lifespan);
  Warn("SetMainRoleLifeSpan: 找不到主角");
}

void GMCommands::SetRoleLifeSpan(std::int64_t roleId, int lifespan) {
  if (RoleBasic* role = FindRole("SetRoleLifeSpan", roleId)) {
    role->SetLifespan(lifespan);
    // The logged lifespan is read back from the role, not copied from the argument, so it shows
    // what the role holds now.
    Info("SetRoleLifeSpan: {} 寿元={}", role->fullName(), role->lifespan());
  }
}

void GMCommands::SetRoleAge(std::int64_t roleId, int age) {
  if (RoleBasic* role = FindRole("SetRoleAge", roleId)) {
    role->SetAge(age);
    Info("SetRoleAge: {} 年龄={}", role->fullName(), role->yearAge());
  }
}

// Adds to the base favor, while the log shows the favor toward the player's family before and
// after. The logged difference therefore need not equal delta.
void GMCommands::AddRoleFavor(std::int64_t roleId, int delta) {
  if (delta == 0) return Warn("AddRoleFavor: delta 不能为 0");
  RoleBasic* role = FindRole("AddRoleFavor", roleId);
  if (role == nullptr) return;
  const RoleFavorComponent& favor = RoleManager::Instance().roleFavorComponent();
  const int before = favor.GetFavorToPlayerFamily(role);
  RoleProtocol::ModifyBaseFavor(roleId, delta);
  Info("AddRoleFavor: {} 好感 {} -> {}", role->fullName(), before, favor.GetFavorToPlayerFamily(role));
}

void GMCommands::AddRoleTrait(std::int64_t roleId, int traitId) {
  // The trait id is checked against the config table first, so an id with no row does not get as
  // far as the role.
  if (Table<cfg::TbTrait>().GetOrDefault(traitId) == nullptr) return Warn("AddRoleTrait: 找不到特质配置 {}", traitId);
  if (FindRole("AddRoleTrait", roleId) == nullptr) return;
  const bool added = RoleProtocol::ModifyTrait(roleId, 0, traitId);
  // A false result is logged as "no change", not as a warning.
  Info("AddRoleTrait: roleId={}, traitId={}, {}", roleId, traitId, added ? "成功" : "未变化");
}

void GMCommands::UnlockAllRoleBloodlines(std::int64_t roleId) {
  RoleBasic* role = FindRole("UnlockAllRoleBloodlines", roleId);
  if (role == nullptr) return;
  int added = 0;
  for (const auto& row : Table<cfg::TbRoleBloodline>().DataList()) {
    // The owned list is fetched anew for each row because ApplyBloodline works on the same role
    // data. With rows 1, 2 and 3 and a role that owns 2, rows 1 and 3 are applied and added ends
    // at 2.
    const auto& owned = role->bloodline().bloodline_id_list();
    if (row.Id <= 0 || std::ranges::find(owned, row.Id) != owned.end()) continue;
    RoleBloodlineUtils::ApplyBloodline(role->MainInfo(), row.Id);
    ++added;
  }
  Info("UnlockAllRoleBloodlines: {} 新增 {} 条，共 {} 条", role->fullName(), added,
       role->bloodline().bloodline_id_list_size());
}

// Gives a lone main role a spouse, children and, on request, grandchildren. The numbers asked for
// are upper limits, since a couple with no fitting child age gets fewer.
void GMCommands::SetupPlayerGrandfatherFamily(int playerAge, int childCount, int grandchildrenPerChild) {
  RoleBasic* main = RoleManager::Instance().mainRole();
  Family* family = FamilyManager::Instance().myFamily();
  // The first condition that holds supplies the message. The order matters: the null tests stand
  // before the uses of main and family, and the size test stands before roleList()[0].
  const char* refusal = main == nullptr                                  ? "找不到主角"
                        : main->IsMarry()                                ? "主角已有正配"
                        : main->fatherId() != 0 || main->motherId() != 0 ? "主角已有父母记录"
                        : main->HasChildren()                            ? "主角已有子女"
                        : family == nullptr                              ? "找不到玩家家族"
                        : family->roleList().size() != 1 || family->roleList()[0] != main->id()
                            ? "仅允许家族仅有主角一人时调用"
                            : nullptr;
  if (refusal != nullptr) return Warn("SetupPlayerGrandfatherFamily: {}", refusal);

  // Out-of-range requests are pulled into range, not refused: 9 children become 5, 0 children
  // become 1, and 7 grandchildren per child become 3.
  childCount = std::clamp(childCount, 1, 5);
  grandchildrenPerChild = std::clamp(grandchildrenPerChild, 0, 3);
  playerAge = std::clamp(playerAge, MinGrandfatherPlayerAge, 80);
  // The age has to be set before the marriage, because the spouse's age is drawn from it and the
  // children's ages from the couple's.
  main->SetAge(playerAge);
  RoleBasic* spouse = MarryNewSpouse(*main);

  int children = 0;
  int grandchildren = 0;
  for (int i = 0; i < childCount; ++i) {
    // Children who are to be parents themselves must be at least 34, which leaves room below them
    // for another generation. Without grandchildren there is no such floor.
    RoleBasic* child = BearChild(*main, *spouse, grandchildrenPerChild > 0 ? 34 : 0);
    // The parents' ages do not change within the loop, so after one refusal a further attempt
    // would fail in the same way.
    if (child == nullptr) break;
    ++children;
    if (grandchildrenPerChild == 0) continue;
    RoleBasic* childSpouse = MarryNewSpouse(*child);
    // BearChild sits in the loop condition, so a refusal ends this child's turn and is not
    // counted. The outer loop still goes on to the next child.
    for (int j = 0; j < grandchildrenPerChild && BearChild(*child, *childSpouse, 0) != nullptr; ++j) ++grandchildren;
  }
  Info("SetupPlayerGrandfatherFamily: 玩家={}({}岁), 配偶={}, 子女={}, 孙辈={}, 家族人数={}", main->fullName(),
       main->yearAge(), spouse->fullName(), children, grandchildren, family->GetAliveRoleCount());
}

// Asks for age 60, two children and one grandchild each. With every birth granted that makes eight
// people: the main role and spouse, two children with their spouses, and two grandchildren.
void GMCommands::AddSpouseAndChildren() { SetupPlayerGrandfatherFamily(60, 2, 1); }

void GMCommands::KillRole(std::int64_t roleId) {
  RoleBasic* role = FindRole("KillRole", roleId);
  if (role == nullptr) return;
  // A dead role is turned away so that the death handling does not run on it a second time.
  if (role->isDead()) return Warn("KillRole: 角色 {} 已死亡", roleId);
  RoleManager::Instance().roleDeathComponent().KillRole(role, 0, true, true);
  Info("KillRole: {} 已死亡", role->fullName());
}

void GMCommands::AddItem(int itemId, int count) {
  ItemManager::Instance().AddItem(itemId, count, true, 0);
  // The count in stock is asked for after the change, so the line shows the result beside the
  // amount requested.
  Info("AddItem: itemId={}, count={}, 现有={}", itemId, count, ItemManager::Instance().GetCount(itemId));
}

void GMCommands::OpenUI(std::string screenName) { Invoke(Host().openScreen, screenName); }

// The shorter overloads fill in zeros, and a roleId of 0 means that no role is bound to the event.
void GMCommands::TiggerGameEvent(int graphId) { TiggerGameEvent(graphId, 0, 0, 0); }

void GMCommands::TiggerGameEvent(int graphId, std::int64_t roleId) { TiggerGameEvent(graphId, roleId, 0, 0); }

void GMCommands::TiggerGameEvent(int graphId, std::int64_t roleId, int x, int y) {
  GameEventActivationContext context;
  // For a roleId of 0 the context keeps its default, so activation is not tied to a role with id
  // 0.
  if (roleId != 0) context.RoleId1 = roleId;
  if (GameEventManager::Instance().TryActivate(graphId, context) == nullptr) {
    return Warn("TiggerGameEvent: 激活失败 graphId={}", graphId);
  }
  Info("TiggerGameEvent: graphId={}, roleId={}, 位置=({},{})", graphId, roleId, x, y);
}

// Starts an event and opens its window at once, after checks that give each cause of failure its
// own message. The more general TiggerGameEvent reports a single activation failure instead.
void GMCommands::TriggerSuddenEvent(int graphId) {
  // Shows the reason on screen as well as in the log, where the graph id is added.
  const auto refuse = [graphId](const std::string& reason) {
    ShowTips(reason);
    Warn("TriggerSuddenEvent: graphId={}, {}", graphId, reason);
  };
  GameEventManager& events = GameEventManager::Instance();
  const GameEventRepository& graphs = events.repository();
  if (graphId < 1) return refuse("事件 ID 必须大于 0");
  // This has to come before GetGraph, or an event that is not loaded yet would be reported as one
  // that does not exist.
  if (!graphs.IsLoaded()) return refuse("事件配置尚未加载完成，请进入游戏后重试");
  const GameEventGraph* graph = graphs.GetGraph(graphId);
  if (graph == nullptr) return refuse(fmt::format("找不到事件：{}", graphId));
  if (graph->lifecycle != msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)
    return refuse(fmt::format("事件 {} 不是 Sudden 突发事件", graphId));
  if (graphs.GetEntry(graphId) == nullptr) return refuse(fmt::format("事件 {} 缺少入口节点", graphId));
  // A finished event may run again if its config allows repeats, so being finished is not enough
  // to refuse it.
  if (events.IsGraphFinished(graphId) && !graph->allowRepeatTrigger) {
    return refuse(fmt::format("事件 {} 已完成，配置不允许重复触发", graphId));
  }
  const GameEventInstance* instance = events.TryActivate(graphId);
  if (instance == nullptr) return refuse(fmt::format("事件 {} 触发失败：条件未满足或绑定数据不足", graphId));
  // The open screen is closed after activation has succeeded and before the event window appears.
  // A refused command leaves the screen as it was.
  Invoke(Host().closeScreen);
  events.ShowEventUI(*instance);
}

void GMCommands::RefreshMainUIMoney() { Invoke(Host().refreshMainMoney); }

void GMCommands::SetCurrentTurn(int turn) {
  GameTurnManager::Instance().SetTurn(turn);
  Info("SetCurrentTurn: {}", CurrentTurn());
}

void GMCommands::MakeMainRoleNB() {
  RoleBasic* main = RoleManager::Instance().mainRole();
  if (main == nullptr) return Warn("MakeMainRoleNB: 找不到主角");
  // Passes 40 as a change for attribute types 1 to 6, not as a value to set.
  for (int art = 1; art <= 6; ++art) main->ModifyAttr(static_cast<cfg::AttrType>(art), 40);
  Info("MakeMainRoleNB: {} 六艺各加 40", main->fullName());
}

void GMCommands::SetMainRoleOfficialRank(int rank) {
  const RoleBasic* main = RoleManager::Instance().mainRole();
  if (main == nullptr) return Warn("SetMainRoleOfficialRank: 找不到主角");
  CourtManager& court = CourtManager::Instance();
  if (!court.IsFeatureEnabled()) return Warn("SetMainRoleOfficialRank: 朝廷玩法未启用");
  bool done = false;
  // A main role already in office has the rank changed. Otherwise the role is first made a civil
  // official at that rank, so the command works from both states.
  if (court.IsOfficial(main->id())) {
    done = CourtProtocol::SetOfficialRank(main->id(), rank);
  } else if (court.AddOfficial(main->id(), OfficialType::Civil, rank)) {
    done = true;
    // The appointment is made directly on the manager, so the event that tells listeners about it
    // is published here, and just when it succeeded.
    Publish(CourtEvent{CourtEvent::EventType::AddOfficial, main->id()});
  }
  // Both branches return void, which is what lets the conditional stand as a statement. Other
  // commands below use the same form.
  done ? Info("SetMainRoleOfficialRank: {} 品级={}", main->fullName(), rank)
       : Warn("SetMainRoleOfficialRank: 设置失败 rank={}", rank);
}

void GMCommands::UnlockBuildIndustry(int buildId) {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return Warn("UnlockBuildIndustry: 找不到玩家家族");
  family->AddIndustryNode(buildId);
  Info("UnlockBuildIndustry: {}", buildId);
}

void GMCommands::RemoveBuild(std::int64_t unitId) {
  const bool removed = MapProtocol::DeleteBuild(unitId);
  removed ? Info("RemoveBuild: {} 已移除", unitId) : Warn("RemoveBuild: 移除失败 {}", unitId);
}

// This and the next three commands differ in the getter and the modify function they hand to
// SetClanValue, which does the lookup, the change and the logging.
void GMCommands::SetFamilyGrace(int familyId, int value) {
  SetClanValue("Grace", "恩义", familyId, value, &Family::grace, &FamilyProtocol::ModifyGrace);
}

void GMCommands::SetFamilyInfiltration(int familyId, int value) {
  SetClanValue("Infiltration", "渗透", familyId, value, &Family::infiltration, &FamilyProtocol::ModifyInfiltration);
}

void GMCommands::SetFamilyDecadence(int familyId, int value) {
  SetClanValue("Decadence", "奢靡", familyId, value, &Family::decadence, &FamilyProtocol::ModifyDecadence);
}

void GMCommands::SetFamilyHarmony(int familyId, int value) {
  SetClanValue("Harmony", "和谐", familyId, value, &Family::harmony, &FamilyProtocol::ModifyHarmony);
}

// Unlike the four clan values above, the reserve has a direct setter, so the target is passed as
// it is and no difference is worked out.
void GMCommands::SetFamilyBuildReserve(int familyId, int value) {
  Family* family = FindNpcClan("SetFamilyBuildReserve", familyId);
  // FindNpcClan has already logged a missing clan; a clan without an Npc part returns with no
  // message.
  if (family == nullptr || family->Npc() == nullptr) return;
  FamilyNpcInteract& npc = *family->Npc();
  const int before = npc.BuildReserve();
  npc.SetBuildReserve(value);
  Info("SetFamilyBuildReserve: familyId={}, {} -> {} (目标={})", familyId, before, npc.BuildReserve(), value);
}

void GMCommands::PrintRoleInfo(std::int64_t roleId) {
  const RoleBasic* role = FindRole("PrintRoleInfo", roleId);
  if (role == nullptr) return;
  google::protobuf::util::JsonPrintOptions options;
  // Fields that hold 0, false or empty text are left out of protobuf JSON by default. Printing
  // them lets the reader tell a zero from a field that does not exist.
  options.always_print_primitive_fields = true;
  // Keeps the names as they are spelled in the message definition, such as father_id, in place of
  // fatherId.
  options.preserve_proto_field_names = true;
  std::string json;
  (void)google::protobuf::util::MessageToJsonString(role->MainInfo(), &json, options);
  Info("PrintRoleInfo roleId={}\n{}", roleId, IndentJson(json));
}

void GMCommands::SetUnlockedCappingCeremonyCount(int count) {
  CrownGiftManager::Instance().SetUnlockedCappingCeremonyCount(count);
  Info("SetUnlockedCappingCeremonyCount: {}", count);
}

void GMCommands::AddExtraUnlockTileCount(int count) {
  // Takes an amount to add, not a total, and refuses 0 and negative numbers.
  if (count < 1) return Warn("AddExtraUnlockTileCount: count 须 > 0");
  FamilyManager& families = FamilyManager::Instance();
  families.ModifyExtraUnlockTileCount(count);
  const Family* family = families.myFamily();
  Info("AddExtraUnlockTileCount: 额外地块={}, 地块上限={}", families.ExtraUnlockTileCount(),
       family != nullptr ? family->GetOwnPlotLimit() : 0);
}

void GMCommands::AddResearchPoints(int delta) {
  // A negative delta passes this check and is handed on; 0 alone is refused.
  if (delta == 0) return Warn("AddResearchPoints: delta 不能为 0");
  ScienceProtocol::ModifyResearchPoints(delta);
  Info("AddResearchPoints: {}", delta);
}

void GMCommands::ResearchTech(int techId) {
  ScienceProtocol::TryResearch(techId) ? Info("ResearchTech: techId={} 已研究一级", techId)
                                       : Warn("ResearchTech: 研究失败 techId={}", techId);
}

void GMCommands::TriggerOuterFactionSecession(int factionId) {
  const OuterFactionSecessionHelper::Outcome secession = OuterFactionSecessionHelper::Secede(factionId);
  // A set failure means that the faction did not split off, and its content is the reason shown in
  // the warning.
  secession.failure ? Warn("TriggerOuterFactionSecession: 势力 {} 独立失败 {}", factionId, *secession.failure)
                    : Info("TriggerOuterFactionSecession: 势力 {} 已独立立族", factionId);
}

void GMCommands::SetFamilyFactionLoyalty(int factionId, int value) {
  const Family* family = FamilyManager::Instance().myFamily();
  // The family's own genealogy id stands for the main branch, whose loyalty this command does not
  // set. A missing player family ends in the same warning.
  if (family == nullptr || factionId == family->officialGenealogyId()) {
    return Warn("SetFamilyFactionLoyalty: 不能修改主支 {}", factionId);
  }
  const bool set = FamilyFactionLoyaltyHelper::TrySetLoyalty(factionId, value);
  set ? Info("SetFamilyFactionLoyalty: factionId={}, 忠诚={}", factionId, value)
      : Warn("SetFamilyFactionLoyalty: 找不到势力 {}", factionId);
}

void GMCommands::PromoteServantFactionToOuter(int factionId) {
  const bool promoted = FamilyFactionHelper::TryPromoteServantToOuter(factionId);
  promoted ? Info("PromoteServantFactionToOuter: {} 已晋升外家", factionId)
           : Warn("PromoteServantFactionToOuter: 晋升失败 {}", factionId);
}

void GMCommands::TriggerFamilyDynastyChange(std::int64_t roleId) {
  const bool changed = FamilySuccessionManager::ForceDynastyChange(roleId);
  changed ? Info("TriggerFamilyDynastyChange: roleId={}", roleId)
          : Warn("TriggerFamilyDynastyChange: 改朝换代失败 roleId={}", roleId);
}

// Makes count separate attempts, each with a newly picked household and a random clan. Failed
// attempts are not repeated, so settled and failed add up to count: of 10 attempts with 3
// failures, 7 are logged as settled.
void GMCommands::ScatterRefugeeHouseholds(int count) {
  if (count < 1) return Warn("ScatterRefugeeHouseholds: count 须 > 0");
  std::vector<Family*> candidates;
  for (Family* family : FamilyManager::Instance().GetFamilies()) {
    // Households can go to the player's family or to NPC estates, as long as the family has not
    // been destroyed.
    if (!family->IsDestroyed() && (family->IsPlayer() || family->IsNpcEstate())) candidates.push_back(family);
  }
  // The random pick below needs at least one entry, as an empty list would give it the range 0 to
  // -1.
  if (candidates.empty()) return Warn("ScatterRefugeeHouseholds: 无可用世家");
  int settled = 0;
  int failed = 0;
  int people = 0;
  for (int i = 0; i < count; ++i) {
    const cfg::RefugeeHousehold* household = RefugeeHouseholdCore::PickWeightedHousehold();
    Family* family = candidates[GameRng::Range(0, static_cast<int>(candidates.size()) - 1)];
    const auto result =
        household != nullptr ? RefugeeRecruitHelper::TrySettle(family, household->Id, false) : std::nullopt;
    if (!result) {
      ++failed;
      continue;
    }
    ++settled;
    people += result->memberCount;
  }
  Info("ScatterRefugeeHouseholds: 请求={}, 成功户={}, 失败={}, 入籍人数={}, 候选世家={}", count, settled, failed,
       people, candidates.size());
}

// The order of the ids matters: the first family is absorbed and the second takes it in.
void GMCommands::ForceFamilyAnnexation(int absorbedFamilyId, int receiverFamilyId) {
  const bool annexed = FamilySuccessionManager::ForceAnnexation(absorbedFamilyId, receiverFamilyId);
  annexed ? Info("ForceFamilyAnnexation: {} 并入 {}", absorbedFamilyId, receiverFamilyId)
          : Warn("ForceFamilyAnnexation: 兼并失败 {} -> {}", absorbedFamilyId, receiverFamilyId);
}

void GMCommands::AddFamilyInfluence(int delta) {
  // A delta of 0 returns without a log line, where AddResearchPoints and AddRoleFavor warn.
  if (delta == 0) return;
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return Warn("AddFamilyInfluence: 找不到玩家家族");
  family->ModifyInfluence(delta);
  Info("AddFamilyInfluence: 威望={}", family->influence());
}

void GMCommands::PrintFamilyProximityGraph(int rebuildFirst) {
  FamilyManager& families = FamilyManager::Instance();
  // A nonzero argument rebuilds the graph before it is printed; 0 shows it as it stands, which
  // helps when looking for stale links.
  if (rebuildFirst != 0) families.RebuildFamilyProximityGraph();
  // Sorting works on a copy of the pointers, so the manager's own order stays as it was. Order by
  // id makes two dumps easy to compare.
  std::vector<const Family*> clans(families.GetFamilies().begin(), families.GetFamilies().end());
  std::ranges::stable_sort(clans, {}, &Family::familyId);

  std::vector<std::string> lines{"[GM] ===== 家族地缘图 =====",
                                 fmt::format("回合: {} | 节点: {}", CurrentTurn(), clans.size())};
  std::size_t nearby = 0;
  std::size_t geometric = 0;
  std::size_t land = 0;
  std::vector<std::string> isolated;
  for (const Family* clan : clans) {
    const Cell center = clan->centerPos();
    lines.push_back(fmt::format("[id={}] {}氏 @ ({},{})", clan->familyId(), clan->name(), center.x, center.y));
    const auto& actual = families.GetNearbyFamilies(clan->familyId());
    const auto& near = families.GetGeometricNearbyFamilies(clan->familyId());
    const auto& landNear = families.GetLandNearbyFamilies(clan->familyId());
    lines.push_back(NeighbourLine("实际", actual));
    lines.push_back(NeighbourLine("几何", near));
    lines.push_back(NeighbourLine("土地", landNear));
    // The totals add up list lengths, so a link is counted once from each end: three clans that
    // all list one another give 6, not 3.
    nearby += actual.size();
    geometric += near.size();
    land += landNear.size();
    // A clan counts as isolated by the actual list alone, so it can still have geometric or land
    // neighbours printed above.
    if (actual.empty()) isolated.push_back(std::to_string(clan->familyId()));
  }
  lines.push_back(fmt::format("实际邻族关系总数（双向各计一次）: {}", nearby));
  lines.push_back(fmt::format("几何相邻关系总数（双向各计一次）: {}", geometric));
  lines.push_back(fmt::format("土地相邻关系总数（双向各计一次）: {}", land));
  if (!isolated.empty()) lines.push_back("孤立节点（无实际邻族）: " + Join(isolated, ", "));
  // The lines are joined into a single log entry, so other messages cannot land in the middle of
  // the dump.
  LogInfo("{}", Join(lines, "\n"));
}

void GMCommands::BindChildhoodBetrothal(std::int64_t roleId1, std::int64_t roleId2) {
  // Testing the first role is enough, as FindPair returns both or neither and has already logged
  // the reason.
  if (FindPair("BindChildhoodBetrothal", roleId1, roleId2).first == nullptr) return;
  // The conditions named in the warning are judged by the protocol call; the command itself checks
  // just that the two roles exist and differ.
  if (!RoleProtocol::BindChildhoodBetrothal(roleId1, roleId2)) {
    return Warn("BindChildhoodBetrothal: 须为异性、均在世、均无正配且非近亲");
  }
  Info("BindChildhoodBetrothal: {} 与 {} 已定娃娃亲", roleId1, roleId2);
}

void GMCommands::BindSecretLover(std::int64_t roleId1, std::int64_t roleId2) {
  const auto [a, b] = FindPair("BindSecretLover", roleId1, roleId2);
  if (a == nullptr) return;
  if (a->isMale() == b->isMale()) return Warn("BindSecretLover: 须为异性");
  // An existing bond is not made again, and the command still reports success, so running it twice
  // does no harm.
  if (!RoleProtocol::IsSecretLover(roleId1, roleId2)) RoleProtocol::BindSecretLover(roleId1, roleId2);
  Info("BindSecretLover: {} 与 {} 为暗侣", roleId1, roleId2);
}

void GMCommands::BindChildhoodFriend(std::int64_t roleId1, std::int64_t roleId2) {
  if (FindPair("BindChildhoodFriend", roleId1, roleId2).first == nullptr) return;
  // The friendship test comes first, so old friends who no longer meet the conditions of the bind
  // call are reported as friends and not as a failure.
  if (!RoleProtocol::IsChildhoodFriend(roleId1, roleId2) && !RoleProtocol::BindChildhoodFriend(roleId1, roleId2)) {
    return Warn("BindChildhoodFriend: 须为异性，且年龄均在 3 至 15 岁");
  }
  Info("BindChildhoodFriend: {} 与 {} 为发小", roleId1, roleId2);
}

void GMCommands::BindJinLan(std::int64_t roleId1, std::int64_t roleId2) {
  if (FindPair("BindJinLan", roleId1, roleId2).first == nullptr) return;
  // The ids are tested for an existing bond before one is made. Unlike BindSecretLover, this
  // command puts no condition on sex.
  if (!RoleProtocol::IsJinLan(roleId1, roleId2)) RoleProtocol::BindJinLan(roleId1, roleId2);
  Info("BindJinLan: {} 与 {} 义结金兰", roleId1, roleId2);
}

void GMCommands::BindEnemy(std::int64_t roleId1, std::int64_t roleId2) {
  if (FindPair("BindEnemy", roleId1, roleId2).first == nullptr) return;
  if (!RoleProtocol::IsEnemy(roleId1, roleId2)) RoleProtocol::BindEnemy(roleId1, roleId2);
  Info("BindEnemy: {} 与 {} 结为仇人", roleId1, roleId2);
}

void GMCommands::OpenBattleUI() {
  const Family* family = FamilyManager::Instance().myFamily();
  // The host opens the battle screen with two named sides of equal numbers. A fixed name stands in
  // when there is no player family.
  Invoke(Host().openBattle, "山贼营地", 1000, family != nullptr ? family->fullName() : "玩家家族", 1000);
}

void GMCommands::SetNianProgress(int progress) {
  // The old value has to be read before the set call, which returns the new one. Both are logged
  // with the target, so a result that differs from the request can be seen.
  const int before = FamilyEnshrineProtocol::GetNianProgress();
  const int after = FamilyEnshrineProtocol::GmSetNianProgress(progress);
  Info("SetNianProgress: {} -> {} (目标={})", before, after, progress);
}

// Lays JSON out again in one pass, with two spaces per level and without parsing it. {"a":[1,2]}
// becomes six lines: the brace, "a": [ at depth 1, then 1, and 2 at depth 2, the closing bracket
// at depth 1 and the closing brace at depth 0. The brackets are expected to balance, since depth
// follows them unchecked.
std::string GMCommands::IndentJson(std::string_view json) {
  std::string out;
  int depth = 0;
  bool quoted = false;
  int backslashes = 0;
  const auto newline = [&] { out += "\n" + std::string(2 * depth, ' '); };
  for (const char c : json) {
    // Inside a string everything is copied as it is, so commas, braces and spaces in a text value
    // do not cause line breaks or get lost.
    if (quoted) {
      out += c;
      // A quote ends the string after an even run of backslashes. In a\" the run is 1, so the
      // quote is escaped and the string goes on; in a\\" it is 2, so the backslash is the escaped
      // one and the string ends. The test must come before the count is updated, as the quote
      // itself resets it.
      if (c == '"' && backslashes % 2 == 0) quoted = false;
      backslashes = c == '\\' ? backslashes + 1 : 0;
      continue;
    }
    switch (c) {
      case '"':
        quoted = true;
        out += c;
        break;
      case '{':
      case '[':
        out += c;
        ++depth;
        newline();
        break;
      case '}':
      case ']':
        // The depth drops before the line break, so that the closing bracket lines up with the
        // line that opened it.
        --depth;
        newline();
        out += c;
        break;
      case ',':
        out += c;
        newline();
        break;
      case ':':
        out += ": ";
        break;
      // Whitespace between tokens is dropped because the layout is made afresh here. Input that is
      // already indented therefore does not gain double spacing.
      case ' ':
      case '\n':
      case '\r':
      case '\t':
        break;
      // Digits and the letters of true, false and null pass through unchanged.
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace qelmara
