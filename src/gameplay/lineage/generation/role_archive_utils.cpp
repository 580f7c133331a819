/*
 * Builds people directly into message records and writes their ties as ids. AddMember puts a
 * person in both the module's list and the clan's member list, and LinkChild and AddSpouseRecord
 * then connect records that already have ids. Neither looks for an earlier entry, so calling one
 * twice for the same pair appends a second one.
 */
#include "gameplay/lineage/generation/role_archive_utils.h"

#include "base/ranges.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "messages/family.h"

namespace qelmara {

msg::RoleInfo& RoleArchiveUtils::AddMember(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                           const RoleGenerateContext& context) {
  // The counter moves before it is read, so next_id holds the last id given out: from 0, the first
  // person gets 1.
  roleModule.set_next_id(roleModule.next_id() + 1);
  msg::RoleInfo made = RoleCreateGenerator::Generate(roleModule.next_id(), context);
  made.mutable_identity()->set_family_id(family.id());
  made.mutable_identity()->set_genealogy_legitimacy(msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  if (!Contains(family.member_ids(), made.id())) family.add_member_ids(made.id());
  return *roleModule.add_role_list() = std::move(made);
}

void RoleArchiveUtils::LinkChild(msg::RoleInfo& child, msg::RoleInfo* father, msg::RoleInfo* mother,
                                 MarriageForm form) {
  msg::RoleGenealogy& links = *child.mutable_genealogy();
  if (father != nullptr) {
    links.set_biological_father_id(father->id());
    father->mutable_genealogy()->add_son_list(child.id());
  }
  if (mother != nullptr) {
    links.set_biological_mother_id(mother->id());
    mother->mutable_genealogy()->add_son_list(child.id());
  }
  // Needs both parents. TakeWife points to the father and any other form to the mother; with one
  // parent the field is left alone.
  if (father != nullptr && mother != nullptr)
    links.set_born_from_id(form == MarriageForm::TakeWife ? father->id() : mother->id());
}

void RoleArchiveUtils::AddSpouseRecord(msg::RoleInfo& owner, RoleId spouseId, MarriageForm form, int beginTurn,
                                       FamilyId originFamilyId) {
  msg::PartnerRecord& record = *owner.mutable_social()->add_partner_list();
  record.set_partner_id(spouseId);
  record.set_begin_turn(beginTurn);
  record.set_partner_tier(GenealogyRules::ResolvePartnerTierForPrimaryMarriage(owner.identity().is_male(), form));
  record.set_partner_origin_family_id(originFamilyId);
}

}  // namespace qelmara
