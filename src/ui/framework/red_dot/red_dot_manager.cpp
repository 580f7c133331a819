/*
 * Builds the dots, keeps the counting rules by event type, and drains the queue of dots to bring
 * up to date. An event runs its rules at once and only the leaves change then; sums and views wait
 * for Update. Init has to come before any bind or listener, since both look the dot up by id.
 */
#include "ui/framework/red_dot/red_dot_manager.h"

#include <algorithm>

#include "base/diagnostics/log.h"

namespace qelmara {

void RedDotManager::Init() {
  for (const auto& root : RedDotRegisterHelper::InitTree()) InitRedDots(root);
  registerHelper_.InitEvent();
}

RedDotPoint* RedDotManager::InitRedDots(const RedDotRegisterHelper::RedDot& declared) {
  RedDotPoint* dot = CreateDot(declared.id);
  if (dot == nullptr) {
    LogError("已添加过id为{}的红点，请检查是否有重复添加的行为", declared.id);
    return nullptr;
  }
  for (const auto& declaredSon : declared.sons) {
    if (RedDotPoint* son = InitRedDots(declaredSon)) dot->AddSon(*son);
  }
  return dot;
}

void RedDotManager::Update() {
  // A view may queue more.
  while (!dirtyQueue_.empty()) {
    RedDotPoint* dot = dirtyQueue_.front();
    dirtyQueue_.pop_front();
    dot->StateChange();
  }
}

RedDotPoint* RedDotManager::GetDot(int id) {
  const auto found = dots_.find(id);
  return found != dots_.end() ? &found->second : nullptr;
}

RedDotPoint* RedDotManager::CreateDot(int id) {
  // Map nodes never move, so the pointers held by fathers, rules and the queue stay good as more
  // dots are added.
  const auto [place, isNew] = dots_.try_emplace(id, id, dirtyQueue_);
  return isNew ? &place->second : nullptr;
}

Subscription RedDotManager::BindViewChange(std::function<void(int)> view, int id) {
  if (RedDotPoint* dot = GetDot(id)) return dot->SetViewChange(std::move(view));
  LogError("红点(id：{})实例不存在，视图表现绑定失败", id);
  return {};
}

void RedDotManager::AddListener(int id, std::type_index eventType, AnyRule rule) {
  if (!registerHelper_.IsListening(eventType)) {
    return LogError("RedDotRegisterHelper类没有继承IListener<{}>接口，添加事件监听失败", eventType.name());
  }
  RedDotPoint* leaf = GetDot(id);
  if (leaf == nullptr) return LogError("红点(id:{})实例不存在，添加事件监听错误", id);
  if (!leaf->isLeafDot()) return LogError("红点(id:{})不属于叶子节点，添加事件监听错误", id);
  auto& listeners = event2Listeners_[eventType];
  // One rule for each pair of leaf and event type; a second is turned down.
  if (std::ranges::count(listeners, leaf, &RedDotListener::leaf) > 0) {
    return LogError("红点(id:{})已监听该事件", id);
  }
  listeners.push_back({leaf, std::move(rule)});
}

void RedDotManager::Recount(std::type_index eventType, const void* event) {
  const auto found = event2Listeners_.find(eventType);
  if (found == event2Listeners_.end()) return;
  for (const auto& [leaf, rule] : found->second) {
    // No real count is negative, so -1 left in place means the rule passed.
    int count = -1;
    rule(event, count);
    if (count >= 0) leaf->BuildState(count);
  }
}

}  // namespace qelmara
