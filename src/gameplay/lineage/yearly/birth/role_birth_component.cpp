/*
 * Turns each pregnancy found at the start of a turn into newborn roles. GiveBirth resolves the
 * parents, marriage form, family and genealogy once into a Parentage, rolls a birth category, and
 * makes one child for each gender it lists. CreateBaby builds the child's record, AddRole turns it
 * into a role, and FinalizeNewborn then ties it to its parents, clan, genealogy, chronicle and
 * news. The nominal father decides social standing, while the real father is the one the child is
 * generated from; the two may differ.
 */
#include "gameplay/lineage/yearly/birth/role_birth_component.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "config/tables/tb_birth_category.h"
#include "core/global_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/news/family_news_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/birth_category_utils.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// A child's parents, and the line that it is born into. Either father may be null.
struct Parentage {
  RoleBasic* mother = nullptr;
  RoleBasic* nominalFather = nullptr;
  RoleBasic* realFather = nullptr;
  // Stays Uxorilocal only when there is no nominal father; with one, ResolveParentage overwrites
  // it, even with None.
  MarriageForm form = MarriageForm::Uxorilocal;
  FamilyId familyId = 0;
  int genealogyId = 0;
};

RoleId IdOf(const RoleBasic* role) { return role != nullptr ? role->id() : 0; }

// The form of the mother's last marriage to the father, ended or not: a child born after his death is his still.
MarriageForm LastMarriageForm(const RoleBasic& mother, const RoleBasic& father) {
  const auto& records = mother.partnerList();
  // Walks from the back so that the latest primary record with him decides; side records are
  // passed over, and None is returned when no primary one exists.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (record->partner_id() == father.id() && GenealogyRules::IsPrimaryTier(record->partner_tier())) {
      return GenealogyRules::DeriveMarriageForm(mother.isMale(), record->partner_tier());
    }
  }
  return MarriageForm::None;
}

Parentage ResolveParentage(RoleBasic& mother) {
  const RoleManager& roles = RoleManager::Instance();
  const RoleId namedFatherId = mother.conceptionBabyFather();
  Parentage line{.mother = &mother};
  // The id fixed at conception wins over her present primary partner, who stands in only when that
  // id is 0.
  line.nominalFather = roles.GetRole(namedFatherId != 0 ? namedFatherId : mother.GetCurPrimaryPartnerId());
  line.realFather = roles.GetRole(mother.conceptionBabyRealFather());
  // The fallback runs one way only: with conceptionBabyFather 0, no primary partner and a real
  // father 42, nominalFather stays null and the birth still goes ahead with 42 as the real father.
  if (line.realFather == nullptr) line.realFather = line.nominalFather;

  if (line.nominalFather != nullptr) {
    line.form = GenealogyRules::GetActivePrimaryMarriageForm(&mother, line.nominalFather);
    if (line.form == MarriageForm::None) line.form = LastMarriageForm(mother, *line.nominalFather);
  }
  line.familyId = GenealogyRules::ResolveChildSocialFamilyId(line.nominalFather, &mother, line.form);
  line.genealogyId = GenealogyRules::ResolveChildGenealogyId(line.nominalFather, &mother, line.form);
  return line;
}

std::string ResolveSurname(const Parentage& line) {
  std::string surname = GenealogyRules::ResolveChildSurname(line.nominalFather, line.mother, line.form);
  if (!surname.empty()) return surname;

  const Family* family = FamilyManager::Instance().GetFamily(line.familyId);
  // A child in no genealogy borrows the surname of its family's official book; its own genealogyId
  // stays 0.
  const int bookId = line.genealogyId == 0 && family != nullptr ? family->officialGenealogyId() : line.genealogyId;
  const GenealogyBook* book = GenealogyManager::Instance().Get(bookId);
  return book != nullptr ? book->surname() : "";
}

const msg::RoleInfo* RecordOf(const RoleBasic* role) { return role != nullptr ? &role->MainInfo() : nullptr; }

msg::RoleInfo CreateBaby(const Parentage& line, cfg::GenderType gender) {
  RoleGenerateContext context;
  context.CustomFather = RecordOf(line.realFather);
  context.CustomMother = RecordOf(line.mother);
  context.CustomSurname = ResolveSurname(line);
  // Off because CustomFather is the real father; RecordParents writes the nominal parents once the
  // role exists.
  context.BindCustomParentsAsNominal = false;
  context.CustomFamilyId = line.familyId;
  context.ParentMarriageForm = line.form;
  context.CustomGenealogyId = line.genealogyId;
  context.CustomAge = 0;
  context.SpecifiedGender = gender;
  context.GenerationNameFather = RecordOf(line.nominalFather);
  context.GenerationNameMother = RecordOf(line.mother);

  msg::RoleInfo baby = RoleCreateGenerator::Generate(context);
  RoleInfoExtensions::EnsureIdentity(baby).set_family_id(line.familyId);
  if (line.genealogyId != 0) RoleInfoExtensions::EnsureIdentity(baby).set_genealogy_id(line.genealogyId);
  if (line.mother->bloodlineRewardPending()) RoleBloodlineUtils::GrantRandomBlessBloodline(baby);
  return baby;
}

