/*
 * An event node that creates a role the first time its roleId output is read for a running
 * instance, and afterwards answers with the remembered id. GetValue handles the memory and Create
 * does the work: it reads the inputs, checks family and parents, generates the role's data and
 * adds it to the role manager. Family, extra traits and death are applied only after that, as they
 * need a role that is registered. A role id of 0 means that none was made.
 */
#include "gameplay/events/nodes/game_event_create_npc_node.h"

#include "base/diagnostics/log.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

GAME_EVENT_NODE_CLASS(GameEventCreateNpcNode);

// Ports are found by these names, so the strings in GetValue and Create must match them exactly.
GameEventCreateNpcNode::GameEventCreateNpcNode() {
  AddInput<int>("familyId");
  AddInput<std::int64_t>("biologicalFather");
  AddInput<std::int64_t>("biologicalMother");
  AddInput<cfg::GenderType>("inputGender");
  AddOutput<std::int64_t>("roleId");
}

void GameEventCreateNpcNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  // Create compares this number with 0: "Static" uses the node's own gender field, and other
  // values read the inputGender port.
  fields.ReadEnum("genderSource", genderSource, {{"Static", 0}, {"Input", 1}});
  fields.ReadEnum("gender", gender, &cfg::ParseGenderType);
  fields.ReadEnum(
      "ageMode", ageMode,
      {{"AgeBand", GameEventCreateNpcAgeMode::AgeBand}, {"ExactYear", GameEventCreateNpcAgeMode::ExactYear}});
  fields.ReadEnum("ageType", ageType, &cfg::ParseAgeType);
  fields.Read("yearAge", yearAge);
  fields.ReadEnum("surnameMode", surnameMode,
                  {{"FollowFamily", GameEventCreateNpcSurnameMode::FollowFamily},
                   {"Random", GameEventCreateNpcSurnameMode::Random}});
  fields.Read("isNoble", isNoble);
  fields.Read("isDead", isDead);
  fields.Read("propertyTemplateId", propertyTemplateId);
  fields.Read("extraTraitIds", extraTraitIds);
}

// Reading this port has a side effect, although the method is const: it may add a role to the
// game. The memory is what makes repeated reads by one instance agree on the same person.
std::any GameEventCreateNpcNode::GetValue(const NodePort& port) const {
  if (port.name() != "roleId") return std::int64_t{0};
  const GameEventInstance* current = Instance();
  // Known by its serial: a later instance, of another game too, may be made where this one lay.
  const std::uint64_t serial = current != nullptr ? current->serial() : 0;
  // Evaluation outside an instance uses serial 0, which real instances never have. The separate
  // flag tells an empty memory from one kept for that 0.
  if (hasMemory_ && memoryInstance_ == serial) return static_cast<std::int64_t>(memoryRoleId_);
  // A failed creation is remembered too, so that the same instance does not try again.
  const RoleId made = Create();
  hasMemory_ = true;
  memoryInstance_ = serial;
  memoryRoleId_ = made;
  return static_cast<std::int64_t>(made);
}

