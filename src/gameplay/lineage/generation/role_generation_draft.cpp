/*
 * Trims typed names, judges whether they may be used, and holds the draft of character creation.
 * The typing functions and NamesRefusal are static and leave the draft alone, so a caller passes
 * their results on to Save or SaveNames.
 */
#include "gameplay/lineage/generation/role_generation_draft.h"

#include <utility>

#include "base/text.h"
#include "core/global_defines.h"
#include "core/text/chinese_character_tool.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

RoleGenerationDraft::TypedName RoleGenerationDraft::TypeSurname(std::string_view text) {
  TypedName typed{.text = std::string(text)};
  // Foreign characters go before the length is measured, so "ab" followed by two Chinese
  // characters keeps both and earns one tip. Three Chinese characters after "ab" earn two tips and
  // lose the last.
  if (ChineseCharacterTool::IsContainNonChinese(typed.text)) {
    typed.tips.emplace_back(ChineseCharacterTool::ChineseOnlyTip);
    typed.text = ChineseCharacterTool::RemoveNotChineseCharacter(typed.text);
  }
  if (Utf8Length(typed.text) > SurnameMaxLength) {
    typed.tips.push_back(FormatText(RoleProtocol::NameTooLongTip, SurnameMaxLength));
    typed.text = Utf8Substr(typed.text, 0, SurnameMaxLength);
  }
  return typed;
}

RoleGenerationDraft::TypedName RoleGenerationDraft::TypeGivenName(std::string_view text) {
  const int maxLength = GlobalDefines::角色名字最大长度;
  TypedName typed{.text = std::string(text)};
  if (Utf8Length(typed.text) > maxLength) {
    typed.tips.push_back(FormatText(RoleProtocol::NameTooLongTip, maxLength));
    typed.text = Utf8Substr(typed.text, 0, maxLength);
  }
  return typed;
}

// The first failed check gives the reason, and nullopt means the names are accepted. The imperial
// surname is matched as a whole.
Refusal RoleGenerationDraft::NamesRefusal(std::string_view surname, std::string_view givenName) {
  if (surname.empty()) return "请填写姓氏";
  if (givenName.empty()) return "请填写名字";
  const std::string& imperial = GlobalDefines::皇族默认姓氏;
  if (surname == imperial) return imperial + "姓氏为皇族专用，请选择其他姓氏";
  return std::nullopt;
}

void RoleGenerationDraft::Save(msg::RoleAvatar avatar, int spawnIndex, int borderColorIndex,
                               bool generationNamesEnabled, std::vector<std::string> generationChars,
                               std::optional<std::string> surname, std::optional<std::string> givenName) {
  HasData = true;
  Avatar = std::move(avatar);
  SelectSpawnIndex = spawnIndex;
  SelectBorderColorIndex = borderColorIndex;
  GenerationNamesEnabled = generationNamesEnabled;
  generationChars_ = std::move(generationChars);
  // A given but empty string still overwrites the stored name; only nullopt keeps it.
  if (surname) Surname = std::move(*surname);
  if (givenName) GivenName = std::move(*givenName);
}

void RoleGenerationDraft::SaveNames(std::string surname, std::string givenName) {
  Surname = std::move(surname);
  GivenName = std::move(givenName);
  // Names alone do not make a draft: without an avatar they are stored, but HasData stays as it
  // was.
  if (Avatar) HasData = true;
}

}  // namespace qelmara
