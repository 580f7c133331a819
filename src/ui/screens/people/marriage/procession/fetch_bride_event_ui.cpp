/*
 * Shows one road event of the procession with a button for each of its options and applies the
 * option that is clicked. The parameter names a single option row, and its event id brings in the
 * others. Effects and checks are left to FetchBrideRoadEvent; this screen closes only after it
 * accepts the choice.
 */
#include "ui/screens/people/marriage/procession/fetch_bride_event_ui.h"

#include "base/text.h"
#include "config/tables/tb_fetch_bride.h"
#include "gameplay/marriage/procession/fetch_bride_road_event.h"
#include "ui/framework/widgets/text_pro.h"
#include "views/fetch_bride_event_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FetchBrideEventUI);

namespace {

constexpr float kButtonRowScale = 0.8F;
constexpr float kButtonRowSpacing = 60;
// Qt's values for a text's alignment.
constexpr int kAlignLeft = 1;
constexpr int kAlignHCenter = 4;

// A line too wide for the option is broken at its last space, before the amount, so that a long name never leaves
// the last character of the line alone under it.
std::vector<std::string> BreakLongLines(TextPro& text, std::vector<std::string> lines) {
  for (std::string& line : lines) {
    // The widget itself is used for measuring, so it is left holding the last line; the caller
    // must set the joined text afterwards.
    text.SetText(line);
    const std::size_t space = line.rfind(' ');
    // Swaps one character in place, so a line gets at most one break, and a line without a space
    // stays whole.
    if (space != std::string::npos && text.preferredSize().x > text.size().x) line[space] = '\n';
  }
  return lines;
}

}  // namespace

void FetchBrideEventUI::OnShow() {
  const FetchBrideEventUIParam* param = uiParam();
  const cfg::FetchBride* row =
      param != nullptr && param->fetchBrideId != 0 ? Table<cfg::TbFetchBride>().Get(param->fetchBrideId) : nullptr;
  // A missing parameter, an id of 0 and an unknown id all end here.
  if (row == nullptr) return Close();
  participantName_ = FetchBrideRoadEvent::ParticipantName(param->participantRoleId);
  optionList_ = Table<cfg::TbFetchBride>().GetDataListByevent_id(row->EventId);
  if (optionList_.empty()) return Close();

  FetchBrideEventUIView& view = uiView();
  // The description is taken from the first option and stands for the whole event.
  view.textp内容.SetText(FetchBrideRoadEvent::StyleText(optionList_.front()->Desc, participantName_));
  // The layout has to be rebuilt with the new text before lineCount is read. One line is then
  // centred, and two or more are aligned left.
  engine::Node::RebuildLayout();
  view.textp内容.Set("horizontalAlignment", view.textp内容.lineCount() <= 1 ? kAlignHCenter : kAlignLeft);
  view.rtf按钮布局.SetScale(kButtonRowScale);
  view.rtf按钮布局.Set("spacing", kButtonRowSpacing);
  view.goFetchBrideEventBox.Fill(optionList_, [this](auto& button, const cfg::FetchBride* option) {
    button.textp按钮文本.SetText(option->Option);
    button.btnp按钮.Set("tone", std::string(option->EventType == cfg::FetchBrideType::威胁型 ? "red" : "green"));
    const std::vector<std::string> lines = FetchBrideRoadEvent::BuildEffectLines(*option, participantName_);
    // An option without effects hides the line.
    button.textp货币消耗.SetActive(!lines.empty());
    button.textp货币消耗.SetText(Join(BreakLongLines(button.textp货币消耗, lines), "\n"));
    button.btnp按钮.OnClick([this, id = option->Id] { OnOptionClick(id); });
  });
}

void FetchBrideEventUI::OnOptionClick(int optionId) {
  const FetchBrideEventUIParam* param = uiParam();
  const cfg::FetchBride* option = Table<cfg::TbFetchBride>().Get(optionId);
  if (param == nullptr || option == nullptr) return;
  const FetchBrideEventUIParam event = *param;
  // A refused option leaves the event open, so the player can pick another.
  if (!FetchBrideRoadEvent::ChooseOption(*option, event.newPersonId1, event.newPersonId2, event.participantRoleId)) {
    return;
  }
  Close();
}

}  // namespace qelmara
