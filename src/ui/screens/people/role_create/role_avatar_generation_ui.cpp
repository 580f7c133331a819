/*
 * Wires the face editor's controls to the part models and redraws them after each change. Every
 * edit ends in the host's record, which the skin controller keeps in step with the preview. Nearly
 * all handlers act on currentPart_, whose config decides which controls are shown and obeyed. The
 * palette is a mode of its own: OpenPalette starts it, sliders and text fields change editingHSL_,
 * and ClosePalette saves or drops the result. While it is open, GuardPalette holds back actions
 * that would switch the part or replace the face. Whenever the whole record is replaced, Reload
 * must follow.
 */
#include "ui/screens/people/role_create/role_avatar_generation_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"
#include "gameplay/portraits/creation/avatar_exchange_code.h"
#include "gameplay/portraits/role_defines.h"
#include "ui/screens/people/role_create/role_confirm_generation_ui.h"
#include "ui/screens/people/role_create/role_create_msg_import_ui.h"
#include "ui/screens/people/role_create/role_generation_main_ui.h"
#include "views/role_avatar_generation_ui_view.h"

namespace qelmara {
namespace {

using enum RoleAdjustType;
constexpr int kMaleSet = GlobalDefines::AVATAR_ADULT_MALE;
constexpr int kFemaleSet = GlobalDefines::AVATAR_ADULT_FEMALE;
// Upper end for random colours. Swatches past it are the player's own and may hold no colour yet,
// so a draw must not land on them.
constexpr int kLastPresetIndex = RoleDefines::CUSTOM_COLOR_START_INDEX - 1;

std::string_view ColorWord(SkinColorType type) {
  switch (type) {
    case SkinColorType::SkinColor:
      return "肤色";
    case SkinColorType::HairColor:
      return "发色";
    case SkinColorType::EyeColor:
      return "瞳色";
    case SkinColorType::MouthColor:
      return "唇色";
  }
  return "颜色";
}

std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

// Channel numbers follow the Channel enum: 0 is h, 1 is s and anything else l. The reference lets
// callers write straight into editingHSL_.
int& ChannelOf(HSL& hsl, int channel) { return channel == 0 ? hsl.h : channel == 1 ? hsl.s : hsl.l; }
// Casts const away just to share the lookup; it returns a copy, so the constant is never written
// to.
int ChannelOf(const HSL& hsl, int channel) { return ChannelOf(const_cast<HSL&>(hsl), channel); }

}  // namespace

REGISTER_SCREEN(RoleAvatarGenerationUI);

void RoleAvatarGenerationUI::OnInit() {
  mainUI_ = UIManager::Instance().GetUI<RoleGenerationMainUI>();
  auto& view = uiView();
  colorContainer_ = {&view.goRoleAvatarGenColorBox1,  &view.goRoleAvatarGenColorBox2,  &view.goRoleAvatarGenColorBox3,
                     &view.goRoleAvatarGenColorBox4,  &view.goRoleAvatarGenColorBox5,  &view.goRoleAvatarGenColorBox6,
                     &view.goRoleAvatarGenColorBox7,  &view.goRoleAvatarGenColorBox8,  &view.goRoleAvatarGenColorBox9,
                     &view.goRoleAvatarGenColorBox10, &view.goRoleAvatarGenColorBox11, &view.goRoleAvatarGenColorBox12};
  // Boxes count from 0 but colour indices from 1, so the first box sends 1. Anything below 1 is
  // left to mean that no swatch is selected.
  for (int position = 0; position < kColorBoxCount; ++position)
    colorContainer_[position]->btnpClick.OnClick([this, position] { OnColorBoxClick(position + 1); });

  // Listed in the enum's order, because the loop finds each button by the part's numeric value.
  ButtonPro* const tabs[] = {&view.btnp肤色, &view.btnp头发, &view.btnp眉毛, &view.btnp眼睛,
                             &view.btnp鼻子, &view.btnp嘴巴, &view.btnp服装};
  for (const AvatarGenPart part : kAvatarGenParts)
    tabs[static_cast<int>(part)]->OnClick([this, part] { OnPartClick(part); });
  view.btnp左切换种类.OnClick([this] {
    skinController_.PrevKind(currentPart_);
    RefreshKindLabel();
  });
  view.btnp右切换种类.OnClick([this] {
    skinController_.NextKind(currentPart_);
    RefreshKindLabel();
  });
  view.slider大小.OnValueChanged([this](float value) { OnAdjust(缩放, value); });
  view.slider高度.OnValueChanged([this](float value) { OnAdjust(高度, value); });
  view.slider间距.OnValueChanged([this](float value) { OnAdjust(间距, value); });
  view.slider角度.OnValueChanged([this](float value) { OnAdjust(角度, value); });
  view.btnp颜色同色.OnClick([this] { OnColorSyncClick(); });
  view.btnp参数随机.OnClick([this] { OnRandomPart(); });
  view.btnp参数重置.OnClick([this] { OnResetPart(); });
  view.btnp男.OnClick([this] { OnSexClick(kMaleSet); });
  view.btnp女.OnClick([this] { OnSexClick(kFemaleSet); });
  view.btnp整体随机.OnClick([this] { OnRandomFace(); });
  view.btnp导入.OnClick([this] { OnImport(); });
  view.btnp导出.OnClick([this] { OnExport(); });
  view.btnp调色盘.OnClick([this] { OnPaletteClick(); });
  view.btnp调色盘保存.OnClick([this] { ClosePalette(true); });
  view.btnp调色盘返回.OnClick([this] { ClosePalette(false); });
  view.btnp上一步.OnClick([this] { Close(); });
  view.btnp下一步.OnClick([this] { OnNext(); });

  const struct {
    engine::Slider& slider;
    engine::InputField& input;
    Channel channel;
  } channels[] = {{view.sliderH, view.inputH, Channel::H},
                  {view.sliderS, view.inputS, Channel::S},
                  {view.sliderL, view.inputL, Channel::L}};
  // The range is set before the handlers are attached, so a value shifted by SetRange can't reach
  // OnPaletteSlider here. The lambdas capture channel by value, as the table is gone once OnInit
  // returns.
  for (const auto& [slider, input, channel] : channels) {
    const int c = static_cast<int>(channel);
    slider.SetRange(static_cast<float>(ChannelOf(RoleDefines::MIN_HSL, c)),
                    static_cast<float>(ChannelOf(RoleDefines::MAX_HSL, c)));
    slider.OnValueChanged([this, channel](float value) { OnPaletteSlider(channel, value); });
    input.OnValueChanged([this, channel](const std::string& text) { OnPaletteText(channel, text); });
  }
}

void RoleAvatarGenerationUI::OnShow() {
  // Each showing starts on the first tab with the palette shut. Init has to run before
  // RefreshContent, which reads the models and style lists that Init binds.
  currentPart_ = AvatarGenPart::肤色;
  isPaletteOpen_ = false;
  skinController_.Init(mainUI_->avatarComponent(), uiView().avatarRoleMask);
  RefreshContent();
  mainUI_->RefreshContent();
}

msg::RoleAvatar& RoleAvatarGenerationUI::record() const { return mainUI_->avatarComponent(); }

bool RoleAvatarGenerationUI::GuardPalette() const {
  if (isPaletteOpen_) ShowTips("请先关闭或者保存调色盘，再进行此操作");
  return isPaletteOpen_;
}

void RoleAvatarGenerationUI::RefreshContent() {
  auto& view = uiView();
  view.btnp男.SetSelected(record().avatar_index() == kMaleSet);
  view.btnp女.SetSelected(record().avatar_index() == kFemaleSet);

  ButtonPro* const tabs[] = {&view.btnp肤色, &view.btnp头发, &view.btnp眉毛, &view.btnp眼睛,
                             &view.btnp鼻子, &view.btnp嘴巴, &view.btnp服装};
  for (const AvatarGenPart part : kAvatarGenParts) tabs[static_cast<int>(part)]->SetSelected(part == currentPart_);
  view.textp参数调整.SetText(std::string(Chinese(currentModel().type())) + "调整");

  // Controls the part doesn't use are hidden, and the colour, sync and style controls are
  // refreshed only where the part has them.
  const AvatarGenPartUIConfig& config = currentConfig();
  view.go种类.SetActive(config.showKind);
  view.go颜色.SetActive(config.showColor);
  view.btnp颜色同色.SetActive(config.showColorSync);
  view.go大小.SetActive(config.showSize);
  view.go高度.SetActive(config.showHeight);
  view.go间距.SetActive(config.showDistance);
  view.go角度.SetActive(config.showAngle);
  if (config.showColor) RefreshColorBoxes();
  if (config.showColorSync) RefreshSyncButton();
  if (config.showKind) RefreshKindLabel();
  RefreshSliders();
  RefreshAreas();
  RefreshPaletteButton();
}

void RoleAvatarGenerationUI::RefreshColorBoxes() {
  const RoleSkinData& model = currentModel();
  const SkinColorType type = model.skinColorType();
  for (int position = 0; position < kColorBoxCount; ++position) {
    RoleAvatarGenColorBoxView& box = *colorContainer_[position];
    const int colorIndex = position + 1;
    // A preset swatch has a colour in every case. A custom one has a colour only after one was
    // saved for it, and until then the box shows its 颜色未定 side.
    const std::optional<HSL> color = RoleDefines::IsCustomColorIndex(colorIndex)
                                         ? AvatarCreateManager::Instance().TryGetHSL(type, colorIndex)
                                         : std::optional(RoleDefines::GetHSL(type, colorIndex));
    box.go颜色.SetActive(color.has_value());
    box.go颜色未定.SetActive(!color.has_value());
    if (color) box.img颜色.SetColor(ColorUtility::PhotoshopColorize(*color));
    box.img选中.SetActive(model.selectColorIndexGetter() == colorIndex);
  }
}

void RoleAvatarGenerationUI::RefreshPaletteButton() {
  const RoleSkinData& model = currentModel();
  // Grey under the same condition that makes OnPaletteClick refuse, a selected index below 1, and
  // also for a part without colour.
  uiView().gray调色盘.SetIsGray(!model.showColor() || model.selectColorIndexGetter() < 1);
}

void RoleAvatarGenerationUI::RefreshSyncButton() { uiView().btnp颜色同色.SetSelected(currentModel().skinSyncGetter()); }

void RoleAvatarGenerationUI::RefreshKindLabel() {
  // Reads as "3/8" for the third of eight styles, and "0/0" when the face set offers none.
  uiView().textp种类索引.SetText(fmt::format("{}/{}", skinController_.GetCurrentKindIndex(currentPart_),
                                             skinController_.GetMaxKindIndex(currentPart_)));
}

void RoleAvatarGenerationUI::RefreshSliders() {
  auto& view = uiView();
  const AvatarGenPartUIConfig& config = currentConfig();
  const RoleSkinData& model = currentModel();
  const struct {
    bool shown;
    RoleAdjustType adjust;
    engine::Slider& slider;
    TextPro& label;
  } rows[] = {{config.showSize, 缩放, view.slider大小, view.textp大小参数},
              {config.showHeight, 高度, view.slider高度, view.textp高度参数},
              {config.showDistance, 间距, view.slider间距, view.textp间距参数},
              {config.showAngle, 角度, view.slider角度, view.textp角度参数}};
  // SetRange can shift a slider whose old value lies outside the new part's range. With the flag
  // up, OnAdjust ignores such a move instead of writing it into the newly chosen part.
  refreshingSliders_ = true;
  for (const auto& row : rows) {
    if (!row.shown) continue;
    row.slider.SetRange(model.Min(row.adjust), model.Max(row.adjust));
    row.slider.SetValueWithoutNotify(model.Value(row.adjust));
    row.label.SetText(TwoDecimals(model.Value(row.adjust)));
  }
  refreshingSliders_ = false;
}

void RoleAvatarGenerationUI::RefreshAreas() {
  uiView().canvasGroup基本参数区.SetActive(!isPaletteOpen_);
  uiView().canvasGroup专业调色盘.SetActive(isPaletteOpen_);
}

void RoleAvatarGenerationUI::OnPartClick(AvatarGenPart part) {
  // The order matters for the tip: a click on the tab already open ends at the first test and
  // shows none.
  if (part == currentPart_ || GuardPalette()) return;
  currentPart_ = part;
  RefreshContent();
}

void RoleAvatarGenerationUI::OnColorBoxClick(int colorIndex) {
  if (GuardPalette()) return;
  // Has to be read before SelectColor overwrites it. If the palette opens below, cancelling it
  // returns to this swatch.
  const int previous = currentModel().selectColorIndexGetter();
  SelectColor(colorIndex);
  RefreshColorBoxes();
  RefreshPaletteButton();
  const SkinColorType type = currentModel().skinColorType();
  // An empty custom swatch has nothing to show, so choosing it leads straight into the palette,
  // starting from a default HSL.
  if (RoleDefines::IsCustomColorIndex(colorIndex) && !AvatarCreateManager::Instance().TryGetHSL(type, colorIndex)) {
    previousColorIndex_ = previous;
    OpenPalette(colorIndex, {});
  }
}

void RoleAvatarGenerationUI::SelectColor(int colorIndex) {
  currentModel().ChangeColorIndex(colorIndex);
  // Tied colours change in the record as they do on the preview, through each part's own model.
  RoleSkinData& hair = skinController_.GetSkinData(AvatarGenPart::头发);
  // The eyebrows' switch is needed in both directions, the hair's only when the change starts from
  // the eyebrows. With just the eyebrows tied, swatch 5 picked for the hair also goes to the
  // eyebrows, while 5 picked for the eyebrows leaves the hair alone.
  RoleSkinData& eyebrows = skinController_.GetSkinData(AvatarGenPart::眉毛);
  if (currentPart_ == AvatarGenPart::头发 && eyebrows.skinSyncGetter()) eyebrows.ChangeColorIndex(colorIndex);
  if (currentPart_ == AvatarGenPart::眉毛 && eyebrows.skinSyncGetter() && hair.skinSyncGetter())
    hair.ChangeColorIndex(colorIndex);
}

void RoleAvatarGenerationUI::OnColorSyncClick() {
  currentModel().ChangeColorSync();
  // The switch travels in the record, so that the new game keeps it.
  skinController_.SyncToComponent();
  RefreshSyncButton();
}

void RoleAvatarGenerationUI::OnAdjust(RoleAdjustType adjust, float value) {
  // Slider events are dropped during a refresh and for controls the current part doesn't show, so
  // a hidden slider can't alter the face.
  const AvatarGenPartUIConfig& config = currentConfig();
  const bool shown = adjust == 缩放   ? config.showSize
                     : adjust == 高度 ? config.showHeight
                     : adjust == 间距 ? config.showDistance
                                      : config.showAngle;
  if (refreshingSliders_ || !shown) return;
  currentModel().Change(adjust, value);
  skinController_.SyncToComponent();
  auto& view = uiView();
  TextPro& label = adjust == 缩放   ? view.textp大小参数
                   : adjust == 高度 ? view.textp高度参数
                   : adjust == 间距 ? view.textp间距参数
                                    : view.textp角度参数;
  label.SetText(TwoDecimals(value));
}

void RoleAvatarGenerationUI::OnRandomPart() {
  if (GuardPalette()) return;
  const AvatarGenPartUIConfig& config = currentConfig();
  RoleSkinData& model = currentModel();
  if (config.showKind) skinController_.RandomKind(currentPart_);
  // The draw goes through SelectColor and not the model, so tied hair and eyebrows stay together
  // here too.
  if (config.showColor) SelectColor(MiscUtils::RandomNumber(1, kLastPresetIndex));
  for (const RoleAdjustType adjust : model.adjustTypes())
    model.Change(adjust, MiscUtils::RandomNumber(model.Min(adjust), model.Max(adjust)));
  // RandomKind has already synced the style, but the adjustments were changed after it and need a
  // sync of their own. The refresh then moves sliders, swatches and label to the new values.
  skinController_.SyncToComponent();
  RefreshContent();
}

void RoleAvatarGenerationUI::OnResetPart() {
  if (GuardPalette()) return;
  const AvatarGenPartUIConfig& config = currentConfig();
  RoleSkinData& model = currentModel();
  // Back to the first style in the list, swatch 1 and each adjustment's reset value. As in
  // OnRandomPart, the closing sync carries the adjustments into the record.
  if (config.showKind) skinController_.ResetKindToFirst(currentPart_);
  if (config.showColor) SelectColor(1);
  for (const RoleAdjustType adjust : model.adjustTypes()) model.Reset(adjust);
  skinController_.SyncToComponent();
  RefreshContent();
}

void RoleAvatarGenerationUI::OnSexClick(int faceSet) {
  if (record().avatar_index() == faceSet || GuardPalette()) return;
  // Only the face set changes here; Reload sorts out the styles. If the hair style is 12 and the
  // new set has {1, 4, 6}, Init moves it to 6.
  record().set_avatar_index(faceSet);
  Reload();
}

void RoleAvatarGenerationUI::OnRandomFace() {
  if (GuardPalette()) return;
  NotifyManager::Instance().Notify("提示", "确定放弃现有调整，随机角色样貌吗？", [this] {
    // Runs when the player confirms, so the sex is the one the record has at that moment. The
    // assignment fills the same record object, which keeps the controller's pointer to it valid.
    const bool isMale = record().avatar_index() == kMaleSet;
    record() = AvatarUtils::RandomAvatar(isMale ? cfg::GenderType::Male : cfg::GenderType::Female);
    Reload();
  });
}

void RoleAvatarGenerationUI::OnExport() {
  if (GuardPalette()) return;
  const std::string code = uiView().avatarRoleMask.ExportAvatarToClipboard(record());
  NotifyManager::Instance().SimpleNotify("导出成功", "已成功复制到剪贴板，剪贴码：" + code);
}

void RoleAvatarGenerationUI::OnImport() {
  if (GuardPalette()) return;
  UIManager::Instance().Show<RoleCreateMsgImportUI>({.onConfirm = [this](const std::string& code) {
    // Asks a second time before overwriting. The inner lambda takes its own copy of code, since
    // the reference belongs to the outer call and the answer may come after it has returned.
    NotifyManager::Instance().Notify("提示", "导入将覆盖当前形象，是否继续？", [this, code] { ImportCode(code); });
  }});
}

void RoleAvatarGenerationUI::ImportCode(const std::string& code) {
  // The code is parsed before anything is touched, so an unreadable one leaves the current face as
  // it was.
  std::optional<msg::RoleAvatar> avatar = AvatarExchangeCode::Import(code);
  if (!avatar) return ShowTips("解析失败");
  record() = std::move(*avatar);
  Reload();
}

void RoleAvatarGenerationUI::Reload() {
  // Init goes first because it may replace styles in the record. The draft is captured after that,
  // so it gets the face as corrected, and the controls are drawn last from the same state.
  skinController_.Init(mainUI_->avatarComponent(), uiView().avatarRoleMask);
  mainUI_->CaptureDraft();
  RefreshContent();
}

void RoleAvatarGenerationUI::OnNext() {
  // The record is brought up to date before the draft is captured from the host. The screen is
  // then hidden, not closed, and the confirm screen's back button shows it again.
  skinController_.SyncToComponent();
  mainUI_->CaptureDraft();
  SetActive(false);
  if (auto* confirm = UIManager::Instance().GetUI<RoleConfirmGenerationUI>()) confirm->Show();
}

void RoleAvatarGenerationUI::OnPaletteClick() {
  if (isPaletteOpen_) return;
  const RoleSkinData& model = currentModel();
  const int colorIndex = model.selectColorIndexGetter();
  if (colorIndex < 1) return ShowTips("当前色块不支持调色");
  // Opening from here edits the swatch already selected, so cancelling selects the same index
  // again.
  previousColorIndex_ = colorIndex;
  const SkinColorType type = model.skinColorType();
  const std::optional<HSL> saved = AvatarCreateManager::Instance().TryGetHSL(type, colorIndex);
  // A custom swatch belongs to the player alone and opens without a question, on its saved colour
  // if it has one.
  if (RoleDefines::IsCustomColorIndex(colorIndex)) return OpenPalette(colorIndex, saved.value_or(HSL{}));

  // This preset was recoloured before. The first callback goes on from the saved colour, the
  // second removes it. Both capture copies, because the locals are gone by the time the player
  // answers.
  if (saved) {
    NotifyManager::Instance().Notify(
        "提示", "该颜色已自定义，重置为默认还是继续调色？", std::nullopt, "重置颜色", "继续调色",
        [this, colorIndex, color = *saved] { OpenPalette(colorIndex, color); },
        [this, type, colorIndex] {
          AvatarCreateManager::Instance().RemoveColor(type, colorIndex);
          // The index stays the same, but selecting it again makes the model take up the colour
          // that applies now that the saved one is removed.
          SelectColor(colorIndex);
          RefreshColorBoxes();
          RefreshPaletteButton();
        });
    return;
  }
  // A preset still at its default: the player is warned that other characters use this colour too,
  // and editing then starts from the configured value.
  NotifyManager::Instance().Notify(
      "提示", fmt::format("修改此色块会影响世界中NPC的{}，请谨慎修改。", ColorWord(type)), "取消", "继续修改",
      [this, type, colorIndex] { OpenPalette(colorIndex, RoleDefines::GetConfigHSL(type, colorIndex)); });
}

// The index, colour and open flag are set first, since the three calls below read them. The
// preview comes at once, so the face shows the starting colour before any slider moves.
void RoleAvatarGenerationUI::OpenPalette(int colorIndex, HSL color) {
  editingColorIndex_ = colorIndex;
  editingHSL_ = color;
  isPaletteOpen_ = true;
  RefreshAreas();
  SetPaletteControls();
  PreviewPalette();
}

void RoleAvatarGenerationUI::SetPaletteControls() {
  auto& view = uiView();
  // The controls are written without notice and under the flag, so filling in h can't come back
  // through a handler while s and l still show old values.
  refreshingPalette_ = true;
  view.sliderH.SetValueWithoutNotify(static_cast<float>(editingHSL_.h));
  view.sliderS.SetValueWithoutNotify(static_cast<float>(editingHSL_.s));
  view.sliderL.SetValueWithoutNotify(static_cast<float>(editingHSL_.l));
  view.inputH.SetTextWithoutNotify(std::to_string(editingHSL_.h));
  view.inputS.SetTextWithoutNotify(std::to_string(editingHSL_.s));
  view.inputL.SetTextWithoutNotify(std::to_string(editingHSL_.l));
  refreshingPalette_ = false;
}

void RoleAvatarGenerationUI::PreviewPalette() {
  // Shows the colour on the face and in the sample patch. Nothing reaches AvatarCreateManager
  // until ClosePalette(true).
  currentModel().ChangeColor(false, editingHSL_);
  uiView().img调色盘颜色.SetColor(ColorUtility::PhotoshopColorize(editingHSL_));
}

void RoleAvatarGenerationUI::OnPaletteSlider(Channel channel, float value) {
  if (refreshingPalette_) return;
  const int c = static_cast<int>(channel);
  // The fraction is cut off, so 41.9 becomes 41. The text field shows the stored whole number,
  // while the slider stays where the player dragged it.
  ChannelOf(editingHSL_, c) = static_cast<int>(value);
  auto& view = uiView();
  engine::InputField* const inputs[] = {&view.inputH, &view.inputS, &view.inputL};
  inputs[c]->SetTextWithoutNotify(std::to_string(ChannelOf(editingHSL_, c)));
  PreviewPalette();
}

void RoleAvatarGenerationUI::OnPaletteText(Channel channel, const std::string& text) {
  // An emptied field, or a sign alone, is a number still being typed.
  if (refreshingPalette_ || text.empty() || text == "-") return;
  const int c = static_cast<int>(channel);
  // Text that isn't a number counts as 0, and the result is then held within the channel's limits:
  // anything above the MAX_HSL value becomes that value.
  const int number =
      std::clamp(ParseInt(text).value_or(0), ChannelOf(RoleDefines::MIN_HSL, c), ChannelOf(RoleDefines::MAX_HSL, c));
  ChannelOf(editingHSL_, c) = number;

  auto& view = uiView();
  engine::InputField* const inputs[] = {&view.inputH, &view.inputS, &view.inputL};
  engine::Slider* const sliders[] = {&view.sliderH, &view.sliderS, &view.sliderL};
  // Both controls are rewritten because the number may differ from the typed text. The flag keeps
  // this from coming back as another slider or text event.
  refreshingPalette_ = true;
  inputs[c]->SetTextWithoutNotify(std::to_string(number));
  sliders[c]->SetValueWithoutNotify(static_cast<float>(number));
  refreshingPalette_ = false;
  PreviewPalette();
}

void RoleAvatarGenerationUI::ClosePalette(bool save) {
  if (!isPaletteOpen_) return;
  if (save) {
    // The colour type comes from the current part, which is still the one the palette was opened
    // on, as OnPartClick refuses to switch while it is open. Saving comes before selecting, so the
    // selection finds the new colour.
    AvatarCreateManager::Instance().SaveColor(currentModel().skinColorType(), editingColorIndex_, editingHSL_);
    SelectColor(editingColorIndex_);
  } else {
    // Drops the previewed colour. After a click on an empty custom swatch this returns to the one
    // before it; after OnPaletteClick it is the same swatch, selected again with its stored
    // colour.
    SelectColor(previousColorIndex_);
  }
  // Cleared before RefreshAreas, which chooses the visible area by this flag.
  isPaletteOpen_ = false;
  RefreshAreas();
  RefreshColorBoxes();
  RefreshPaletteButton();
}

}  // namespace qelmara
