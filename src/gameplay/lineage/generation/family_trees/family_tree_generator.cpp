/*
 * Builds a clan from its head outward, breadth first, writing people, marriages and books straight
 * into the message records. Build makes the clan's book, the head, his wife and their children;
 * each later pass lets the newest generation marry and have children, who form the next one.
 * Members by blood share the clan's book, while each spouse gets a personal one. The tree stops
 * growing at the member cap, at the depth limit or when no generation follows.
 */
#include "gameplay/lineage/generation/family_trees/family_tree_generator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/ranges.h"
#include "core/random/rng_scope.h"
#include "gameplay/lineage/genealogy_archive_utils.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/generation/role_archive_utils.h"
#include "messages/family.h"
#include "messages/genealogy.h"

namespace qelmara {
namespace {

constexpr int kSpouseAgeDelta = 5;

int AgeOf(const msg::RoleInfo& role) { return role.vitals().year_age(); }

// Whoever marries a member joins the clan.
MarriageForm FormFor(const msg::RoleInfo& member) {
  return member.identity().is_male() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
}

// Grows one clan's tree, a generation at a time.
class TreeBuilder {
 public:
  TreeBuilder(msg::RoleModule& roles, msg::FamilyInfo& family, msg::GenealogyModule& books,
              const FamilyTreeGenProfile& profile, RngScope& rng)
      : roles_(roles), family_(family), books_(books), profile_(profile), rng_(rng) {}

  FamilyTreeGenerator::GenerateResult Build(int forcedBloodlineId) {
    msg::GenealogyInfo& book = GenealogyArchiveUtils::Create(books_, 0, family_.surname());
    // Must come before AddHead and AddChildren, which copy this id into each member by blood.
    family_.set_official_genealogy_id(book.id());

    msg::RoleInfo& head = AddHead();
    // Done before any child is made, so that the father's record handed to the children's
    // generation already carries the bloodline.
    RoleBloodlineUtils::ApplyBloodline(head, forcedBloodlineId);
    family_.set_leader_id(head.id());
    book.set_root_role_id(head.id());

    msg::RoleInfo& wife = AddSpouse(head, Draw(profile_.HeadMinAge, profile_.HeadMaxAge));
    AddChildren(head, wife, Draw(profile_.HeadChildMin, profile_.HeadChildMax));
    // The head's children exist before the loop, so the default MaxDepth of 8 allows seven more
    // rounds of marriages. Once a generation is empty the remaining rounds do nothing.
    for (int depth = 1; depth < profile_.MaxDepth; ++depth) {
      // The list is emptied before the walk because Expand appends the next generation to it;
      // walking the member itself would break when it grows.
      for (msg::RoleInfo* member : std::exchange(nextGeneration_, {})) {
        // Tested before a couple is made, and again in AddChildren before each child. With 29 of
        // 30 places taken, the spouse fills the last one and the couple stays childless. The head
        // and his wife are added without a test.
        if (!isFull()) Expand(*member);
      }
    }
    return {&head, memberCount_};
  }

 private:
  bool isFull() const { return memberCount_ >= profile_.MaxMembers; }
  // Takes the bounds in either order, so a profile with a minimum above its maximum still gives a
  // proper range.
  int Draw(int a, int b) { return rng_.Range(std::min(a, b), std::max(a, b)); }

  msg::RoleInfo& AddPerson(bool isMale, int age, RoleGenerateContext context) {
    context.SpecifiedGender = isMale ? cfg::GenderType::Male : cfg::GenderType::Female;
    context.CustomAge = age;
    context.AssignDirectionTraitsOnCreate = true;
    context.Random = &rng_;
    ++memberCount_;
    return RoleArchiveUtils::AddMember(roles_, family_, context);
  }

  msg::RoleInfo& AddHead() {
    msg::RoleInfo& head = AddPerson(true, Draw(profile_.HeadMinAge, profile_.HeadMaxAge),
                                    {.CustomSurname = family_.surname(), .IsNoble = true});
    head.mutable_identity()->set_genealogy_id(family_.official_genealogy_id());
    return head;
  }

