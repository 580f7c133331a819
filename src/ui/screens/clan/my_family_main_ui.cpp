/*
 * Shows the player's clan at a glance: leader, prestige, land, troops, offices, generation
 * characters and the next level's gains. RefreshContent redraws it all from the live clan, on
 * opening and after the events that OnInit listens to, and nothing about the clan is stored here.
 * The note buttons build their texts at the moment of the click, while the others open further
 * screens or ask for a confirmation first. Most helpers fetch the clan again for themselves and
 * put up with there being none.
 */
#include "ui/screens/clan/my_family_main_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_army_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_configs.h"
#include "ui/screens/clan/family_office_ui.h"
#include "ui/screens/clan/generation_name_edit/generation_name_edit_ui.h"
#include "ui/screens/clan/generation_name_edit/role_generation_character_box.h"
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/my_family_main_ui_view.h"

namespace qelmara {
namespace {

constexpr int kFamilyOfficesFeature = 3;
// Both base values serve only to word the troop note; the real cap and recovery rate come from
// FamilyArmyHelper.
constexpr int kBaseTroopCap = 100;
constexpr int kBaseRecoverPercent = 10;

Family* MyFamily() { return FamilyManager::Instance().myFamily(); }

int OwnedPlots(const Family& clan) { return static_cast<int>(clan.posList().size()); }

// The part of the land limit that comes from the prestige tier alone, without deeds, research or
// offices. Differences between tiers are taken from this, not from the full limit.
int TierPlotLimit(const Family& clan) {
  const cfg::FamilyInfluence* tier = clan.GetInfluenceTierCfg();
  return tier != nullptr ? tier->OwnPlotLimit : 0;
}

// Keeps the widget's enum apart from the screen's own; a value outside the three would also come
// out as Unknown.
RoleGenerationCharacterBox::DisplayState ToBoxState(MyFamilyMainUI::GenerationState state) {
  switch (state) {
    case MyFamilyMainUI::GenerationState::Enabled:
      return RoleGenerationCharacterBox::DisplayState::Enabled;
    case MyFamilyMainUI::GenerationState::Grey:
      return RoleGenerationCharacterBox::DisplayState::Grey;
    case MyFamilyMainUI::GenerationState::Unknown:
      break;
  }
  return RoleGenerationCharacterBox::DisplayState::Unknown;
}

}  // namespace

REGISTER_SCREEN(MyFamilyMainUI);

void MyFamilyMainUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp关闭2.OnClick([this] { Close(); });
  view.btnp族长.OnClick([this] { OnLeaderClick(); });
  view.btnp土地数量介绍.OnClick([this] { OnLandNoteClick(); });
  view.btnp兵力介绍.OnClick([this] { OnTroopNoteClick(); });
  view.btnp快速补齐.OnClick([this] { OnQuickRefillClick(); });
  view.btnp突破门第.OnClick([this] { OnBreakthroughClick(); });
  view.btnp族人总览.OnClick([this] { OnClansmenClick(); });
  view.btnp产业总览.OnClick([] {
    if (const Family* clan = MyFamily()) UIManager::Instance().Show<BuildSelectPerfectUI>({clan->familyId()});
  });
  view.btnp内务编制.OnClick([] { UIManager::Instance().Show<FamilyDomesticStaffUI>(); });

  Listen<FamilyPlayerInfluenceChangedEvent>([this](const auto&) { RefreshDisplay(); });
  Listen<FamilyLevelBreakthroughEvent>([this](const auto&) { RefreshDisplay(); });
  Listen<FamilyLeaderChangeEvent>([this](const auto&) { RefreshDisplay(); });
  Listen<DomesticStaffChangedEvent>([this](const auto&) { RefreshDisplay(); });
  // Features other than the offices change nothing shown here, so they cause no redraw.
  Listen<FeatureUnlockEvent>([this](const FeatureUnlockEvent& event) {
    if (event.FeatureId == kFamilyOfficesFeature) RefreshDisplay();
  });
  // Only buying is let through, which spares a full redraw for the other grid events.
  Listen<MapGridEvent>([this](const MapGridEvent& event) {
    if (event.eventType == MapGridEvent::EventType::Buy) RefreshDisplay();
  });
}

