/*
 * Walks through making a character: the avatar editor, confirmation, generation names, import and
 * a later haircut. Only the haircut needs a world; the others open their screens directly, some
 * after seeding the random generator.
 */
#include "core/misc_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/generation_name_edit/generation_name_edit_ui.h"
#include "ui/screens/people/role_haircut_ui.h"

namespace qelmara {

SHOT(RoleAvatarGenerationUI) {
  MiscUtils::SeedRandom(4);
  ui.Open<RoleAvatarGenerationUI>();
  ui.Save("RoleAvatarGenerationUI");
  ui.Tap(UIDefines::RoleAvatarGenerationUI, "btnp眉毛");
  ui.Save("RoleAvatarGenerationUI_Eyebrow");
  ui.Tap(UIDefines::RoleAvatarGenerationUI, "btnp头发");
  // The colour box is tapped after switching to hair, so the palette picture belongs to that tab.
  ui.Tap(UIDefines::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox9");
  ui.Save("RoleAvatarGenerationUI_Palette");
}

SHOT(RoleConfirmGenerationUI) {
  MiscUtils::SeedRandom(5);
  ui.Open<RoleAvatarGenerationUI>();
  ui.Tap(UIDefines::RoleAvatarGenerationUI, "btnp整体随机");
  ui.TapText("确定");
  ui.Tap(UIDefines::RoleAvatarGenerationUI, "btnp下一步");
  // Saved before the random button is tapped, to keep the state without a name.
  ui.Save("RoleConfirmGenerationUI_Unnamed");
  ui.Tap(UIDefines::RoleConfirmGenerationUI, "btnp随机");
  ui.Tap(UIDefines::RoleConfirmGenerationUI, "btnp字辈开关");
  ui.Save("RoleConfirmGenerationUI");
}

SHOT(GenerationNameEditUI) {
  MiscUtils::SeedRandom(6);
  ui.Open<GenerationNameEditUI>();
  ui.Save("GenerationNameEditUI");
  ui.Tap(UIDefines::GenerationNameEditUI, "btnpClick", 3);
  ui.Save("GenerationNameEditConfirmUI");
}

SHOT(RoleCreateMsgImportUI) {
  // Filled before the screen opens, so the text is there from the start.
  engine::SetClipboardText("CAsQARgBKAEwATgBSAFQAVgBYAFoAXABfQAAgD+NAQAAgD+dAQAAgD+tAQAAgD/oAQHoAQE=||||||");
  ui.Open<RoleCreateMsgImportUI>();
}

SHOT(RoleHaircutUI) {
  // GetMyRole() is dereferenced below, so a world with a player must exist first.
  StartNewWorld();
  const RoleId id = RoleManager::Instance().GetMyRole()->id();
  ui.Open<RoleHaircutUI>({.roleId = id});
}

}  // namespace qelmara
