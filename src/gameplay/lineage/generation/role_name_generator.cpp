/*
 * Writes a person's name into the identity: a clan label for a nameless speaker, otherwise a
 * surname and a given name. The surname is settled first, because the given name is chosen to suit
 * it and to differ from living clan members who share it. A name with the generation's character
 * is tried before an ordinary one. The sets of names to avoid are collected afresh for each person
 * from the clan's living list and the role registry.
 */
#include "gameplay/lineage/generation/role_name_generator.h"

#include "base/text.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Id 0 stands for no clan and is answered without asking the manager.
const Family* FindFamily(FamilyId id) { return id != 0 ? FamilyManager::Instance().GetFamily(id) : nullptr; }

// A surname asked for wins over the clan's name, and a random one is drawn only when there is
// neither.
std::string ChooseSurname(const RoleGenerateContext& context) {
  if (!context.CustomSurname.empty()) return context.CustomSurname;
  const Family* family = FindFamily(context.CustomFamilyId);
  return family != nullptr ? family->name() : ChineseNameGenerator::GenerateSurname();
}

// The parents as the book sees them come before the parents by blood, and the father before the
// mother in each pair. The records serve only for their ids: membership is asked of the registered
// role, so a parent whom the registry does not hold is passed over.
const RoleBasic* FindParentInBook(const RoleGenerateContext& context) {
  for (const msg::RoleInfo* record :
       {context.GenerationNameFather, context.GenerationNameMother, context.CustomFather, context.CustomMother}) {
    const RoleBasic* parent = record != nullptr ? RoleManager::Instance().GetRole(record->id()) : nullptr;
    if (parent != nullptr && parent->IsInGenealogyOf(context.CustomGenealogyId)) return parent;
  }
  return nullptr;
}

std::optional<std::string> TryApplyGenerationGivenName(const RoleGenerateContext& context, const std::string& surname,
                                                       cfg::GenderType gender) {
  GenealogyBook* book = GenealogyManager::Instance().Get(context.CustomGenealogyId);
  const auto child = GenealogyGenerationName::TryResolveCharForNewChild(book, FindParentInBook(context));
  // Without a character for this child, nullopt sends the caller to the ordinary name.
  if (!child) return std::nullopt;

  const ReservedNames reserved =
      RoleNameGenerator::CollectLivingGenerationGivenNames(context.CustomFamilyId, surname, child->genChar);
  return GenealogyGenerationName::BuildGivenName(surname, gender, child->genChar, reserved);
}

}  // namespace

void RoleNameGenerator::Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const {
  msg::RoleIdentity& identity = *role.mutable_identity();
  if (context.SummariseFamilyId) {
    const Family* family = FindFamily(*context.SummariseFamilyId);
    // An unknown clan leaves just the suffix. The early return leaves surname and given name
    // unset.
    identity.set_override_full_name((family != nullptr ? family->name() : "") + "家族人");
    return;
  }

  const std::string surname = ChooseSurname(context);
  const cfg::GenderType gender = identity.is_male() ? cfg::GenderType::Male : cfg::GenderType::Female;
  const std::optional<std::string> generationName = TryApplyGenerationGivenName(context, surname, gender);
  identity.set_surname(surname);
  identity.set_name(generationName ? *generationName
                                   : ChineseNameGenerator::GenerateGivenName(
                                         surname, gender, CollectLivingGivenNames(context.CustomFamilyId, surname)));
}

// Two living members of one clan under one full name cannot be told apart in any list.
ReservedNames RoleNameGenerator::CollectLivingGivenNames(FamilyId familyId, std::string_view surname) {
  ReservedNames reserved;
  const Family* family = FindFamily(familyId);
  // Without a clan or a surname there is nobody to clash with, so the set is empty.
  if (family == nullptr || surname.empty()) return reserved;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* member = RoleManager::Instance().GetRole(id);
    if (member != nullptr && member->surname() == surname && !member->name().empty()) reserved.insert(member->name());
  }
  return reserved;
}

ReservedNames RoleNameGenerator::CollectLivingGenerationGivenNames(FamilyId familyId, std::string_view surname,
                                                                   std::string_view generationChar) {
  ReservedNames reserved;
  const Family* family = FindFamily(familyId);
  if (family == nullptr || surname.empty()) return reserved;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* member = RoleManager::Instance().GetRole(id);
    if (member != nullptr && member->surname() == surname)
      RememberGenerationChar(reserved, member->name(), generationChar);
  }
  return reserved;
}

void RoleNameGenerator::RememberGenerationChar(ReservedNames& reserved, std::string_view givenName,
                                               std::string_view generationChar) {
  // A name that is the bare character, or does not begin with it, takes up no generation name.
  if (generationChar.empty() || givenName == generationChar || !givenName.starts_with(generationChar)) return;
  // Keeps the character and the one after it, the length of the names built from a generation
  // character. With 文 as the character, 文山河 is cut to 1 + 1 characters and reserves 文山.
  reserved.insert(Utf8Substr(givenName, 0, Utf8Length(generationChar) + 1));
}

}  // namespace qelmara