void MyFamilyMainUI::OnShow() {
  if (MyFamily() == nullptr) return Close();
  RefreshContent();
}

// May run long after OnShow, so it checks for the clan once more and closes the screen if it is
// gone.
void MyFamilyMainUI::RefreshContent() {
  const Family* clan = MyFamily();
  if (clan == nullptr) return Close();
  auto& view = uiView();
  view.textp家族名称.SetText(clan->name() + "氏");
  view.textp门第.SetText(clan->levelStr());

  // Id 0 means no leader. The name line then shows a dash and the portrait is hidden, so a former
  // leader's face does not linger.
  const RoleBasic* leader = clan->leaderId() != 0 ? RoleManager::Instance().GetRole(clan->leaderId()) : nullptr;
  view.avatar族长.SetActive(leader != nullptr);
  if (leader != nullptr) view.avatar族长.Fill(leader->MainInfo());
  view.textp族长名称.SetText("族长  ·  " + (leader != nullptr ? leader->fullName() : std::string("—")));

  const int influence = clan->influence();
  const int cap = clan->GetInfluenceCap();
  view.textp威望.SetText(fmt::format("{}/{}", influence, cap));
  // The cast makes this a float division: 150 of 200 gives 0.75, where integers would give 0. A
  // cap below 1 shows an empty bar instead of dividing by zero, and prestige over the cap stops at
  // a full one.
  view.slider威望进度.SetValueWithoutNotify(cap < 1 ? 0.0f
                                                    : std::clamp(static_cast<float>(influence) / cap, 0.0f, 1.0f));
  view.textp土地.SetText(fmt::format("{}/{}", OwnedPlots(*clan), clan->GetOwnPlotLimit()));

  RefreshTroops();
  RefreshOffices();
  RefreshGenerations();
  RefreshBreakthrough();
}

// Kept apart from RefreshContent so that a quick refill can update this one line alone.
void MyFamilyMainUI::RefreshTroops() {
  const Family* clan = MyFamily();
  if (clan == nullptr) return;
  uiView().textp兵力.SetText(
      fmt::format("{}/{}", FamilyArmyHelper::GetTroopCount(clan), FamilyArmyHelper::GetTroopCap(clan)));
}

void MyFamilyMainUI::RefreshOffices() {
  const Family* clan = MyFamily();
  auto& view = uiView();
  const bool unlocked = clan != nullptr && FamilyOfficeHelper::IsOfficeUnlocked(clan);
  view.go职司.SetActive(unlocked);
  view.go职司未开.SetActive(!unlocked);
  // Leaves before the cells are filled, which also means that clan is not null from here on.
  if (!unlocked) return;
  view.goFamilyOfficeSimpleBox.Fill(Table<cfg::TbFamilyOffice>().DataList(), [&](auto& cell, const auto& row) {
    cell.textp职司名称.SetText(row.Name);
    const RoleBasic* holder = RoleManager::Instance().GetRole(clan->GetOfficeRoleId(row.OfficeType));
    // A dead holder is drawn as a vacancy, like an office with no role at all.
    const bool held = holder != nullptr && !holder->isDead();
    cell.go空.SetActive(!held);
    cell.avatarRoleMask.SetActive(held);
    if (held) cell.avatarRoleMask.Fill(holder->MainInfo());
    // Any earlier binding is dropped first, so that the count set next is what the dot shows.
    cell.reddotDot.UnBind();
    cell.reddotDot.RefreshWithCount(FamilyOfficeHelper::IsOfficeVacantRedDot(row.OfficeType) ? 1 : 0);
    cell.btnp职司.OnClick([] { UIManager::Instance().Show<FamilyOfficeUI>(); });
  });
}

