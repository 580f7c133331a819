/*
 * Finds the word by which one person calls another. GetRelation looks both up and hands them to
 * Kinship, which fetches the parents of both and tries its rules in a fixed order until one gives
 * a word. Rules for children and siblings turn to the static helpers, which sort a parent's
 * children by birth and make the place a rank. Words are from the side of self, so swapping the
 * two ids can change the answer. Roles are only read, through the role manager.
 */
#include "gameplay/lineage/names/role_relation_utils.h"

#include <algorithm>
#include <limits>

#include "base/ranges.h"
#include "core/misc_utils.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kLast = std::numeric_limits<int>::max();

const RoleBasic* Find(RoleId id) { return RoleManager::Instance().GetRole(id); }

const RoleBasic* FatherOf(const RoleBasic* role) { return role != nullptr ? Find(role->fatherId()) : nullptr; }

const RoleBasic* SpouseOf(const RoleBasic& role) { return Find(role.curMarryId()); }

// parentId must be a real id: 0 would match whoever has no father or mother recorded.
bool IsChildOf(const RoleBasic* role, RoleId parentId) {
  return role != nullptr && (role->fatherId() == parentId || role->motherId() == parentId);
}

bool ShareFather(const RoleBasic* a, const RoleBasic* b) {
  // Without the test for 0, two people with no recorded father would pass as siblings. Only the
  // father counts, and a person shares one with himself, so closer ties must be tried before rules
  // that use this.
  return a != nullptr && b != nullptr && a->fatherId() != 0 && a->fatherId() == b->fatherId();
}

bool ShareKnownFather(const RoleBasic* a, const RoleBasic* b) { return ShareFather(a, b) && FatherOf(a) != nullptr; }

bool Keeps(const RoleBasic* master, const RoleBasic& partner) {
  return RoleRelationUtils::IsActivePartnerOf(master, partner.id(), msg::PartnerTier::PARTNER_TIER_SIDE);
}

// One past the end for somebody who is not among the children.
int RankAmong(const RoleList& children, const RoleBasic* child) {
  return static_cast<int>(std::ranges::find(children, child) - children.begin()) + 1;
}

// The elder brother is 兄 in compounds such as 堂兄, but 哥 after a rank, as in 大哥.
const char* SiblingWord(bool isMale, bool isOlder, const char* elderBrother = "兄") {
  if (isMale) return isOlder ? elderBrother : "弟";
  return isOlder ? "姐" : "妹";
}

// Works out what one person calls another. Each rule gives the empty text when it does not apply.
class Kinship {
 public:
  Kinship(const RoleBasic& self, const RoleBasic& other)
      : self_(self),
        other_(other),
        father_(FatherOf(&self)),
        mother_(Find(self.motherId())),
        othersFather_(FatherOf(&other)),
        othersMother_(Find(other.motherId())) {}

  // Several rules can fit one pair, so their order matters: a father whose own father is known
  // would pass AsUncle as 叔父 if AsParent did not come first.
  std::string Title() const {
    // The closest tie wins.
    static constexpr std::string (Kinship::*kRules[])()
        const = {&Kinship::AsPartner,     &Kinship::AsFellowPartner, &Kinship::AsParent,  &Kinship::AsChild,
                 &Kinship::AsGrandparent, &Kinship::AsGrandchild,    &Kinship::AsSibling, &Kinship::AsSpousesKin,
                 &Kinship::AsKinsSpouse,  &Kinship::AsSonsConcubine, &Kinship::AsUncle,   &Kinship::AsCousin,
                 &Kinship::AsNephew,      &Kinship::AsDistantKin};
    for (const auto rule : kRules) {
      if (std::string title = (this->*rule)(); !title.empty()) return title;
    }
    return {};
  }

 private:
  const char* BySex(const char* male, const char* female) const { return other_.isMale() ? male : female; }
  std::string Peer(std::string prefix) const {
    // Equal ages give the younger word on both sides, so two men of 20 each take the other for the
    // younger.
    return prefix + SiblingWord(other_.isMale(), other_.yearAge() > self_.yearAge());
  }

  std::string AsPartner() const {
    // A side partner's own record of the master counts as a marriage, so she calls him 丈夫; 夫君 and 主君 are for a
    // master whose record of her is the only one.
    if (self_.curMarryId() == other_.id()) return BySex("丈夫", "妻子");
    if (Keeps(&self_, other_)) return self_.isMale() ? "妾" : "小侍";
    if (Keeps(&other_, self_)) return BySex("夫君", "主君");
    return {};
  }

  std::string AsFellowPartner() const {
    const bool spouseKeepsOther = Keeps(SpouseOf(self_), other_);
    if (self_.isMale())
      return spouseKeepsOther && GenealogyRules::IsUxorilocalPartyInPrimaryMarriage(&self_) ? "侍儿" : "";
    // A side partner's spouse can be the master, so this word serves between fellow side partners
    // as well as from the wife.
    if (spouseKeepsOther) return "妾室";
    return !other_.isMale() && Keeps(SpouseOf(other_), self_) ? "主母" : "";
  }

