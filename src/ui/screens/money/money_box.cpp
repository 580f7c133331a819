/*
 * Shows an item's icon and a count, either set at once or rolled there by a tween. ShowCount sets
 * text and colour together for both ways. Each way kills the running tween first, so an old roll
 * cannot overwrite a newer count.
 */
#include "ui/screens/money/money_box.h"

#include <cmath>

#include "base/rounding.h"
#include "base/text.h"
#include "gameplay/items/item_manager.h"
#include "ui/framework/atlas/atlas_engine.h"

namespace qelmara {
namespace {

constexpr float kRollSeconds = 0.5f;
constexpr Color kDebtColor{1, 0, 0, 1};

}  // namespace

void MoneyBox::SetTemplateId(int templateId) {
  templateId_ = templateId;
  img货币.SetSprite(AtlasEngine::Instance().GetItemSprite(templateId));
}

void MoneyBox::UpdateCount() {
  if (templateId_ != 0) UpdateCount(ItemManager::Instance().GetCount(templateId_));
}

void MoneyBox::UpdateCount(int count) {
  countTween_.Kill();
  ShowCount(count);
}

void MoneyBox::UpdateCountAnim(int count) {
  countTween_.Kill();
  // The roll starts from the number on screen, so one cut short at 150 carries on from 150. Text
  // that does not parse counts as 0.
  const int start = ParseInt(textp货币数量.text()).value_or(0);
  // The share is tweened, since a float cannot hold a large fortune exactly.
  const auto show = [this, start, count](float share) { ShowCount(RoundToInt(std::lerp(start, count, share))); };
  countTween_ = engine::Tween::Value(0, 1, kRollSeconds, show).SetTarget(root);
}

void MoneyBox::ShowCount(int count) {
  if (!defaultColor_) defaultColor_ = textp货币数量.color();
  textp货币数量.SetText(count);
  textp货币数量.SetColor(count < 0 ? kDebtColor : *defaultColor_);
}

}  // namespace qelmara