  // The spouse is of the other sex and is not queued in nextGeneration_, so only members by blood
  // are expanded.
  msg::RoleInfo& AddSpouse(msg::RoleInfo& member, int age) {
    msg::RoleInfo& spouse = AddPerson(!member.identity().is_male(), age, {.IsNoble = true});
    const auto& book = GenealogyArchiveUtils::CreatePersonal(books_, spouse.id(), spouse.identity().surname());
    spouse.mutable_identity()->set_genealogy_id(book.id());
    // Each side gets a record of the other under the same form; only the spouse's is given the
    // clan's id.
    RoleArchiveUtils::AddSpouseRecord(member, spouse.id(), FormFor(member), profile_.InitialTurn, 0);
    RoleArchiveUtils::AddSpouseRecord(spouse, member.id(), FormFor(member), profile_.InitialTurn, family_.id());
    return spouse;
  }

  void AddChildren(msg::RoleInfo& member, msg::RoleInfo& spouse, int count) {
    // The younger parent decides: with the default gaps, parents of 50 and 45 have children of 10
    // to 27. If that parent is too young, the couple has none.
    const auto ages = profile_.TryGetChildAgeRange(std::min(AgeOf(member), AgeOf(spouse)));
    if (!ages) return;

    // A daughter of the clan is the mother here and her husband the father, yet the children still
    // take the clan's surname and book.
    msg::RoleInfo* father = member.identity().is_male() ? &member : &spouse;
    msg::RoleInfo* mother = member.identity().is_male() ? &spouse : &member;
    const MarriageForm form = FormFor(member);
    for (int made = 0; made < count && !isFull(); ++made) {
      const bool isMale = rng_.Next(0, 2) == 0;
      // Drawn anew for each child, so siblings are not made in order of age.
      const int age = Draw(ages->min, ages->max);
      msg::RoleInfo& child = AddPerson(isMale, age,
                                       {.CustomFather = father,
                                        .CustomMother = mother,
                                        .CustomSurname = family_.surname(),
                                        .ParentMarriageForm = form});
      child.mutable_identity()->set_genealogy_id(family_.official_genealogy_id());
      RoleArchiveUtils::LinkChild(child, father, mother, form);
      nextGeneration_.push_back(&child);
    }
  }

  // The lower bound wins. With the defaults, a member of 20 draws a spouse between 18 and 25, and
  // one of 68 between 63 and 70.
  int MarriageableAge(int age) const { return std::max(profile_.MinExpandAge, std::min(age, profile_.HeadMaxAge)); }

  // Each child comes here once, and so is still single.
  void Expand(msg::RoleInfo& member) {
    const int age = AgeOf(member);
    // Someone below MinExpandAge uses up no random number, but someone below only the parent gap
    // does; reordering the tests would shift every later draw.
    if (age < profile_.MinExpandAge || rng_.NextFloat01() >= profile_.PartnerChance ||
        age < profile_.MinParentChildAgeGap)
      return;

    msg::RoleInfo& spouse =
        AddSpouse(member, Draw(MarriageableAge(age - kSpouseAgeDelta), MarriageableAge(age + kSpouseAgeDelta)));
    AddChildren(member, spouse, Draw(profile_.ChildMin, profile_.ChildMax));
  }

  msg::RoleModule& roles_;
  msg::FamilyInfo& family_;
  msg::GenealogyModule& books_;
  const FamilyTreeGenProfile& profile_;
  RngScope& rng_;
  int memberCount_ = 0;
  // Points at records in the role list, so those records must stay where they are while AddMember
  // adds more.
  std::vector<msg::RoleInfo*> nextGeneration_;
};

}  // namespace

FamilyTreeGenerator::GenerateResult FamilyTreeGenerator::Generate(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                                                  msg::GenealogyModule& genealogyModule,
                                                                  const FamilyTreeGenProfile& profile, RngScope& rng,
                                                                  int forcedBloodlineId) {
  return TreeBuilder(roleModule, family, genealogyModule, profile, rng).Build(forcedBloodlineId);
}

}  // namespace qelmara
