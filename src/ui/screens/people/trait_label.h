#pragma once

#include "gameplay/roles/traits/trait_utils.h"
#include "ui/framework/widgets/text_pro.h"

namespace qelmara {

// Writes a trait's name in the colour of its kind, or "未知特质" in grey.
inline void ApplyTraitNameStyle(TextPro& label, int traitId) {
  const TraitNameStyle style = TraitUtils::GetTraitNameStyle(traitId);
  label.SetText(style.text);
  label.SetColor(style.color);
}

}  // namespace qelmara
