/*
 * Runs the last step of character creation, where the player picks the family's origin, border
 * colour, names and generation characters and then starts the game. The choices live in the host
 * screen, while typed names are kept in RoleGenerationDraft; this screen draws from both. Handlers
 * change the host first and then redraw only the part concerned. OnStart checks names and
 * characters and asks for confirmation, after which StartGame gathers everything into a
 * NewSaveData for the opening screen.
 */
#include "ui/screens/people/role_create/role_confirm_generation_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_family_spawn_point.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "engine/widgets/text.h"
#include "gameplay/lineage/generation/role_generation_draft.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "ui/screens/clan/generation_name_edit/generation_name_edit_ui.h"
#include "ui/screens/main/front_end/opening_black_ui.h"
#include "ui/screens/people/role_create/role_avatar_generation_ui.h"
#include "ui/screens/people/role_create/role_generation_main_ui.h"
#include "views/role_confirm_generation_ui_view.h"

namespace qelmara {
namespace {

constexpr char kBeginnerSpawn[] = "岭南";

// Null for a position outside the table. With eight boxes and six rows, positions 6 and 7 give
// null, and RefreshSpawnBoxes hides those boxes.
const cfg::FamilySpawnPoint* SpawnRow(int position) {
  const auto& rows = Table<cfg::TbFamilySpawnPoint>().DataList();
  return position >= 0 && position < std::ssize(rows) ? &rows[position] : nullptr;
}

}  // namespace

REGISTER_SCREEN(RoleConfirmGenerationUI);

void RoleConfirmGenerationUI::OnInit() {
  mainUI_ = UIManager::Instance().GetUI<RoleGenerationMainUI>();
  auto& view = uiView();
  roleSpawnsBoxList_ = {&view.goRoleSpawnGenBox1, &view.goRoleSpawnGenBox2, &view.goRoleSpawnGenBox3,
                        &view.goRoleSpawnGenBox4, &view.goRoleSpawnGenBox5, &view.goRoleSpawnGenBox6,
                        &view.goRoleSpawnGenBox7, &view.goRoleSpawnGenBox8};
  for (int position = 0; position < std::ssize(roleSpawnsBoxList_); ++position) {
    roleSpawnsBoxList_[position]->btnp选项卡.OnClick([this, position] {
      // The choice is stored in the host before the draft is captured and before the redraws,
      // which read it back from there.
      mainUI_->SetSelectSpawnIndex(position);
      mainUI_->CaptureDraft();
      RefreshSpawnBoxes();
      RefreshRoleIntro();
    });
  }
  view.btnp上一步.OnClick([this] { OnBack(); });
  view.btnp下一步.OnClick([this] { OnStart(); });
  view.btnp随机.OnClick([this] { OnRandomName(); });
  view.input姓氏.OnValueChanged([this](const std::string& text) { OnSurnameChanged(text); });
  view.input名字.OnValueChanged([this](const std::string& text) { OnGivenNameChanged(text); });
  view.btnp字辈开关.OnClick([this] { OnGenerationSwitch(); });
  view.btnp字辈编辑.OnClick([this] { OnGenerationEdit(); });
}

void RoleConfirmGenerationUI::OnShow() {
  // Restoring the draft must not look like typing, or the handlers would run and save the names
  // again. The fields are filled before RefreshContent because the intro text is read from them.
  uiView().input姓氏.SetTextWithoutNotify(RoleGenerationDraft::Instance().Surname);
  uiView().input名字.SetTextWithoutNotify(RoleGenerationDraft::Instance().GivenName);
  RefreshContent();
  mainUI_->RefreshContent();
}

bool RoleConfirmGenerationUI::IsMale() const {
  return mainUI_->avatarComponent().avatar_index() == GlobalDefines::AVATAR_ADULT_MALE;
}

void RoleConfirmGenerationUI::RefreshContent() {
  uiView().avatarRoleMask.Fill(mainUI_->avatarComponent());
  uiView().avatarRoleMask.ShowAge(GlobalDefines::ADULT_AGE_YEAR);
  RefreshSpawnBoxes();
  RefreshBorderColorBoxes();
  RefreshRoleIntro();
  RefreshGeneration();
}

void RoleConfirmGenerationUI::RefreshSpawnBoxes() {
  for (int position = 0; position < std::ssize(roleSpawnsBoxList_); ++position) {
    RoleSpawnGenBoxView& box = *roleSpawnsBoxList_[position];
    const cfg::FamilySpawnPoint* row = SpawnRow(position);
    box.gameObject().SetActive(row != nullptr);
    if (row == nullptr) continue;
    box.textpName.SetText(row->Name == kBeginnerSpawn ? row->Name + "<size=30><color=#B64E48>(新手推荐)" : row->Name);
    box.textpDesc.SetText(row->Desc);
    box.btnp选项卡.SetSelected(position == mainUI_->selectSpawnIndex());
  }
}

void RoleConfirmGenerationUI::RefreshBorderColorBoxes() {
  // Holds positions in the full table, not in the visible list. If only rows 0 and 2 are to be
  // shown it is {0, 2}, and a click on the second box stores 2.
  visibleBorderColors_.clear();
  const auto& rows = Table<cfg::TbFamilyBorderColor>().DataList();
  for (int position = 0; position < std::ssize(rows); ++position) {
    if (rows[position].Show) visibleBorderColors_.push_back(position);
  }
  uiView().goRoleAvatarBorderColorBox.Fill(visibleBorderColors_, [&](auto& box, int position) {
    const cfg::ColorRGB& color = rows[position].Color;
    box.img颜色.SetColor({color.R, color.G, color.B, 1});
    box.img选中.SetActive(position == mainUI_->selectBorderColorIndex());
    // Captures position by value: the click comes long after this function's locals are gone.
    box.btnpClick.OnClick([this, position] {
      mainUI_->SetSelectBorderColorIndex(position);
      mainUI_->CaptureDraft();
      RefreshBorderColorBoxes();
    });
  });
}

void RoleConfirmGenerationUI::RefreshRoleIntro() {
  auto& view = uiView();
  // Taken from the input fields, so both handlers must put corrected text into the field before
  // they call for a refresh.
  const std::string surname = view.input姓氏.text();
  const std::string givenName = view.input名字.text();
  const cfg::FamilySpawnPoint* row = SpawnRow(mainUI_->selectSpawnIndex());
  const std::string origin = row != nullptr ? "源于" + row->Name + "，" + row->Content : "";
  view.textp姓名.SetText(engine::Text::Literal(surname + givenName));
  // Until a surname is typed there is no "X家" to speak of, and a bare "家子弟" reads as a slip.
  view.textp角色介绍.SetText(surname.empty() ? origin : engine::Text::Literal(surname) + "家子弟，" + origin);
  if (row == nullptr) return;
  const cfg::AttrValues& arts = row->AddAttrValues;
  view.textp礼.SetText(arts.Rites);
  view.textp乐.SetText(arts.Art);
  view.textp射.SetText(arts.Archery);
  view.textp御.SetText(arts.Charioteering);
  view.textp书.SetText(arts.Calligraphy);
  view.textp数.SetText(arts.Math);
}

void RoleConfirmGenerationUI::RefreshGeneration() {
  auto& view = uiView();
  const bool enabled = mainUI_->generationNamesEnabled();
  view.btnp字辈开关.SetSelected(enabled);
  view.go字辈开启.SetActive(enabled);
  if (enabled) view.textp字辈.SetText(mainUI_->GetGenerationCharsDisplay());
}

void RoleConfirmGenerationUI::OnSurnameChanged(const std::string& text) {
  const RoleGenerationDraft::TypedName surname = RoleGenerationDraft::TypeSurname(text);
  for (const std::string& tip : surname.tips) ShowTips(tip);
  // The surname is written back on every change, with or without tips. Doing it without notice
  // keeps this handler from calling itself.
  uiView().input姓氏.SetTextWithoutNotify(surname.text);
  OnNamesChanged();
}

void RoleConfirmGenerationUI::OnGivenNameChanged(const std::string& text) {
  const RoleGenerationDraft::TypedName givenName = RoleGenerationDraft::TypeGivenName(text);
  for (const std::string& tip : givenName.tips) ShowTips(tip);
  // Unlike the surname, the given name is rewritten only when there was a tip; otherwise the field
  // keeps what was typed.
  if (!givenName.tips.empty()) uiView().input名字.SetTextWithoutNotify(givenName.text);
  OnNamesChanged();
}

void RoleConfirmGenerationUI::OnNamesChanged() {
  // Both names are read from the fields, which by now hold the corrected text, so the draft never
  // gets the raw input.
  RoleGenerationDraft::Instance().SaveNames(uiView().input姓氏.text(), uiView().input名字.text());
  RefreshRoleIntro();
}

void RoleConfirmGenerationUI::OnRandomName() {
  auto& view = uiView();
  view.input姓氏.SetText(ChineseNameGenerator::GenerateSurnameForUi());
  // Read back from the field instead of reusing the generated value, so the given name is made for
  // the surname the field now holds.
  const std::string surname = view.input姓氏.text();
  const cfg::GenderType gender = IsMale() ? cfg::GenderType::Male : cfg::GenderType::Female;
  // The present given name is passed as reserved, so that another click doesn't simply offer it
  // again.
  ReservedNames reserved;
  if (!view.input名字.text().empty()) reserved.insert(view.input名字.text());
  const auto chars = mainUI_->generationChars();
  // A generation character is used only when the switch is on and the list isn't empty; the second
  // test also guards front(). The first character is the one used for the new main character.
  view.input名字.SetText(
      mainUI_->generationNamesEnabled() && !chars.empty()
          ? ChineseNameGenerator::GenerateGivenNameWithGenerationCharForUi(surname, gender, chars.front(), reserved)
          : ChineseNameGenerator::GenerateGivenNameForUi(surname, gender, reserved));
}

void RoleConfirmGenerationUI::OnGenerationSwitch() {
  mainUI_->SetGenerationNamesEnabled(!mainUI_->generationNamesEnabled());
  RefreshGeneration();
}

void RoleConfirmGenerationUI::OnGenerationEdit() {
  if (!mainUI_->generationNamesEnabled()) return;
  const auto chars = mainUI_->generationChars();
  // The editor gets its own copy of the characters. The host's list changes only when the player
  // confirms there.
  UIManager::Instance().Show<GenerationNameEditUI>(
      {.chars = {chars.begin(), chars.end()}, .onConfirm = [this](const std::vector<std::string>& edited) {
         mainUI_->SetGenerationCharsCache(edited);
         RefreshGeneration();
       }});
}

void RoleConfirmGenerationUI::OnStart() {
  // The names are checked first, then the number of generation characters, which matters only
  // while they are switched on. Each refusal shows its tip and stops before the confirmation
  // question.
  if (const Refusal refusal = RoleGenerationDraft::NamesRefusal(uiView().input姓氏.text(), uiView().input名字.text())) {
    return ShowTips(*refusal);
  }
  if (mainUI_->generationNamesEnabled() &&
      std::ssize(mainUI_->generationChars()) != RoleGenerationMainUI::kGenerationCharCount) {
    return ShowTips("字辈配置无效，请重新编辑");
  }
  NotifyManager::Instance().Notify("提示", "角色设定已完成，请确认是否以此身份开始你的家族之路？",
                                   [this] { StartGame(); });
}

void RoleConfirmGenerationUI::StartGame() {
  // Built only after the player confirms, from the host and the fields as they stand then.
  NewSaveData saveData{
      .avatarComponent = mainUI_->avatarComponent(),
      .familyName = uiView().input姓氏.text(),
      .playerName = uiView().input名字.text(),
      .selectSpawnIndex = mainUI_->selectSpawnIndex(),
      .selectBorderColorIndex = mainUI_->selectBorderColorIndex(),
      .generationNamesEnabled = mainUI_->generationNamesEnabled(),
  };
  // With generation names off the list stays empty, even if the host still holds characters.
  if (saveData.generationNamesEnabled) {
    const auto chars = mainUI_->generationChars();
    saveData.generationChars.assign(chars.begin(), chars.end());
  }
  UIManager::Instance().Show<OpeningBlackUI>({.saveData = std::move(saveData)});
}

void RoleConfirmGenerationUI::OnBack() {
  // This screen is hidden and the editor shown again, which begins on its first tab with the
  // host's current face.
  SetActive(false);
  if (auto* editor = UIManager::Instance().GetUI<RoleAvatarGenerationUI>()) editor->Show();
}

}  // namespace qelmara