// Takes a zero-based index, so 9 stands for ten enabled characters. The four-row threshold is
// tested first, and a count that passes both therefore gets four rows and not three.
int MyFamilyMainUI::ResolveGenerationSlotCount(int generationMaxIndex) {
  const int enabled = generationMaxIndex + 1;
  if (enabled >= GenerationUnlockRow4AtEnabledCount) return 4 * GenerationRowSlots;
  if (enabled >= GenerationUnlockRow3AtEnabledCount) return 3 * GenerationRowSlots;
  return GenerationDefaultRows * GenerationRowSlots;
}

// With 20 characters and a highest enabled index of 11, slots 0 to 11 are Enabled, 12 to 19 Grey,
// and from 20 on Unknown. The character is written only for the first two; for Unknown the
// caller's string stays as it was.
MyFamilyMainUI::GenerationState MyFamilyMainUI::ResolveGenerationBoxState(const GenealogyBook& book, int index,
                                                                          std::string& character) {
  const std::vector<std::string> chars = book.generationChars();
  if (index < 0 || index >= std::ssize(chars)) return GenerationState::Unknown;
  character = chars[index];
  return index > book.generationMaxIndex() ? GenerationState::Grey : GenerationState::Enabled;
}

void MyFamilyMainUI::RefreshGenerations() {
  const Family* clan = MyFamily();
  auto& view = uiView();
  // Two things hide the whole block: the clan having no official genealogy book, or that book
  // having generation names switched off.
  const GenealogyBook* book = clan != nullptr ? GenealogyManager::Instance().Get(clan->officialGenealogyId()) : nullptr;
  const bool shown = book != nullptr && book->generationNamesEnabled();
  view.go字辈.SetActive(shown);
  if (!shown) return;
  view.goRoleGenerationCharacterBox.StartRender();
  // The row count is independent of how many characters the book has, so slots past its last
  // character come out as Unknown and invite a click.
  const int slots = ResolveGenerationSlotCount(book->generationMaxIndex());
  for (int i = 0; i < slots; ++i) {
    view.goRoleGenerationCharacterBox.Render([&](RoleGenerationCharacterBox& cell, bool isFirstUse) {
      // Cells are reused between redraws, so the handler is attached once. It reads boxIndex at
      // click time instead of capturing i.
      if (isFirstUse) cell.btnp不存在汉字.OnClick([this, &cell] { OnUnknownGenerationClick(cell.boxIndex); });
      std::string character;
      const GenerationState state = ResolveGenerationBoxState(*book, i, character);
      cell.ApplyDisplay(ToBoxState(state), character);
    });
  }
  view.goRoleGenerationCharacterBox.EndRender();
}

// Offers a further batch of characters when an unknown slot is clicked. Which unknown slot it was
// makes no difference, as the batch goes to AppendBatch without the index.
void MyFamilyMainUI::OnUnknownGenerationClick(int index) {
  const Family* clan = MyFamily();
  GenealogyBook* book = clan != nullptr ? GenealogyManager::Instance().Get(clan->officialGenealogyId()) : nullptr;
  // An index below the character count means that the slot has been filled since it was drawn, and
  // the click is dropped.
  if (book == nullptr || !book->generationNamesEnabled() || index < std::ssize(book->generationChars())) return;
  // Drawn here and not left to the editor, so an empty table is reported before a screen opens.
  std::optional<GenealogyGenerationName::Batch> batch = GenealogyGenerationName::TryPickRandomBatchFromTableForUi();
  if (!batch) return ShowTips("字辈表为空，无法续派");
  // The callback keeps the book's id and looks the book up again, because a pointer taken now
  // might be out of date when the player confirms.
  const int bookId = clan->officialGenealogyId();
  UIManager::Instance().Show<GenerationNameEditUI>({
      .chars = std::move(*batch),
      .onConfirm =
          [this, bookId](const std::vector<std::string>& chars) {
            if (!GenealogyGenerationName::AppendBatch(GenealogyManager::Instance().Get(bookId), chars)) {
              return ShowTips("续派失败");
            }
            RefreshDisplay();
          },
  });
}

