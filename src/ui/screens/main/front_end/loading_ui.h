#pragma once

#include <memory>

#include "gameplay/newgame/load_data.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct LoadingUIParam {
  std::shared_ptr<const ILoadData> loadData;
};

// Shows how far a loading job has come. The job closes it.
class LoadingUI : public UIScreen<LoadingUI> {
 private:
  void OnShow() override;
  void OnUpdate() override;
};

}  // namespace qelmara
