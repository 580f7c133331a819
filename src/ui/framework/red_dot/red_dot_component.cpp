/*
 * Ties a node's mark to one dot of the tree, by itself on enable and disable if autoBind is set.
 */
#include "ui/framework/red_dot/red_dot_component.h"

#include "base/diagnostics/log.h"
#include "ui/framework/red_dot/red_dot_manager.h"

namespace qelmara {

void RedDotComponent::Bind() {
  if (binding_) return;
  auto& manager = RedDotManager::Instance();
  if (!manager.Contain(redDotId())) {
    return LogWarning("[RedDotComponent] 红点(id:{})不存在，绑定失败。请检查 RedDotDefine 配置。", redDotId());
  }
  // The view is called with the present count before this returns, so the mark starts out right.
  binding_ = manager.BindViewChange([this](int count) { OnRedDotChanged(count); }, redDotId());
}

void RedDotComponent::OnEnable() {
  if (GetBool("autoBind")) Bind();
}

void RedDotComponent::OnDisable() {
  if (GetBool("autoBind")) UnBind();
}

void RedDotComponent::OnRedDotChanged(int count) {
  if (Node* mark = GetNode("redDotGo")) mark->SetActive(count > 0);
}

}  // namespace qelmara