  std::string AsParent() const {
    if (self_.fatherId() == other_.id()) return "父亲";
    if (self_.motherId() == other_.id()) return "母亲";
    if (Keeps(father_, other_)) return "庶母";
    if (Keeps(mother_, other_)) return "庶父";
    // The recorded mother has returned above, so 嫡母 is left for a father's wife who is not her.
    return father_ != nullptr && father_->curMarryId() == other_.id() ? "嫡母" : "";
  }

  std::string AsChild() const {
    return IsChildOf(&other_, self_.id()) ? RoleRelationUtils::GetChildTitle(&self_, &other_, other_.isMale()) : "";
  }

  std::string AsGrandparent() const {
    if (IsChildOf(father_, other_.id())) return father_->fatherId() == other_.id() ? "祖父" : "祖母";
    if (IsChildOf(mother_, other_.id())) return mother_->fatherId() == other_.id() ? "外祖父" : "外祖母";
    return {};
  }

  std::string AsGrandchild() const {
    const RoleBasic* link = RoleRelationUtils::GetIntermediateParent(self_.id(), othersFather_, othersMother_);
    if (link == nullptr) return {};
    const bool bothHaveBooks = self_.genealogyId() != 0 && other_.genealogyId() != 0;
    // When both belong to a book, sharing it decides; otherwise the sex of the parent between them
    // does. A daughter's son written in self's book is thus 孙儿, not 外孙儿.
    const bool isInner = bothHaveBooks ? self_.genealogyId() == other_.genealogyId() : link->isMale();
    return isInner ? BySex("孙儿", "孙女") : BySex("外孙儿", "外孙女");
  }

  std::string AsSibling() const {
    if (self_.bornFromId() == 0 || self_.bornFromId() != other_.bornFromId()) return {};
    return RoleRelationUtils::GetSiblingTitle(Find(self_.bornFromId()), &self_, &other_, other_.isMale());
  }

  std::string AsSpousesKin() const {
    const RoleBasic* spouse = SpouseOf(self_);
    if (spouse == nullptr) return {};
    if (spouse->fatherId() == other_.id()) return self_.isMale() ? "岳父" : "公公";
    if (spouse->motherId() == other_.id()) return self_.isMale() ? "岳母" : "婆婆";
    if (!ShareFather(spouse, &other_)) return {};

    const bool isYounger = spouse->yearAge() >= other_.yearAge();
    if (self_.isMale()) return isYounger ? BySex("小舅子", "小姨子") : BySex("大舅哥", "大姨子");
    return isYounger ? BySex("小叔子", "小姑子") : BySex("大伯子", "大姑子");
  }

  std::string AsKinsSpouse() const {
    const RoleBasic* kin = SpouseOf(other_);
    // A son's side partner has him as her spouse too; she is 儿妾, not 儿媳.
    const bool isSonsConcubine = IsChildOf(kin, self_.id()) && kin->isMale() && Keeps(kin, other_);
    // The empty text passes her on to AsSonsConcubine, the next rule.
    if (isSonsConcubine) return {};
    if (!ShareFather(&self_, kin)) return IsChildOf(kin, self_.id()) ? BySex("女婿", "儿媳") : "";

    // The blood relative's age decides, not that of the spouse being named; equal ages give the
    // younger word.
    const bool isElder = self_.yearAge() < kin->yearAge();
    if (kin->isMale()) return isElder ? "嫂子" : "弟媳";
    return isElder ? "姐夫" : "妹夫";
  }

  std::string AsSonsConcubine() const {
    for (const RoleId id : self_.sonIdList()) {
      const RoleBasic* child = Find(id);
      // Keeps is false for a child who is not found, so it has to stand before isMale. The list
      // holds daughters too, hence the test of sex.
      if (Keeps(child, other_) && child->isMale()) return "儿妾";
    }
    return {};
  }

  std::string AsUncle() const {
    // Only the father's brothers are split by age: one older than him is 伯父, one of his age or
    // younger 叔父.
    if (ShareKnownFather(father_, &other_))
      return BySex(father_->yearAge() < other_.yearAge() ? "伯父" : "叔父", "姑母");
    return ShareKnownFather(mother_, &other_) ? BySex("舅舅", "姨母") : "";
  }

  std::string AsCousin() const {
    if (ShareKnownFather(father_, othersFather_)) return Peer(othersFather_->isMale() ? "堂" : "表");
    return ShareKnownFather(mother_, othersFather_) ? Peer("表") : "";
  }

  std::string AsNephew() const {
    for (const RoleBasic* parent : {othersFather_, othersMother_}) {
      if (ShareFather(&self_, parent)) return parent->isMale() ? BySex("侄儿", "侄女") : BySex("外甥", "外甥女");
    }
    // This is the other's grandfather. When he and self's father share a father, the other is the
    // child of a cousin.
    const RoleBasic* uncle = FatherOf(othersFather_);
    if (!ShareKnownFather(father_, uncle)) return {};
    return uncle->isMale() ? BySex("堂侄", "堂侄女") : BySex("表侄", "表侄女");
  }

  std::string AsDistantKin() const {
    if (self_.IsJinLan(other_.id())) return Peer("义");
    return self_.genealogyId() != 0 && self_.genealogyId() == other_.genealogyId() ? "亲戚" : "";
  }

