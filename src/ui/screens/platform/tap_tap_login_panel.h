#pragma once

#include <memory>

#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

struct LoginPanelUIView;

// The platform's login panel. While it is up it takes every touch, and the game waits behind it as it was.
class TapTapLoginPanel : public Singleton<TapTapLoginPanel> {
 public:
  TapTapLoginPanel();
  ~TapTapLoginPanel();

  // Builds the panel, hidden, and has it follow the platform's gate.
  void Attach();
  void SetShown(bool shown);

 private:
  bool isShown() const;
  void Refresh();

  std::unique_ptr<LoginPanelUIView> view_;
  Subscription onGate_;
  Subscription onFrame_;
};

}  // namespace qelmara
