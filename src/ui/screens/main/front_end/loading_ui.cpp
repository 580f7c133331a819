/*
 * Copies a load job's progress and text to the bar, on show and on each update, and closes itself
 * when given no job.
 */
#include "ui/screens/main/front_end/loading_ui.h"

#include "views/loading_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(LoadingUI);

void LoadingUI::OnShow() {
  if (uiParam() == nullptr || uiParam()->loadData == nullptr) return Close();
  OnUpdate();
}

void LoadingUI::OnUpdate() {
  const ILoadData& job = *uiParam()->loadData;
  uiView().slider进度条.SetValue(job.loadProgress());
  uiView().text进度条.SetText(job.loadText());
}

}  // namespace qelmara