// A rise of 2 reads "label+2". A fall needs no sign of its own, since -1 already prints its minus.
// A delta of 0 shows the absolute value instead.
std::string MyFamilyMainUI::FormatPrivilegeDelta(std::string_view label, int delta, int absolute) {
  if (delta >= 1) return fmt::format("{}+{}", label, delta);
  if (delta < 0) return fmt::format("{}{}", label, delta);
  return fmt::format("{}{}", label, absolute);
}

// Builds one line per privilege that differs between the two levels, joined by the "#n" break.
// Null for next gives a dash.
std::string MyFamilyMainUI::FormatNextLevelPrivilege(const cfg::FamilyLevel* current, const cfg::FamilyLevel* next) {
  if (next == nullptr) return "—";
  std::vector<std::string> lines;
  // The member pointer lets one lambda read the same column from both rows. The last argument
  // matters only when there is no current row to compare with: then it decides whether the
  // privilege is listed at its full value.
  const auto add = [&](std::string_view label, int cfg::FamilyLevel::*field, bool always) {
    const int to = next->*field;
    if (current == nullptr) {
      if (always) lines.push_back(FormatPrivilegeDelta(label, to, to));
      return;
    }
    const int delta = to - current->*field;
    // For a limit going from 2 to 3 this adds "+1"; one that stays the same gets no line.
    if (delta != 0) lines.push_back(FormatPrivilegeDelta(label, delta, to));
  };
  add("科举名额", &cfg::FamilyLevel::KejuLimit, true);
  add("侧室上限", &cfg::FamilyLevel::MaxConcubineCount, true);
  add("仆家上限", &cfg::FamilyLevel::MaxServantHouseholdCount, true);
  // The main house bears children until it holds what its level keeps, so a higher level is room for more.
  add("人丁上限", &cfg::FamilyLevel::PlayerHouseholdCap, false);
  // Two levels alike in all four columns would leave the preview blank, so the next level's name
  // stands in.
  if (lines.empty()) return "突破至「" + next->Name + "」";
  return fmt::format("{}", fmt::join(lines, "#n"));
}

void MyFamilyMainUI::RefreshBreakthrough() {
  const Family* clan = MyFamily();
  if (clan == nullptr) return;
  auto& view = uiView();
  // 0 means that there is no higher level; it switches the card between the preview and the text
  // for the top.
  const int next = FamilyInfluenceHelper::GetNextFamilyLevelId(clan->level());
  view.btnp突破门第.SetText(next != 0 ? "突破门第" : "等级已满");
  // Grey follows whether a breakthrough is possible now, which is a separate matter from a next
  // level existing.
  view.gray突破门第.SetIsGray(!FamilyManager::Instance().CanBreakthroughLevel());
  view.go突破分割线.SetActive(next != 0);
  view.go下一级权益预览.SetActive(next != 0);
  view.textp门第已至顶.SetActive(next == 0);
  if (next != 0) {
    view.textp下一级权益预览.SetText(FormatNextLevelPrivilege(Table<cfg::TbFamilyLevel>().Get(clan->level()),
                                                              Table<cfg::TbFamilyLevel>().Get(next)));
    return;
  }
  // The last level leaves its card empty but for a grey button, though its prestige tiers still rise.
  const cfg::FamilyInfluence* tier = FamilyInfluenceHelper::GetNextInfluenceTierCfg(clan->level(), clan->influence());
  if (tier == nullptr) {
    view.textp门第已至顶.SetText("门第已至最高一等，威望亦已至顶。");
    return;
  }
  // Compares tier with tier: from a limit of 10 to one of 12 the text says +2. When nothing is
  // gained, the clause about plots is left out.
  const int gain = tier->OwnPlotLimit - TierPlotLimit(*clan);
  view.textp门第已至顶.SetText(fmt::format("门第已至最高一等，无可再突破。威望达到 {} 时称「{}」{}。", tier->Influence,
                                           tier->Name, gain > 0 ? fmt::format("，地块上限 +{}", gain) : ""));
}

