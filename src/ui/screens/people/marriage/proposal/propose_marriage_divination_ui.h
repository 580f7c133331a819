#pragma once

#include <functional>

#include "base/signal.h"
#include "gameplay/marriage/proposal/propose_divination.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ProposeMarriageDivinationUIParam {
  int divinationResultId = 0;  // The stick already drawn; 0 for none.
  std::function<void(int)> onComplete;
};

// 纳吉: the clip of a stick shaken from the tube, then the stick drawn. Left only by confirming a result.
class ProposeMarriageDivinationUI : public UIScreen<ProposeMarriageDivinationUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;

  void OnStartDivinationClick();
  void OnConfirmClick();
  void OnReDivinationClick();
  void StartDivination();
  void SettleDivination();
  void RefreshState();
  void RefreshResult();
  void RefreshReDivinationCost();
  void HookVideoFinished();
  void UnhookVideoFinished();
  void StopDivinationVideo();

  ProposeDivination divination_;
  Subscription videoFinished_;
  Subscription videoError_;
  float videoTimeoutRemain_ = 0;
  float shakeSeconds_ = 0;
};

}  // namespace qelmara