// The checks that refuse a creation come before the generator runs, so a refusal leaves no
// half-made role behind.
RoleId GameEventCreateNpcNode::Create() const {
  RoleManager& roles = RoleManager::Instance();
  // An unconnected port counts as 0, which here means no family and is not an error. A nonzero id
  // that finds no family is.
  const FamilyId familyId = IsPortConnected("familyId") ? GetInputValue<int>("familyId") : 0;
  if (familyId != 0 && FamilyManager::Instance().GetFamily(familyId) == nullptr) {
    LogError("[CreateNpc] 家族不存在: {}", familyId);
    return 0;
  }
  const RoleId fatherId = IsPortConnected("biologicalFather") ? GetInputValue<std::int64_t>("biologicalFather") : 0;
  const RoleId motherId = IsPortConnected("biologicalMother") ? GetInputValue<std::int64_t>("biologicalMother") : 0;
  const RoleBasic* father = nullptr;
  const RoleBasic* mother = nullptr;
  if (fatherId != 0) {
    father = roles.GetRole(fatherId);
    if (father == nullptr) {
      LogError("[CreateNpc] 生父不存在: {}", fatherId);
      return 0;
    }
    if (!father->isMale()) {
      LogError("[CreateNpc] 生父须为男性: {}", father->fullName());
      return 0;
    }
  }
  if (motherId != 0) {
    mother = roles.GetRole(motherId);
    if (mother == nullptr) {
      LogError("[CreateNpc] 生母不存在: {}", motherId);
      return 0;
    }
    if (mother->isMale()) {
      LogError("[CreateNpc] 生母须为女性: {}", mother->fullName());
      return 0;
    }
  }
  if (fatherId != 0 && fatherId == motherId) {
    LogError("[CreateNpc] 生父与生母不能相同: {}", fatherId);
    return 0;
  }
  // True when exactly one parent is given. Creation goes on: the known id is still written to the
  // genealogy and that parent still takes part in the age clamp, but the generator is told of no
  // parents.
  if ((father == nullptr) != (mother == nullptr)) {
    LogWarning("[CreateNpc] 仅连接一侧生父母：可写 Biological*，但不触发双亲遗传（外观/特质仍按无父母）");
  }

  // A negative exact age becomes 0, so −3 gives a newborn. The other mode draws an age from the
  // band.
  int age = ageMode == GameEventCreateNpcAgeMode::ExactYear ? std::max(0, yearAge)
                                                            : AgeTypeUtils::ResolveRandomYearAge(ageType);
  // Applied to both modes, since a fixed age can conflict with the parents' ages just as a drawn
  // one can. Either parent may be null here.
  age = AgeTypeUtils::ClampYoungerThanParents(age, father, mother);

  RoleGenerateContext context;
  context.CustomFamilyId = familyId;
  context.SpecifiedGender = genderSource == 0 ? gender : GetInputValue<cfg::GenderType>("inputGender");
  context.CustomAge = age;
  context.AssignDirectionTraitsOnCreate = true;
  context.SpecifiedRolePropertyTemplateId = propertyTemplateId;
  context.BindCustomParentsAsNominal = false;
  context.IsNoble = isNoble;
  // Declared outside the block below because the context only holds pointers to them; they must
  // live until Generate has run.
  msg::RoleInfo fatherInfo;
  msg::RoleInfo motherInfo;
  if (father != nullptr && mother != nullptr) {
    fatherInfo = father->ToRoleInfo();
    motherInfo = mother->ToRoleInfo();
    context.CustomFather = &fatherInfo;
    context.CustomMother = &motherInfo;
    context.ParentMarriageForm = MarriageForm::TakeWife;
  }
  // Without a family there is no family surname to follow, so one is generated even in
  // FollowFamily mode.
  if (surnameMode == GameEventCreateNpcSurnameMode::Random || familyId == 0) {
    context.CustomSurname = ChineseNameGenerator::GenerateSurname();
  }

  msg::RoleInfo info = RoleCreateGenerator::Generate(context);
  // Done after generation, so that these ids replace whatever the generator recorded, and before
  // AddRole, which takes the data away by move. The given parents count as biological only; the
  // nominal ones are cleared to 0.
  msg::RoleGenealogy& genealogy = RoleInfoExtensions::EnsureGenealogy(info);
  genealogy.set_father_id(0);
  genealogy.set_mother_id(0);
  genealogy.set_biological_father_id(fatherId);
  genealogy.set_biological_mother_id(motherId);
  RoleBasic* person = roles.AddRole(std::move(info));
  if (person == nullptr) return 0;
  person->SetFamily(familyId);
  const RoleId id = person->id();
  for (const int traitId : extraTraitIds) {
    // Zero entries in the list are skipped. The role is addressed by id, so this works only once
    // AddRole has registered it.
    if (traitId != 0) RoleProtocol::ModifyTrait(id, 0, traitId);
  }
  if (isDead) {
    // Death comes last, when family and traits are already in place. The role is looked up again
    // by id instead of reusing the earlier pointer, and nothing is killed if it is not found. The
    // id is returned either way, so the output can name a dead person.
    if (RoleBasic* fresh = roles.GetRole(id)) roles.roleDeathComponent().KillRole(fresh, 0, true, true);
  }
  return id;
}

}  // namespace qelmara