  const RoleBasic& self_;
  const RoleBasic& other_;
  const RoleBasic* father_;
  const RoleBasic* mother_;
  const RoleBasic* othersFather_;
  const RoleBasic* othersMother_;
};

}  // namespace

std::string RoleRelationUtils::GetRelation(RoleId idA, RoleId idB) {
  const RoleBasic* self = Find(idA);
  const RoleBasic* other = Find(idB);
  // Tested before the two are compared, so two unknown ids are not taken for 自己.
  if (self == nullptr || other == nullptr) return {};
  return self == other ? "自己" : Kinship(*self, *other).Title();
}

int RoleRelationUtils::CompareBirthOrder(const RoleBasic* a, const RoleBasic* b, const RoleBasic* parent) {
  if (a == b) return 0;
  if (a == nullptr || b == nullptr) return a == nullptr ? 1 : -1;
  const auto key = [parent](const RoleBasic* role) {
    // Birth turn decides, then the place in the parent's list, then the lower id. Without a parent
    // the places are equal and the id settles a tie.
    return std::tuple(GetBirthTurn(role), parent != nullptr ? IndexInSonList(*parent, role->id()) : kLast, role->id());
  };
  return key(a) < key(b) ? -1 : 1;
}

RoleList RoleRelationUtils::GetSortedChildren(const RoleBasic* parent) {
  RoleList children;
  if (parent == nullptr) return children;
  for (const RoleId id : parent->sonIdList()) {
    // Ids that cannot be found are skipped, so ranks close up over them.
    if (RoleBasic* child = RoleManager::Instance().GetRole(id)) children.push_back(child);
  }
  std::ranges::stable_sort(children, [parent](auto* a, auto* b) { return CompareBirthOrder(a, b, parent) < 0; });
  return children;
}

// Counts back by age from the present, or from the turn of death, since age is taken to stop
// there. One who died on turn 50 aged 30 was born on 20; at turn 60 he still ranks before a living
// person of 35, born on 25, while counting from 60 would put his birth on 30. A death turn of 0 is
// taken as not recorded.
int RoleRelationUtils::GetBirthTurn(const RoleBasic* role) {
  if (role == nullptr) return kLast;
  const bool hasDeathTurn = role->isDead() && role->deathTurnIndex() > 0;
  return (hasDeathTurn ? role->deathTurnIndex() : CurrentTurn()) - role->yearAge();
}

int RoleRelationUtils::IndexInSonList(const RoleBasic& parent, RoleId childId) {
  const auto ids = parent.sonIdList();
  const auto found = std::ranges::find(ids, childId);
  return found == ids.end() ? kLast : static_cast<int>(found - ids.begin());
}

std::string RoleRelationUtils::GetChildTitle(const RoleBasic* parent, const RoleBasic* child, bool isMale) {
  const RoleList children = GetSortedChildren(parent);
  if (children.empty()) return isMale ? "儿子" : "女儿";
  // A child missing from the list ranks one past its end: third where two are found.
  return GetChildTitleByRank(RankAmong(children, child), isMale);
}

std::string RoleRelationUtils::GetSiblingTitle(const RoleBasic* bornFrom, const RoleBasic* self,
                                               const RoleBasic* sibling, bool isMale) {
  const bool isOlder = CompareBirthOrder(sibling, self, bornFrom) < 0;
  if (bornFrom == nullptr) return SiblingWord(isMale, isOlder);
  // The rank is the place among all found children, sons and daughters together, not among the
  // elder or younger ones alone: the eldest calls a girl born next by rank 2 and 妹.
  return GetSiblingTitleByRank(RankAmong(GetSortedChildren(bornFrom), sibling), isMale, isOlder);
}

std::string RoleRelationUtils::GetChildTitleByRank(int rank, bool isMale) {
  const std::string prefix = rank == 1 ? "长" : rank == 2 ? "次" : MiscUtils::NumberToChinese(rank);
  return prefix + (isMale ? "子" : "女");
}

std::string RoleRelationUtils::GetSiblingTitleByRank(int rank, bool isMale, bool isOlder) {
  // Here only 1 has its own word, so a second brother takes the number where a second son takes 次.
  return (rank == 1 ? "大" : MiscUtils::NumberToChinese(rank)) + SiblingWord(isMale, isOlder, "哥");
}

bool RoleRelationUtils::IsActivePartnerOf(const RoleBasic* role, RoleId targetId, msg::PartnerTier tier) {
  // An end turn of 0 marks a tie that still holds, so a past partner does not count.
  return role != nullptr && std::ranges::any_of(role->partnerList(), [=](const msg::PartnerRecord& record) {
           return record.partner_id() == targetId && record.partner_tier() == tier && record.end_turn() == 0;
         });
}

const RoleBasic* RoleRelationUtils::GetIntermediateParent(RoleId grandparentId, const RoleBasic* father,
                                                          const RoleBasic* mother) {
  if (IsChildOf(father, grandparentId)) return father;
  return IsChildOf(mother, grandparentId) ? mother : nullptr;
}

}  // namespace qelmara
