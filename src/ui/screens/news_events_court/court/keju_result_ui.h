#pragma once

#include <vector>

#include "core/singleton.h"
#include "gameplay/court/keju/keju_presenter.h"
#include "gameplay/court/keju/keju_result_entry.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct KejuResultUIParam {
  bool isCivil = true;
  std::vector<KejuResultEntry> resultList;
};

// The list posted after the examination: who passed and who did not.
class KejuResultUI : public UIScreen<KejuResultUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }

  std::vector<KejuResultEntry> resultList;
};

// Opens the real examination screens.
class KejuScreenPresenter final : public Singleton<KejuScreenPresenter>, public IKejuPresenter {
 public:
  void ShowReady(const std::vector<RoleId>& roleIds, bool isCivil) override;
  void ShowResult(bool isCivil, const std::vector<KejuResultEntry>& results) override;
};

}  // namespace qelmara