bool LastBondWasSide(const RoleBasic& master, RoleId subjectId) {
  const auto& records = master.partnerList();
  const auto last = std::ranges::find(records.rbegin(), records.rend(), subjectId, &msg::PartnerRecord::partner_id);
  // Only the latest record with this person counts: a side bond followed by a primary one gives
  // false.
  return last != records.rend() && last->partner_tier() == msg::PartnerTier::PARTNER_TIER_SIDE;
}

bool IsSideBirth(const Parentage& line) {
  const RoleBasic* father = line.nominalFather;
  if (father == nullptr) return false;
  // As with the marriage form, a child born after the father's death is of the bond that his death ended.
  if (father->isDead())
    return LastBondWasSide(*father, line.mother->id()) || LastBondWasSide(*line.mother, father->id());
  return GenealogyRules::HasActiveSidePartnerRecord(father, line.mother->id()) ||
         GenealogyRules::HasActiveSidePartnerRecord(line.mother, father->id());
}

void ApplyLegitimacy(RoleBasic& baby, const Parentage& line) {
  const bool sideBirth = IsSideBirth(line);
  const auto legitimacy = sideBirth ? msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_CADET
                                    : msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE;
  // The baby may already stand in the right book with the right legitimacy, so SetGenealogy runs
  // only when one of the two differs. With genealogyId 0 there is no book to enter, but the traits
  // below still apply.
  const bool entered = baby.genealogyId() == line.genealogyId && baby.genealogyLegitimacy() == legitimacy;
  if (line.genealogyId != 0 && !entered) baby.SetGenealogy(line.genealogyId, legitimacy);

  // The two traits exclude each other, as a side birth needs a nominal father. A child put down to
  // the mother's primary partner gets neither, even when the real father is another man.
  if (sideBirth) {
    RoleProtocol::ModifyTrait(baby.id(), 0, GlobalDefines::特质_庶出之身);
  } else if (line.nominalFather == nullptr) {
    RoleProtocol::ModifyTrait(baby.id(), 0, GlobalDefines::特质_私生子);
  }
}

void RecordParents(RoleBasic& baby, const Parentage& line) {
  msg::RoleGenealogy& parents = RoleInfoExtensions::EnsureGenealogy(baby.MainInfo());
  parents.set_father_id(IdOf(line.nominalFather));
  parents.set_mother_id(line.mother->id());
  // Differs from father_id when the conception named another man: no nominal father and a real
  // father 42 give father_id 0 and biological_father_id 42.
  parents.set_biological_father_id(IdOf(line.realFather));
  parents.set_biological_mother_id(line.mother->id());
  parents.set_born_from_id(GenealogyRules::ResolveBornFromId(line.nominalFather, line.mother, line.form));
}

// True when the birth is news for the player.
bool FinalizeNewborn(RoleBasic& baby, const Parentage& line) {
  line.mother->AddSon(baby.id());
  // A real father who is not the nominal one does not get the child added here.
  if (line.nominalFather != nullptr) line.nominalFather->AddSon(baby.id());
  baby.SetFamily(line.familyId);
  ApplyLegitimacy(baby, line);
  RecordParents(baby, line);

  const bool isNews = MakesFamilyNews(*line.mother);
  if (isNews) {
    msg::JoyfulBirthData& birth = JoyfulNewsManager::Instance().birthDataList().emplace_back();
    birth.set_mother_id(line.mother->id());
    birth.set_son_id(baby.id());
  }
  RoleChronicleService::PushBirth(baby.id());
  RoleChronicleService::PushMotherBirth(line.mother->id(), baby.id());
  return isNews;
}

}  // namespace

void RoleBirthComponent::GameTurnStart(const RoleList& aliveRoles) {
  JoyfulNewsManager::Instance().birthDataList().clear();
  for (RoleBasic* role : aliveRoles) {
    if (!role->isDead() && role->HasTrait(GlobalDefines::特质_生怀六甲)) GiveBirth(*role);
  }
}

void RoleBirthComponent::GiveBirth(RoleBasic& mother) {
  const Parentage line = ResolveParentage(mother);
  if (line.realFather == nullptr) {
    LogWarning("[生育系统] {} 找不到名义父亲与亲生父亲，怀孕终止", mother.GetFullName());
    return mother.RemoveTrait(GlobalDefines::特质_生怀六甲);
  }
  const cfg::BirthCategory* category = BirthCategoryUtils::RollBirthCategory();
  if (category == nullptr || category->GenderList.empty()) {
    LogWarning("[生育系统] BirthCategory 配置为空，终止生育");
    return mother.RemoveTrait(GlobalDefines::特质_生怀六甲);
  }

  bool isNews = false;
  for (const cfg::GenderType gender : category->GenderList) {
    // A None entry brings no child: a list of one gender and one None gives one baby.
    if (gender == cfg::GenderType::None) continue;
    RoleBasic* baby = RoleManager::Instance().AddRole(CreateBaby(line, gender));
    // The |= still calls FinalizeNewborn for a second twin after the first made news; a
    // short-circuiting || would skip it.
    isNews |= FinalizeNewborn(*baby, line);
  }
  // Removing the trait is what stops GameTurnStart from delivering the same pregnancy again. It
  // waits until after the loop, because CreateBaby reads the mother's state for each child.
  mother.RemoveTrait(GlobalDefines::特质_生怀六甲);
  mother.ClearConception();
  if (isNews) JoyfulNewsManager::Instance().RegisterBirthRedDotForCurrentTurn();
}

}  // namespace qelmara
