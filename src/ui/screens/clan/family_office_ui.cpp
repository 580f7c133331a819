/*
 * Shows the clan's offices with their holders and lets the player appoint, replace, dismiss, lock
 * or unlock them. RefreshContent draws one cell for each row of the office table and ties the cell
 * to its row through userData, from which taps and tutorial lookups learn the office. Appointing
 * runs from OnArrangeClick through the role picker, and a confirmation where needed, to Appoint. A
 * successful appointment or dismissal ends in AfterChange, which also brings the clan's main
 * screen up to date.
 */
#include "ui/screens/clan/family_office_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "core/notify/notify_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_office_ui_view.h"

namespace qelmara {
namespace {

using cfg::FamilyOfficeType;

// The holder counts only while alive.
RoleBasic* GetOfficeRole(FamilyOfficeType office) {
  // Null means no clan, no such role or a dead holder, and callers treat all three as a vacant
  // office.
  const Family* clan = FamilyManager::Instance().myFamily();
  if (clan == nullptr) return nullptr;
  RoleBasic* holder = RoleManager::Instance().GetRole(clan->GetOfficeRoleId(office));
  return holder != nullptr && !holder->isDead() ? holder : nullptr;
}

const cfg::FamilyOffice* OfficeRow(const std::any& userData) {
  // The pointer form of any_cast gives null instead of throwing when the cell has no row yet. The
  // type must match exactly, const included, so what is stored in userData has to stay a pointer
  // to a const row.
  const auto* row = std::any_cast<const cfg::FamilyOffice*>(&userData);
  return row != nullptr ? *row : nullptr;
}

}  // namespace

REGISTER_SCREEN(FamilyOfficeUI);

void FamilyOfficeUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void FamilyOfficeUI::OnShow() {
  if (FamilyManager::Instance().myFamily() == nullptr || !FamilyOfficeHelper::IsOfficeUnlocked()) return Close();
  RefreshContent();
}

void FamilyOfficeUI::RefreshContent() {
  const Family* clan = FamilyManager::Instance().myFamily();
  if (clan == nullptr) return Close();
  auto& view = uiView();
  const AtlasBinder atlas = view.atlasBinder();
  view.goFamilyOfficeBox.StartRender();
  // The row must be taken by reference: its address is kept in the cell after the loop, and the
  // address of a loop copy would dangle.
  for (const cfg::FamilyOffice& row : Table<cfg::TbFamilyOffice>().DataList()) {
    view.goFamilyOfficeBox.Render([&](auto& cell, bool isFirstUse) {
      cell.userData = &row;
      // Handlers are attached once for each cell; later draws just give the cell another row.
      if (isFirstUse) {
        // Each reads the cell's office when tapped: pooled cells change offices.
        const auto officeOf = [&cell] { return OfficeRow(cell.userData)->OfficeType; };
        cell.btnp安排.OnClick([this, officeOf] { OnArrangeClick(officeOf()); });
        cell.btnp角色框.OnClick([this, officeOf] { OnHolderClick(officeOf()); });
        cell.btnp取消.OnClick([this, officeOf] { OnDismissClick(officeOf()); });
        cell.btnp锁.OnClick([this, officeOf] { OnLockClick(officeOf(), true); });
        cell.btnp解锁职位.OnClick([this, officeOf] { OnLockClick(officeOf(), false); });
      }
      cell.textp职司名字.SetText(row.Name);
      cell.textp职司描述.SetText(row.Desc);
      cell.textp权柄.SetText(fmt::format("权{}", row.AuthorityWeight));
      if (const engine::Sprite icon = atlas.GetSprite(row.Name)) cell.img职业图标.SetSprite(icon);

      const RoleBasic* holder = GetOfficeRole(row.OfficeType);
      // A vacant office gets no bonus lookup. Without a bonus the effect is written with 0 and the
      // level reads "0级".
      const cfg::FamilyOfficeBonus* bonus =
          holder != nullptr ? FamilyOfficeHelper::GetActiveBonus(clan, row.OfficeType) : nullptr;
      cell.textp职司效果.SetText(FamilyOfficeHelper::FormatEffectText(row.OfficeType, bonus ? bonus->AddValue : 0));
      cell.textp等级.SetText(fmt::format("{}级", bonus ? bonus->Level : 0));
      cell.go虚位以待.SetActive(holder == nullptr);
      cell.go角色框.SetActive(holder != nullptr);
      cell.btnp取消.SetActive(holder != nullptr);
      cell.btnp安排.SetText(holder != nullptr ? "改任" : "安排");
      DutyLockUiHelper::Refresh(&cell.btnp锁, &cell.btnp解锁职位, holder);
      if (holder != nullptr) {
        cell.avatarRoleMask.Fill(holder->MainInfo());
        cell.textp角色名.SetText(holder->fullName());
      } else {
        // Cells are reused, so the former holder's name has to be wiped.
        cell.textp角色名.SetText("");
      }
      cell.reddotDot.UnBind();
      cell.reddotDot.RefreshWithCount(FamilyOfficeHelper::IsOfficeVacantRedDot(row.OfficeType) ? 1 : 0);
    });
  }
  view.goFamilyOfficeBox.EndRender();
}

void FamilyOfficeUI::OnArrangeClick(FamilyOfficeType office) {
  const Family* clan = FamilyManager::Instance().myFamily();
  // The attribute to sort by comes from the office's own row, so without the row no picker opens.
  const cfg::FamilyOffice* row = Table<cfg::TbFamilyOffice>().GetDataByoffice_type(office);
  if (clan == nullptr || row == nullptr) return;
  RoleListQueryParam query;
  // Asks for living adults of the clan who have no work and aren't of a servant house, best first
  // in the office's attribute.
  query.familyId = clan->familyId();
  query.isAdult = true;
  query.isWorking = false;
  query.isDead = false;
  query.isServantHouse = false;
  query.enableSort = true;
  query.sortByAgeOnly = false;
  query.primarySortType = row->AttrType;
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>({
      .queryParam = query,
      .onRoleClick =
          [this, office](RoleId roleId) {
            // The picker may stay open for a while, so the chosen role is looked up at the tap,
            // and an id that no longer resolves is ignored.
            const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
            if (role == nullptr) return;
            if (!RoleDutyHelper::NeedsReplaceConfirmForOffice(role, office)) return Appoint(office, roleId);
            // Both ways lead to Appoint, here just after the player agrees. Office and role id are
            // captured by value, because this callback outlasts the one that made it.
            NotifyManager::Instance().Notify("调任确认", RoleDutyHelper::BuildAssignOfficeConfirmContent(*role, office),
                                             [this, office, roleId] { Appoint(office, roleId); });
          },
      .note = ButlerProtocol::HandPickReassignNote(),
  });
}

void FamilyOfficeUI::Appoint(FamilyOfficeType office, RoleId roleId) {
  // Nothing below runs on a refusal, so the hand pick is noted for real appointments alone.
  if (!FamilyProtocol::AppointOffice(office, roleId)) return;  // The picker stays, for another try.
  ButlerProtocol::NoteHandPick(roleId);
  // The picker closes before the screens behind it are redrawn with the new holder.
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  AfterChange();
}

void FamilyOfficeUI::OnDismissClick(FamilyOfficeType office) {
  // The button is hidden for a vacant office, but the holder may have gone since the last draw.
  if (GetOfficeRole(office) == nullptr) return;
  if (FamilyProtocol::ClearOffice(office)) AfterChange();
}

void FamilyOfficeUI::OnHolderClick(FamilyOfficeType office) const {
  if (const RoleBasic* holder = GetOfficeRole(office)) UIManager::Instance().Show<RoleUI>(RoleUIParam{holder->id()});
}

void FamilyOfficeUI::OnLockClick(FamilyOfficeType office, bool lock) {
  RoleBasic* holder = GetOfficeRole(office);
  if (holder == nullptr) return;
  // A lock shows on this screen's cell, so a redraw here is enough and AfterChange isn't called. A
  // failed try changes nothing.
  if (lock ? DutyLockUiHelper::TryLock(holder) : DutyLockUiHelper::TryUnlock(holder)) RefreshContent();
}

void FamilyOfficeUI::AfterChange() {
  RefreshContent();
  // The main screen may not exist at this moment, in which case there is nothing to update.
  if (MyFamilyMainUI* overview = UIManager::Instance().GetUI<MyFamilyMainUI>()) overview->RefreshDisplay();
}

FamilyOfficeBoxView* FamilyOfficeUI::FindOfficeBox(FamilyOfficeType office) const {
  if (!IsAssetInit()) return nullptr;
  return uiView().goFamilyOfficeBox.Find([office](const auto& box) {
    const cfg::FamilyOffice* row = OfficeRow(box.userData);
    // Inactive cells are passed over, because a reused cell can still carry the row of an earlier
    // draw. The cell found may stand for another office after the next draw, so callers use it at
    // once and don't keep it.
    return box.root.activeSelf() && row != nullptr && row->OfficeType == office;
  });
}

std::optional<Rect> FamilyOfficeUI::TryGetOfficeBoxRect(FamilyOfficeType office) const {
  const FamilyOfficeBoxView* cell = FindOfficeBox(office);
  if (cell == nullptr) return std::nullopt;
  return cell->root.screenRect();
}

std::optional<Rect> FamilyOfficeUI::TryGetOfficeArrangeButtonRect(FamilyOfficeType office) const {
  const FamilyOfficeBoxView* cell = FindOfficeBox(office);
  // The cell can be there while its button is hidden, and a hidden button gives no rect to point
  // at.
  if (cell == nullptr || !cell->btnp安排.activeInHierarchy()) return std::nullopt;
  return cell->btnp安排.screenRect();
}

}  // namespace qelmara