void MyFamilyMainUI::OnLeaderClick() const {
  const Family* clan = MyFamily();
  if (clan != nullptr && clan->leaderId() != 0) UIManager::Instance().Show<RoleUI>(RoleUIParam{clan->leaderId()});
}

void MyFamilyMainUI::OnLandNoteClick() const {
  const Family* clan = MyFamily();
  if (clan == nullptr) return;
  // Owned plots are set against the full limit, the same pair that the land line on the screen
  // shows.
  std::string text = fmt::format("当前占地 {}/{}。", OwnedPlots(*clan), clan->GetOwnPlotLimit());
  // The cap falls with the prestige tier or an office's bonus while the land stays, and a count over it read as a
  // fault: say how it came and what it holds back.
  if (const int over = OwnedPlots(*clan) - clan->GetOwnPlotLimit(); over > 0 && clan->GetOwnPlotLimit() > 0) {
    text += fmt::format(
        "#n占地已超上限 {} 块：上限随威望档次与职司而定，威望跌落一档、职司空缺或任职者才能不足时便会降低。"
        "已有的地不会收回，但占地少于上限之前，不能再买地，谋划所得的邻族空地与合族同宗也无从收下。",
        over);
  }
  text += "#n上限构成：";
  // From here the limit is broken down by source. The tier's share is always listed, even at 0,
  // while deeds, research and offices appear only if they add something.
  text += fmt::format("#n{} +{}", clan->levelStr(), TierPlotLimit(*clan));
  if (const int deeds = FamilyManager::Instance().ExtraUnlockTileCount(); deeds > 0) {
    text += fmt::format("#n地契 +{}", deeds);
  }
  if (const int research = ScienceHelper::GetPlotLimitFromResearch(); research > 0) {
    text += fmt::format("#n拓土科技 +{}", research);
  }
  // Whichever offices the table lets widen the land, each under its own name.
  for (const cfg::FamilyOffice& office : Table<cfg::TbFamilyOffice>().DataList()) {
    const cfg::FamilyOfficeBonus* bonus = FamilyOfficeHelper::GetActiveBonus(clan, office.OfficeType);
    // Offices can carry other kinds of bonus, so the effect type is tested before the value is
    // read as plots.
    if (bonus != nullptr && bonus->EffectType == cfg::FamilyOfficeEffectType::土地上限增加 && bonus->AddValue > 0) {
      text += fmt::format("#n{}职司 +{}", office.Name, bonus->AddValue);
    }
  }
  const cfg::FamilyInfluence* nextTier =
      FamilyInfluenceHelper::GetNextInfluenceTierCfg(clan->level(), clan->influence());
  if (nextTier == nullptr) {
    text += "#n威望地块上限已达最高。";
  } else {
    // Again the difference of the two tiers alone, so the sources listed above do not enter into
    // it.
    const int gain = nextTier->OwnPlotLimit - TierPlotLimit(*clan);
    // The next tier may belong to a higher level, and prestige alone does not reach it: the text
    // then names the breakthrough as well. Within the same level only the prestige is named, and a
    // tier that brings no plots gets no line.
    if (nextTier->LevelId != clan->level()) {
      const cfg::FamilyLevel* level = Table<cfg::TbFamilyLevel>().Get(nextTier->LevelId);
      // Stands in for the level's name when its row is not in the table.
      const std::string levelName = level != nullptr ? level->Name : "下一门第";
      text += gain < 1
                  ? fmt::format("#n威望达到 {} 后可突破至「{}」。", nextTier->Influence, levelName)
                  : fmt::format("#n威望达到 {} 并突破至「{}」后，地块上限 +{}。", nextTier->Influence, levelName, gain);
    } else if (gain > 0) {
      text += fmt::format("#n威望达到 {} 时，地块上限 +{}。", nextTier->Influence, gain);
    }
  }
  NotifyManager::Instance().SimpleNotify("土地数量", text);
}

