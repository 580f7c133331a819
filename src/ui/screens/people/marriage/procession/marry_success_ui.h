#pragma once

#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct MarrySuccessUIParam {
  MarryMatchInfoPtr matchInfo;  // The new partner.
};

// Announces a wedding or a new side partner.
class MarrySuccessUI : public UIScreen<MarrySuccessUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  MarryMatchInfoPtr matchInfo_;
};

}  // namespace qelmara
