/*
 * Fills one row of the posts screen from a post's handler. Create runs once per pooled row and
 * stores the owning screen; Bind may run many times, choosing the layout by the post's mode and
 * then rendering a seat for each configured slot. The seats get the owner passed on, so Create has
 * to come before the first Bind.
 */
#include "ui/screens/clan/household_posts/family_domestic_staff_box.h"

#include <fmt/format.h>

#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_slot.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family_manager.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_role_box.h"

namespace qelmara {

using Mode = cfg::DomesticStaffMode;

// Gives 0 for a row not yet bound, which OnAbilityIntroClick takes as nothing to explain.
int FamilyDomesticStaffBox::PostId() const { return logic_ != nullptr ? logic_->PostId() : 0; }

void FamilyDomesticStaffBox::Create(FamilyDomesticStaffUI& owner) {
  owner_ = &owner;
  btnp能力介绍.OnClick([this] { OnAbilityIntroClick(); });
  created_ = true;
}

void FamilyDomesticStaffBox::Bind(const DomesticStaffPostBase* handler) {
  logic_ = handler;
  const cfg::InternalPost* post = handler != nullptr ? handler->Cfg() : nullptr;
  // Leaves the row's earlier texts and seats as they were, though logic_ already points to the new
  // handler.
  if (post == nullptr) return;
  textp类型名称.SetText(post->Name);
  textp类型描述.SetText(post->Desc);
  // A tip post whose tip is its description says it once.
  go提示型.SetActive(post->Mode == Mode::提示 && handler->BuildEffectText() != post->Desc);
  go阈值型.SetActive(post->Mode == Mode::阈值);
  go加成型.SetActive(post->Mode == Mode::加成);
  btnp能力介绍.SetActive(post->Mode != Mode::提示);
  if (post->Mode == Mode::提示) {
    FillTip();
  } else if (post->Mode == Mode::阈值) {
    FillThreshold();
  } else {
    textp加成.SetText(handler->BuildProgressText());
  }
  RefreshRoleSlots();
}

void FamilyDomesticStaffBox::FillTip() { textp提示型文本.SetText(logic_->BuildEffectText()); }

void FamilyDomesticStaffBox::FillThreshold() {
  // Null when the handler is of another class; the progress line then has an empty name and the
  // two effect texts are left alone.
  const auto* threshold = dynamic_cast<const DomesticStaffThresholdPostBase*>(logic_);
  const int total = DomesticStaffHelper::GetTotalContribute(PostId());
  const int target = DomesticStaffHelper::GetTargetValue(PostId());
  textp需求.SetText(fmt::format("{}:{}/{}", threshold != nullptr ? threshold->ProgressName() : "", total, target));
  go未开放.SetActive(target < 1);
  // A target below 1 counts as not open yet, so neither the met nor the unmet mark is shown.
  if (target < 1) {
    go已达标.SetActive(false);
    go未达标.SetActive(false);
    return;
  }
  const bool met = DomesticStaffHelper::IsThresholdMet(PostId());
  go已达标.SetActive(met);
  go未达标.SetActive(!met);
  if (threshold == nullptr) return;
  textp达标文本.SetText(threshold->BuildEffectTextWhen(true));
  textp未达标文本.SetText(threshold->BuildEffectTextWhen(false));
}

// Called only from Bind once the handler and its config are known to exist, hence no null checks
// here.
void FamilyDomesticStaffBox::RefreshRoleSlots() {
  const int postId = PostId();
  const cfg::InternalPost* post = logic_->Cfg();
  // Done before the seats are drawn, since they look up their holders by roster index.
  DomesticStaffProtocol::EnsureRoster(postId, FamilyManager::Instance().myFamily());
  int nextIndex = 0;
  goFamilyDomesticStaffRoleBox.StartRender();
  for (const cfg::InternalPostSlot* slot : DomesticStaffHelper::GetAllSlotCfgs(postId)) {
    const bool open = DomesticStaffHelper::IsSlotUnlocked(slot, FamilyManager::Instance().myFamily());
    // Roster indices count open seats only: slots that are open, closed, open get 0, -1, 1.
    // Numbering closed ones too would point the later seats at the wrong roster entry.
    const RoleSlotUser user(postId, open ? nextIndex++ : -1, slot->UnlockFamilyLevelId, post->AuthorityWeight,
                            post->AttrType, post->Mode);
    goFamilyDomesticStaffRoleBox.Render([&](FamilyDomesticStaffRoleBox& box, bool) {
      // Rows are reused, so the click handlers are attached only the first time.
      if (!box.created()) box.Create(*owner_);
      box.Bind(user);
    });
  }
  goFamilyDomesticStaffRoleBox.EndRender();
}

void FamilyDomesticStaffBox::OnAbilityIntroClick() const {
  if (PostId() == 0) return;
  const std::string intro = DomesticStaffHelper::BuildAbilityIntroContent(PostId());
  if (!intro.empty()) NotifyManager::Instance().SimpleNotify("能力介绍", intro);
}

}  // namespace qelmara
