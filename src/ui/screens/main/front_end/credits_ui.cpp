/*
 * Fills the credits text from the config table on every show: blank names are dropped, the rest
 * trimmed and laid out in two columns.
 */
#include "ui/screens/main/front_end/credits_ui.h"

#include "base/text.h"
#include "config/tables/tb_credits_main.h"
#include "views/credits_ui_view.h"

namespace qelmara {
namespace {

constexpr size_t kNamesPerLine = 2;
constexpr char kSecondColumnPosTag[] = "<pos=50%>";

}  // namespace

REGISTER_SCREEN(CreditsUI);

void CreditsUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void CreditsUI::RefreshContributorList() {
  std::vector<std::string> names;
  for (const cfg::CreditsMain& row : Table<cfg::TbCreditsMain>().DataList()) {
    if (!IsBlank(row.Name)) names.push_back(Trim(row.Name));
  }
  uiView().textp贡献玩家名单.SetText(BuildNameText(names));
}

std::string CreditsUI::BuildNameText(std::span<const std::string> names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // Even positions start a new line and odd ones jump to the second column, so A, B, C gives
    // "A<pos=50%>B", a line break, then "C".
    if (i > 0) text += i % kNamesPerLine == 0 ? "\n" : kSecondColumnPosTag;
    text += names[i];
  }
  return text;
}

}  // namespace qelmara
