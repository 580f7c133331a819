#include "gameplay/marriage/marriage_presenter.h"
#include "base/game_reset.h"

namespace qelmara {
namespace {

// The pickers drop their callbacks uncalled, so a caller waiting for a pick hears nothing.
class NoScreens final : public IMarriagePresenter {
 public:
  void ShowMarryUI(MarryMatchInfoPtr, int) override {}
  void CloseMarryUI() override {}
  void ShowMarrySuccessUI(MarryMatchInfoPtr) override {}
  void ShowRolePicker(RoleListQueryParam, std::function<void(RoleId)>) override {}
  void CloseRolePicker() override {}
  void ShowItemPicker(ItemPickRequest, std::function<void(const std::vector<ItemUnitId>&)>) override {}
  void ShowProposeMarriageUI(RoleId, RoleId, MarriageForm) override {}
  void ShowTakeConcubineUI(RoleId, RoleId, bool) override {}
  void ShowFetchBrideUI(RoleId, RoleId) override {}
};

// Borrowed and never deleted here, so a presenter must stay alive for as long as it is set.
IMarriagePresenter* current = nullptr;
const ForgetWithGame forget([] { current = nullptr; });

}  // namespace

void SetMarriagePresenter(IMarriagePresenter* presenter) { current = presenter; }

IMarriagePresenter& MarriagePresenter() {
  static NoScreens noScreens;
  return current != nullptr ? *current : noScreens;
}

}  // namespace qelmara