void MyFamilyMainUI::OnTroopNoteClick() const {
  const Family* clan = MyFamily();
  if (clan == nullptr) return;
  const int recover = FamilyArmyHelper::GetRecoverPercent(clan);
  std::string text =
      fmt::format("当前部曲 {}/{}。", FamilyArmyHelper::GetTroopCount(clan), FamilyArmyHelper::GetTroopCap(clan));
  text += fmt::format("#n上限：基础 {} + 护院「募兵」贡献合计。", kBaseTroopCap);
  // The cap follows whoever holds the post, so a change of holder, often the steward's spring seating, moves it.
  std::string recruiters;
  // Names each living recruiter with their own share, so the player can see whose leaving would
  // lower the cap. The separator is put before every name but the first.
  for (const RoleBasic* role : DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_募兵, clan)) {
    recruiters += fmt::format("{}{} +{}", recruiters.empty() ? "" : "、", role->fullName(),
                              DomesticStaffHelper::GetRoleContribute(role, DomesticStaffDefines::PostId_募兵));
  }
  text += recruiters.empty() ? std::string("#n眼下无人募兵。") : "#n现任募兵：" + recruiters + "。";
  text += "#n募兵易人，上限随之升降；多于上限的部曲，年终遣散至上限。";
  // The instructor's part is what remains over the base: a rate of 25 reads as 10 plus 15. A rate
  // under the base would show 0 rather than a negative share.
  text += fmt::format("#n部曲恢复率：{}%（基础 {}% + 护院「教习」{}%）", recover, kBaseRecoverPercent,
                      std::max(0, recover - kBaseRecoverPercent));
  NotifyManager::Instance().SimpleNotify("部曲兵力", text);
}

void MyFamilyMainUI::OnQuickRefillClick() {
  Family* clan = MyFamily();
  if (clan == nullptr) return;
  // A refusal ends it here with its reason, so the player is not asked to pay for a refill that
  // cannot happen.
  if (const Refusal refusal = FamilyArmyProtocol::QuickFillRefusal(clan)) return ShowTips(*refusal);
  const cfg::ItemPrice price = GlobalDefines::部曲快速补齐消耗;
  // The price goes into the question's text and to Notify as well, both from one value, so the two
  // cannot differ.
  NotifyManager::Instance().Notify("快速补齐", fmt::format("是否消耗{}元宝立即补充部曲？", price.Count), price, [this] {
    // The clan is fetched again at the moment of consent. The refill is tried first and stands
    // whether or not the view is still loaded; IsAssetInit only guards the redraw.
    if (FamilyArmyProtocol::TryQuickFillWithYuanbao(MyFamily()) && IsAssetInit()) RefreshTroops();
  });
}

void MyFamilyMainUI::OnBreakthroughClick() const { FamilyProtocol::ConfirmFamilyLevelBreakthrough(); }

void MyFamilyMainUI::OnClansmenClick() const {
  const Family* clan = MyFamily();
  if (clan == nullptr) return;
  // Starts from the shared query for living roles and narrows it to this clan; a click on a role
  // opens its page over the list.
  RoleListQueryParam query = RoleSelectGeneralBox::CreateLivingQueryParam(/*ageAscending=*/false);
  query.familyId = clan->familyId();
  UIManager::Instance().Show<RoleSelectPerfectUI>({
      .queryParam = query,
      .onRoleClick = [](RoleId roleId) { UIManager::Instance().Show<RoleUI>(RoleUIParam{roleId}); },
      .title = "族人总览",
  });
}

// Nothing before the view is loaded, as there is no button to measure yet.
std::optional<Rect> MyFamilyMainUI::TryGetDomesticStaffButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnp内务编制.screenRect();
}

// RefreshOffices hides this area while the offices are locked, and the rectangle of a hidden area
// would lead the caller to an empty spot. activeInHierarchy also covers a hidden parent.
std::optional<Rect> MyFamilyMainUI::TryGetOfficeAreaRect() const {
  if (!IsAssetInit() || !uiView().go职司.activeInHierarchy()) return std::nullopt;
  return uiView().rtf职司.screenRect();
}

}  // namespace qelmara
