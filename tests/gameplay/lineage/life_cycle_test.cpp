/*
 * Takes people through the yearly steps of their lives, from conception and birth through
 * ceremonies, injury, poison and friendship to death, and checks the state, news and chronicle
 * lines that remain. The fixture loads the real tables, starts the random generator from a fixed
 * number and makes the player's clan. A test then adds people, replaces table rows where it needs
 * a certain outcome, and either passes whole years or runs one component by itself. The role and
 * news managers are singletons, so a test that repeats a scenario empties the lists or removes the
 * people of the round before. Where chance decides, a test repeats the step and checks bounds, or
 * sets up its rows so that one outcome is left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_birth_category.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_npc_social_ferment.h"
#include "config/tables/tb_npc_social_seed.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/social/npc_annual_social_pass.h"
#include "gameplay/lineage/social/seed_candidate_pool_cache.h"
#include "gameplay/lineage/social/seed_rough_pool_view.h"
#include "gameplay/lineage/yearly/birth/role_birth_component.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/npc_annual_attr_pass.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/lineage/yearly/role_health_component.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"
#include "messages/family.h"
#include "messages/save/main.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using OneClick = JoyfulNewsOneClickProtocol;
using Type = cfg::RoleChronicleType;

// Holds references to the singleton managers and a pointer to the player's clan, which is null
// until SetUp has run.
class LifeCycleTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadRealTables();
    GameRng::InitNew(7);
    GameTurnManager::Instance().SetTurn(1);
    clan = &MakePlayerClan();
    // The first test passes at most 20 + 1 + 1 + 14 + 15 = 51 years, so a lifespan of 500 keeps
    // old age from taking the leader and putting him among the deaths a test counts.
    LeaderOf(*clan).SetLifespan(500);
  }

  // The family and book in the given spec are overwritten, so a caller sets the other fields only.
  // Someone from outside the clan has to come from AddPerson or AddClanMember.
  RoleBasic& Member(PersonSpec spec = {}) {
    spec.family = clan->familyId();
    spec.genealogy = clan->officialGenealogyId();
    return AddPerson(spec);
  }

  // The turn moves on before the managers start it, so each year's work already sees the new date.
  // No other manager's turn is started here.
  void PassYears(int years = 1) {
    for (int year = 0; year < years; ++year) {
      GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
      roles.GameTurnStart();
    }
  }

  // The year's deliveries, for this mother alone.
  static void GiveBirth(RoleBasic& mother) { RoleBirthComponent().GameTurnStart({&mother}); }

  // `meanwhile` runs during the pregnancy.
  RoleBasic& Deliver(RoleBasic& mother, const RoleBasic& father, ConceptionBond bond,
                     const std::function<void()>& meanwhile = {}) {
    // The order matters: what happens in between finds the mother already pregnant and the child
    // not yet born. The child returned is the last in the mother's list, so of twins it is the
    // second, and if nothing is born it is an earlier child. A mother without any child afterwards
    // must not be passed.
    RoleConceptionComponent::ApplyConception(mother, father.id(), bond);
    if (meanwhile) meanwhile();
    GiveBirth(mother);
    return *roles.GetRole(mother.sonIdList().back());
  }

  // Founds a branch of one person.
  RoleBasic& Branch(int factionId, msg::FamilyFactionKind kind, int loyalty) {
    // The entry is written straight into the clan's estate, and the member joins by carrying the
    // same id. Each call adds another entry, so a test gives every branch an id of its own.
    auto& entry = *clan->Estate()->Assets().add_factions();
    entry.set_faction_id(factionId);
    entry.set_kind(kind);
    entry.set_loyalty(loyalty);
    RoleBasic& member = Member();
    member.SetFactionId(factionId);
    return member;
  }

  bool HasFlag(const RoleBasic& role, int flagId) { return roles.roleFlagComponent().HasActiveFlag(&role, flagId); }
  // Goes through the death component instead of setting the role dead, because the death list, the
  // mourning flags and the member event that the tests look for come from there.
  void Kill(RoleBasic& role) { roles.roleDeathComponent().KillRole(&role, 角色编年史_离世_伤病, true, true); }

  RoleManager& roles = RoleManager::Instance();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  Family* clan = nullptr;
};

TEST_F(LifeCycleTest, AChildIsConceivedRaisedAndBuriedAndItsChronicleTellsIt) {
  RoleBasic& mother = Member({.male = false});
  Wed(Member(), mother);
  CrownGiftManager::Instance().UnlockCappingCeremony(1);
  // Conception is left to chance, so years pass until one is reported, twenty at most. If none
  // came, the blessing below would find nothing and stop the test.
  for (int year = 0; year < 20 && !news.NeedShowJoyfulConceptionRedDot(); ++year) PassYears();
  ASSERT_TRUE(OneClick::TryBlessAll(false));

  // The birth comes with the year after the conception.
  PassYears();
  ASSERT_FALSE(news.birthDataList().empty());
  RoleBasic& child = *roles.GetRole(news.birthDataList().front().son_id());
  EXPECT_EQ(child.surname(), "李");
  EXPECT_TRUE(clan->IsCurrentAliveMember(child.id()));
  // From here the years add up to the milestones below: one year to the pick at 1, fourteen more
  // to the crowning at 15, and fifteen more to the age of 30, where this lifespan ends. Each
  // ceremony is held in the year it falls due, before time moves on.
  child.SetLifespan(30);
  EXPECT_TRUE(OneClick::TryDaSanAll());
  PassYears();
  EXPECT_TRUE(OneClick::TryFortunePickAll());
  PassYears(14);
  EXPECT_TRUE(OneClick::TryCrownGiftAll());
  PassYears(15);
  EXPECT_TRUE(Contains(news.deathList(), child.id()));

  std::vector<std::pair<int, Type>> milestones;
  for (const RoleChronicleData& line : child.chronicleDatas()) {
    // Relies on the order of the enum: the four milestones, death among them, come no later than
    // 赐冠, and the types after it are left out of the comparison.
    if (line.chronicleType() <= Type::赐冠) milestones.emplace_back(line.Entry().recorded_age(), line.chronicleType());
  }
  EXPECT_EQ(milestones, (decltype(milestones){{0, Type::出生}, {1, Type::抓周}, {15, Type::赐冠}, {30, Type::离世}}));
  for (const RoleBasic* role : roles.GetRoleList()) {
    for (const RoleChronicleData& line : role->chronicleDatas()) {
      // A brace in the finished text would be a placeholder that was never filled in. The lines of
      // everyone in the registry are read, not just the child's.
      EXPECT_TRUE(ContainsText(line.desc(), "岁：") && !ContainsText(line.desc(), "{")) << line.desc();
    }
  }
}

TEST_F(LifeCycleTest, TheBondDecidesAChildsFatherAndStanding) {
  RoleBasic &husband = Member(), &lover = AddPerson({.surname = "王"});
  RoleBasic &wife = Member({.male = false}), &concubine = Member({.male = false}), &maiden = Member({.male = false});
  Wed(husband, wife);
  TakeConcubine(husband, concubine);

  // The husband becomes the father in law and the lover only by blood, so the child does not
  // appear in the lover's own list.
  const RoleBasic& cuckoo = Deliver(wife, lover, ConceptionBond::SecretLover);
  EXPECT_EQ(cuckoo.fatherId(), husband.id());
  EXPECT_EQ(cuckoo.biologicalFatherId(), lover.id());
  EXPECT_TRUE(lover.sonIdList().empty());

  const RoleBasic& cadet = Deliver(concubine, husband, ConceptionBond::Side);
  EXPECT_TRUE(cadet.HasTrait(特质_庶出之身));
  EXPECT_EQ(cadet.genealogyLegitimacy(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_CADET);

  // Without a husband to stand in, the child is marked 私生子 and bears 李, not the lover's 王.
  const RoleBasic& fatherless = Deliver(maiden, lover, ConceptionBond::SecretLover);
  EXPECT_TRUE(fatherless.HasTrait(特质_私生子));
  EXPECT_EQ(fatherless.surname(), "李");
}

// A widow's child is still her husband's: his name, his book and his clan, whichever form their marriage took.
TEST_F(LifeCycleTest, AChildBornAfterItsFathersDeathFollowsTheirMarriage) {
  for (const MarriageForm form : {MarriageForm::TakeWife, MarriageForm::Uxorilocal}) {
    const bool husbandStays = form == MarriageForm::TakeWife;
    // The partner who stays belongs to the clan and the one who joins brings the surname 孔. Under
    // TakeWife the husband stays, under Uxorilocal the wife does, so a child named 孔 would have
    // followed the wrong side.
    RoleBasic& stays = Member({.male = husbandStays});
    RoleBasic& joins = AddPerson({.male = !husbandStays, .surname = "孔"});
    RoleBasic& husband = husbandStays ? stays : joins;
    RoleBasic& wife = husbandStays ? joins : stays;
    Wed(husband, wife, form);
    RoleConceptionComponent::ApplyConception(wife, husband.id(), ConceptionBond::Primary);
    // He dies after the conception and before the birth, so the form of the marriage has to be
    // found although one of the couple is dead by then.
    Kill(husband);
    GiveBirth(wife);

    const RoleBasic& child = *roles.GetRole(wife.sonIdList().back());
    EXPECT_EQ(child.surname(), stays.surname()) << static_cast<int>(form);
    EXPECT_EQ(child.genealogyId(), clan->officialGenealogyId()) << static_cast<int>(form);
    EXPECT_EQ(child.familyId(), clan->familyId()) << static_cast<int>(form);
  }

  RoleBasic &master = Member(), &concubine = AddPerson({.male = false, .surname = "孔"});
  TakeConcubine(master, concubine);
  // The master dies during the pregnancy. The child must still be a cadet of his house and not
  // 私生子, so its standing cannot hang on his being alive at the birth.
  const RoleBasic& child = Deliver(concubine, master, ConceptionBond::Side, [&] { Kill(master); });
  EXPECT_EQ(child.surname(), master.surname());
  EXPECT_EQ(child.genealogyId(), clan->officialGenealogyId());
  EXPECT_EQ(child.genealogyLegitimacy(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_CADET);
  EXPECT_TRUE(child.HasTrait(特质_庶出之身) && !child.HasTrait(特质_私生子));
}

TEST_F(LifeCycleTest, BlessedTwinsBothGetABloodlineAndAnEmptyTableEndsThePregnancy) {
  RoleBasic &father = Member(), &mother = Member({.male = false});
  Wed(father, mother);
  // With a single category left, the draw can give nothing but a boy and a girl.
  SetRows<cfg::TbBirthCategory>({{.Id = 1, .GenderList = {cfg::GenderType::Male, cfg::GenderType::Female}}});
  RoleConceptionComponent::ApplyConception(mother, father.id(), ConceptionBond::Primary);
  // Set between conception and birth, since the delivery uses it up. One pending reward has to
  // serve both twins, with one bloodline each.
  mother.SetBloodlineRewardPending(true);
  GiveBirth(mother);
  // The list holds daughters as well as sons, so the boy and the girl make two.
  ASSERT_EQ(father.sonIdList().size(), 2u);
  for (const RoleId id : father.sonIdList()) EXPECT_EQ(roles.GetRole(id)->bloodline().bloodline_id_list_size(), 1);

  SetRows<cfg::TbBirthCategory>({});
  // Nothing can be drawn from the empty table, so the list stays at two, and what Deliver returns
  // is an earlier twin, which is ignored. The pregnancy must end all the same, or the mother would
  // keep the trait with no child to come.
  Deliver(mother, father, ConceptionBond::Primary);
  EXPECT_EQ(mother.sonIdList().size(), 2u);
  EXPECT_FALSE(mother.HasTrait(特质_生怀六甲));
}

// Every clan conceives and gives birth alike, but only the player's own household is news.
TEST_F(LifeCycleTest, OnlyTheFamilysOwnConceptionsAndBirthsAreNews) {
  // One category with one boy makes each delivery exactly one child, which the size check in the
  // loop relies on.
  SetRows<cfg::TbBirthCategory>({{.Id = 1, .Weight = 1, .GenderList = {cfg::GenderType::Male}}});
  Family& rival = MakeRivalClan();
  RoleBasic& servant = Branch(101, msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT, 50);
  RoleBasic& servantWife = Member({.male = false});
  // Both of the couple are put in the servants' branch, so neither side ties the birth to the main
  // house.
  servantWife.SetFactionId(101);
  RoleBasic& kinsman = Member();
  RoleBasic& kinsWife = Member({.male = false});
  RoleBasic& outsider = AddClanMember(rival);
  RoleBasic& outsiderWife = AddClanMember(rival, {.isMale = false});
  struct Case {
    RoleBasic& husband;
    RoleBasic& wife;
    bool isNews;
  };
  for (const Case& c :
       {Case{servant, servantWife, false}, Case{kinsman, kinsWife, true}, Case{outsider, outsiderWife, false}}) {
    Wed(c.husband, c.wife);
    // Both lists outlive a case. Emptying them makes the counts below belong to this couple alone.
    RoleConceptionComponent::conceptionList().clear();
    news.birthDataList().clear();

    RoleConceptionComponent::ApplyConception(c.wife, c.husband.id(), ConceptionBond::Primary);
    EXPECT_EQ(Contains(RoleConceptionComponent::conceptionList(), c.wife.id()), c.isNews) << c.wife.id();
    GiveBirth(c.wife);
    ASSERT_EQ(c.wife.sonIdList().size(), 1u);
    const RoleBasic& child = *roles.GetRole(c.wife.sonIdList().front());
    // The family and the chronicle line are expected in all three cases, so a birth that is no
    // news is still a full birth.
    EXPECT_EQ(child.familyId(), c.husband.familyId());
    EXPECT_TRUE(HasChronicleLine(child, Type::出生));
    EXPECT_EQ(news.birthDataList().size(), c.isNews ? 1u : 0u) << c.wife.id();
  }
}

TEST_F(LifeCycleTest, AClanBearsFewerChildrenAsItFillsItsHousehold) {
  // The row is copied and put back with new caps, so the other columns of the level keep their
  // real values.
  cfg::FamilyLevel level = *Table<cfg::TbFamilyLevel>().GetOrDefault(1);
  level.NpcHouseholdCap = 8;
  level.PlayerHouseholdCap = 16;
  AddRows<cfg::TbFamilyLevel>({level});
  struct Case {
    const char* name;
    bool rival;
    // The leader and the couple add three. One member therefore makes 4 of the rival's 8, four
    // make 7 and five make 8. In the player's clan, with room for 16, five make 8, seven make 10
    // and thirteen make 16.
    int members;  // Besides the leader and the couple.
    int branch;   // The members' branch of the player's clan, or 0 for the main house.
    int leastBirths;
    int mostBirths;
  };
  // Eight young couples try for twelve years each; a childless couple under thirty conceives about one year in two.
  for (const Case& c :
       {Case{"half full", true, 1, 0, 20, 96}, Case{"nearly full", true, 4, 0, 1, 25}, Case{"full", true, 5, 0, 0, 0},
        Case{"the player's, as full as a full rival", false, 5, 0, 20, 96},
        // Past three fifths the main house keeps about two fifths of the rate, and loses it evenly until full.
        Case{"the player's, five eighths full", false, 7, 0, 5, 30}, Case{"the player's, full", false, 13, 0, 0, 0},
        Case{"the player's, its branch full and its main house not", false, 13, 102, 20, 96}}) {
    Family& family = c.rival ? MakeRivalClan() : *clan;
    // The branch has to exist before members can be put in it, but its founder would be one person
    // too many. His death leaves exactly the case's members there.
    if (c.branch != 0) Kill(Branch(c.branch, msg::FamilyFactionKind::FAMILY_FACTION_KIND_OUTER, 80));
    // Those of the last case stand in branch 102, so the main house holds just the leader and the
    // couple, and the couple conceives as freely as in a half full house.
    for (int i = 0; i < c.members; ++i) AddClanMember(family, {.age = 60}).SetFactionId(c.branch);
    RoleBasic& husband = AddClanMember(family);
    RoleBasic& wife = AddClanMember(family, {.age = 18, .isMale = false});
    Wed(husband, wife);
    int births = 0;
    // One couple stands in for the eight: 8 * 12 = 96 attempts, each with the wife set back to 18
    // and not pregnant, so that the attempts are alike.
    for (int attempt = 0; attempt < 8 * 12; ++attempt) {
      wife.SetAge(18);
      RoleConceptionComponent().GameTurnStart(roles.CollectAllAliveRoles());
      if (!wife.HasTrait(特质_生怀六甲)) continue;
      ++births;
      // Ends the pregnancy without a delivery. A child born here would join the household and
      // change how full it is for the attempts that follow.
      wife.RemoveTrait(特质_生怀六甲);
    }
    EXPECT_GE(births, c.leastBirths) << c.name;
    EXPECT_LE(births, c.mostBirths) << c.name;
    // The player's clan is the same one in each of its cases, so the people of this case must go
    // before the next one counts its own. The leader stays, as he is part of every count.
    for (RoleBasic* member : roles.CollectAllAliveRoles()) {
      if (member->familyId() == family.familyId() && member != &LeaderOf(family)) Kill(*member);
    }
  }
}

TEST_F(LifeCycleTest, AMotherOfManyMenFeelsHerHouseholdFillToo) {
  cfg::FamilyLevel level = *Table<cfg::TbFamilyLevel>().GetOrDefault(1);
  level.NpcHouseholdCap = 8;
  AddRows<cfg::TbFamilyLevel>({level});
  Family& rival = MakeRivalClan();
  // With the leader and the couple the three make six of eight places. The lovers below are added
  // without a family and take up none.
  for (int i = 0; i < 3; ++i) AddClanMember(rival, {.age = 60});
  RoleBasic& husband = AddClanMember(rival);
  RoleBasic& wife = AddClanMember(rival, {.age = 18, .isMale = false});
  Wed(husband, wife);
  // Enough lovers that her weight is far above a hundred, in a household three quarters full: half the full chance.
  for (int i = 0; i < 12; ++i) wife.AddSecretLover(AddPerson().id());
  int births = 0;
  for (int attempt = 0; attempt < 96; ++attempt) {
    wife.SetAge(18);
    RoleConceptionComponent().GameTurnStart(roles.CollectAllAliveRoles());
    if (!wife.HasTrait(特质_生怀六甲)) continue;
    ++births;
    wife.RemoveTrait(特质_生怀六甲);
  }
  // The bounds lie on both sides of 48, half of the 96 attempts. A weight far above a hundred that
  // was cut to the full chance only after the household had lowered it would come out above the
  // upper bound.
  EXPECT_GE(births, 25);
  EXPECT_LE(births, 70);
}

TEST_F(LifeCycleTest, TheBarrenTheHealthyAndTheUnpoisonedDrawNothing) {
  Wed(Member(), Member({.male = false, .age = 45}));
  // Taken after the couple is made and wed, so a difference can only come from the three steps
  // below. Comparing the generator's state catches a draw even when its result changes nothing.
  const auto before = GameRng::Capture().state;
  RoleConceptionComponent().GameTurnStart(roles.CollectAllAliveRoles());
  RoleHealthComponent().GameTurnStart(roles.CollectAllAliveRoles());
  roles.roleDeathComponent().SettlePoisonDeaths(roles.CollectAllAliveRoles());
  EXPECT_EQ(GameRng::Capture().state, before);
}

TEST_F(LifeCycleTest, OnlyTheFirstHealedInjuryIsNews) {
  RoleBasic& patient = Member();
  // The second injury is healed like the first, but it must add neither another scar nor another
  // brief. The exact trait list also shows that the wound itself is gone.
  for (int injury = 0; injury < 2; ++injury) {
    patient.AddTrait(特质_身受重伤);
    RoleHealthComponent::CureSeriousInjury(&patient);
  }
  EXPECT_EQ(ToVector(patient.traitIdList()), std::vector{特质_身有疤痕});
  EXPECT_EQ(news.briefEntryList().size(), 1);
}

TEST_F(LifeCycleTest, OneAntidoteSavesOneOfTheFamilyAndNoOutsider) {
  RoleBasic &outsider = AddPerson(), &first = Member(), &second = Member();
  // The outsider is added and poisoned first, so he would take the only antidote if it went to
  // whoever came first without regard to family.
  for (const RoleBasic* role : {&outsider, &first, &second}) RoleProtocol::ApplyRoleFlag(role->id(), 角色Flag_高级中毒);
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::方药);
  ItemManager::Instance().AddItem(item_解毒丹_ID, 1);

  roles.roleDeathComponent().SettlePoisonDeaths(roles.CollectAllAliveRoles());
  EXPECT_TRUE(outsider.isDead());
  EXPECT_FALSE(first.isDead() || HasFlag(first, 角色Flag_高级中毒));
  // The outsider died as well but is not listed, since the list keeps the family's dead.
  EXPECT_EQ(news.deathList(), std::vector{second.id()});
}

TEST_F(LifeCycleTest, AMasterIsMournedButDoesNotMournAndBracketedDeathsPublishOnce) {
  RoleBasic &master = Member(), &wife = Member({.male = false});
  RoleBasic &first = Member({.male = false}), &second = Member({.male = false});
  Wed(master, wife);
  TakeConcubine(master, first);
  TakeConcubine(master, second);
  int events = 0;
  const auto token = Subscribe<FamilyMemberChangedEvent>([&](const auto&) { ++events; });

  // While the bracket is open, deaths are settled but the event is held back. Passing true at the
  // end publishes it, once for both deaths.
  roles.roleDeathComponent().BeginSuppressFamilyMemberEvent();
  Kill(first);
  // A concubine's death leaves no mourning flag on the master, whereas his own death marks the
  // wife and the concubine who outlives him.
  EXPECT_FALSE(HasFlag(master, 角色Flag_配偶近丧));
  Kill(master);
  // Killing a dead man again must do nothing: he stands in the death list once.
  Kill(master);
  roles.roleDeathComponent().EndSuppressFamilyMemberEvent(true);

  EXPECT_TRUE(HasFlag(wife, 角色Flag_配偶近丧) && HasFlag(second, 角色Flag_配偶近丧));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(news.deathList(), (std::vector{first.id(), master.id()}));
}

// The rebuild finds the clan's dead without a funeral in the order they were registered in, whatever the order they
// died or joined in, and the same after a load.
TEST_F(LifeCycleTest, TheUnburiedAreRebuiltInRegistryOrderBeforeAndAfterALoad) {
  // She is registered first but joins the clan and dies last, so the order of registry and the
  // order of death give different lists.
  RoleBasic& bride = AddPerson({.male = false});
  RoleBasic& elder = Member();
  RoleBasic& buried = Member();
  RoleBasic& outsider = AddPerson();
  for (RoleBasic* role : {&elder, &buried, &outsider}) Kill(*role);
  bride.SetFamily(clan->familyId());
  Kill(bride);
  buried.SetFuneralLevel(葬入族祠);
  // Deaths are listed as they happen, so she comes last here. The buried man is still in the list,
  // because his funeral level was set without a rebuild.
  EXPECT_EQ(news.deathList(), (std::vector{elder.id(), buried.id(), bride.id()}));

  const std::vector<RoleId> awaiting = {bride.id(), elder.id()};
  // The empty list of the living does not matter to the rebuild, which looks through the registry.
  // It drops the buried man, leaves out the outsider and moves the bride to the front.
  roles.roleDeathComponent().GameTurnStart({});
  EXPECT_EQ(news.deathList(), awaiting);

  // The load makes everyone anew, and leaves the dead that nothing reads in their packed blocks.
  msg::GameMainData saved;
  roles.Save(saved);
  roles.Load(saved);
  // Emptied so that what is found next can only come from the rebuild after the load, not from
  // before it.
  news.deathList().clear();
  roles.roleDeathComponent().GameTurnStart({});
  EXPECT_EQ(news.deathList(), awaiting);
  // Looked up by id, because the references taken before the load no longer stand for the people
  // in the registry.
  roles.GetRole(awaiting[0])->SetFuneralLevel(葬入族祠);
  roles.roleDeathComponent().GameTurnStart({});
  EXPECT_EQ(news.deathList(), std::vector{awaiting[1]});
}

TEST_F(LifeCycleTest, ServantsWhoDieAreCountedButGetNoFuneral) {
  for (const int branch : {101, 102}) Kill(Branch(branch, msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT, 50));
  // The year's start counts the unburied again.
  roles.roleDeathComponent().GameTurnStart({});
  EXPECT_TRUE(news.deathList().empty());
  ASSERT_EQ(news.briefEntryList().size(), 1);
  // Two deaths in two different branches share one brief, which carries their number packed in its
  // extra name.
  EXPECT_EQ(JoyfulBriefUtils::SplitCountPayload(news.briefEntryList()[0].extra_name()).count, 2);
}

TEST_F(LifeCycleTest, OnlyBranchesOfLowLoyaltyAreWarnedOf) {
  // The branch id is 100 plus the loyalty, so the ids warned of show the loyalties: 1 and 20 are
  // warned of, while 0 and 21 lie just outside on either side.
  for (const int loyalty : {0, 1, 20, 21})
    Branch(100 + loyalty, msg::FamilyFactionKind::FAMILY_FACTION_KIND_OUTER, loyalty);
  news.CollectOuterLoyaltyLowBriefs();
  std::vector<int> warned;
  for (const auto& entry : news.briefEntryList()) warned.push_back(entry.family_id());
  EXPECT_EQ(warned, (std::vector{101, 120}));
}

// A branch already kept well is not told again to be kept well: it hears whether its loyalty mends at that table.
TEST_F(LifeCycleTest, ARestlessBranchKeptWellIsToldWhetherItsLoyaltyMends) {
  SetRows<cfg::TbFactionUpkeepTier>({{.Id = 3, .Tier = 0, .Name = "常供"},
                                     {.Id = 4, .Tier = 1, .Name = "优厚", .LoyaltyDelta = 3},
                                     {.Id = 5, .Tier = 2, .Name = "奢养", .LoyaltyDelta = 0}});
  struct Case {
    int tier;
    int variant;
  };
  const std::vector<Case> cases = {{0, 0}, {1, 1}, {2, 2}};
  // The loyalty of 10 lies within the warned range for each branch, so the tier alone chooses the
  // variant: 0 for the ordinary table, 1 for a better one that mends loyalty by 3, and 2 for a
  // better one that mends nothing.
  for (int i = 0; i < std::ssize(cases); ++i) {
    Branch(101 + i, msg::FamilyFactionKind::FAMILY_FACTION_KIND_OUTER, 10);
    // The number passed is the row's Tier, 0 to 2, and not its Id, which runs from 3 to 5.
    ASSERT_TRUE(FamilyFactionHouseholdHelper::TrySetUpkeepTier(101 + i, cases[i].tier, clan));
  }
  news.CollectOuterLoyaltyLowBriefs();
  ASSERT_EQ(news.briefEntryList().size(), cases.size());
  for (int i = 0; i < std::ssize(cases); ++i) {
    EXPECT_EQ(news.briefEntryList()[i].variant(), cases[i].variant) << "tier " << cases[i].tier;
  }
}

TEST_F(LifeCycleTest, MissedCeremoniesGiveTheLowestTraitsSilently) {
  RoleBasic& child = Member({.age = 1});
  // Nobody holds the ceremony, so the child is left waiting in the list. The next thirteen years
  // bring it to the crowning, and the year after that settles the missed crowning by itself.
  PassYears();
  EXPECT_EQ(news.fortunePickList(), std::vector{child.id()});
  PassYears(13);
  EXPECT_EQ(news.crownGiftList(), std::vector{child.id()});
  PassYears();
  ASSERT_NE(RoleUtils::GetRoleEducationTrait(child.id()), nullptr);
  EXPECT_EQ(RoleUtils::GetRoleEducationTrait(child.id())->Level, 1);
  // The trait was given, yet the child does not count as crowned and the chronicle says nothing of
  // a crowning.
  EXPECT_FALSE(child.isCrownGift() || HasChronicleLine(child, Type::赐冠));

  // With no traits in the table there is nothing to give, and both years must pass without one and
  // without failing.
  SetRows<cfg::TbTrait>({});
  const RoleBasic& untaught = Member({.age = 14});
  PassYears(2);
  EXPECT_TRUE(untaught.traitIdList().empty());
}

TEST_F(LifeCycleTest, ServantChildrenAwaitNoCeremonyButGetItsTrait) {
  RoleBasic& child = Branch(101, msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT, 50);
  child.SetAge(1);
  // After the first year a child of the main house would be waiting in the list. The second year
  // gives the trait, and the pick itself stays at 0.
  PassYears();
  EXPECT_TRUE(news.fortunePickList().empty());
  PassYears();
  EXPECT_NE(RoleUtils::GetRoleSchoolTraits(child.id()), nullptr);
  EXPECT_EQ(child.fortunePickId(), 0);

  // Jumps straight to the years of the crowning, which repeats the pattern: no waiting in the
  // first year, the lowest trait in the second.
  child.SetAge(14);
  PassYears();
  EXPECT_TRUE(news.crownGiftList().empty());
  PassYears();
  ASSERT_NE(RoleUtils::GetRoleEducationTrait(child.id()), nullptr);
  EXPECT_EQ(RoleUtils::GetRoleEducationTrait(child.id())->Level, 1);
}

TEST_F(LifeCycleTest, AMeetingFermentsInALaterYearUnlessOneHasDied) {
  const cfg::NpcSocialSeed meeting{
      .Id = 1, .Weight = 1, .FlagId = 角色Flag_情谊机缘, .PoolSameFamily = true, .Enabled = true};
  SetRows<cfg::TbNpcSocialSeed>({meeting});
  SetRows<cfg::TbNpcSocialFerment>(
      {{.Id = 1, .Outcome = cfg::NpcSocialFermentOutcome::结友, .Weight = 1, .ClearFlag = true, .Enabled = true}});
  RoleBasic &leader = LeaderOf(*clan), &cousin = Member({.age = 30});

  // The first run only marks the two. An outcome in the same year would already make them friends,
  // which the next line rules out.
  NpcAnnualSocialPass::Run();
  EXPECT_TRUE(HasFlag(leader, 角色Flag_情谊机缘) && !leader.HasFriends());
  // No meeting the next year, so that the flag is seen to go.
  SetRows<cfg::TbNpcSocialSeed>({});
  NpcAnnualSocialPass::Run();
  EXPECT_TRUE(leader.IsFriend(cousin.id()) && !HasFlag(cousin, 角色Flag_情谊机缘));

  SetRows<cfg::TbNpcSocialSeed>({meeting});
  NpcAnnualSocialPass::Run();
  // He dies between the meeting and the year in which it would ferment. The leader's flag must
  // still go, or he would stay tied to a dead partner.
  Kill(cousin);
  NpcAnnualSocialPass::Run();
  EXPECT_FALSE(HasFlag(leader, 角色Flag_情谊机缘));
}

// Whoever is drawn, a seed joins only two people whom its row allows, and marks each with the other.
TEST_F(LifeCycleTest, ASeedJoinsOnlyThePairsItsRowAllows) {
  SetRows<cfg::TbNpcSocialSeed>({{.Id = 1,
                                  .Weight = 1,
                                  .FlagId = 角色Flag_情谊机缘,
                                  .RequireOppositeSex = true,
                                  .PoolSameFamily = true,
                                  .Enabled = true,
                                  .AgeMin = 18,
                                  .AgeMax = 40,
                                  .MaxAgeDiff = 4}});
  RoleList people;
  // The ages run from 12 to 45 in steps of 3 and the sexes alternate, so neighbours such as 18 and
  // 21 fit, while the next but one, 18 and 24, are of the same sex and too far apart. Those of 12,
  // 15, 42 and 45 are outside the ages.
  for (int age = 12; age < 48; age += 3) people.push_back(&Member({.male = age % 2 == 0, .age = age}));
  // Nothing ferments, so every meeting of the twelve years stays.
  SetRows<cfg::TbNpcSocialFerment>({});
  // The turn does not move between the runs, so the ages checked below are those the pairs were
  // drawn with.
  for (int year = 0; year < 12; ++year) NpcAnnualSocialPass::Run();

  int seeded = 0;
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    const auto* flag = roles.roleFlagComponent().GetActiveFlag(role, 角色Flag_情谊机缘);
    if (flag == nullptr) continue;
    ++seeded;
    const RoleBasic* other = roles.GetRole(RoleFlagValueExtensions::GetI64(flag, RoleFlagKeys::PartnerRoleId));
    ASSERT_NE(other, nullptr);
    // The mark must lead back: the partner's own flag has to name the person we came from.
    const auto* back = roles.roleFlagComponent().GetActiveFlag(other, 角色Flag_情谊机缘);
    EXPECT_EQ(RoleFlagValueExtensions::GetI64(back, RoleFlagKeys::PartnerRoleId), role->id());
    EXPECT_NE(role->isMale(), other->isMale());
    EXPECT_LE(std::abs(role->yearAge() - other->yearAge()), 4);
    for (const RoleBasic* one : {role, other}) EXPECT_TRUE(one->yearAge() >= 18 && one->yearAge() <= 40);
  }
  // Without a single meeting the checks above would pass with nothing checked.
  EXPECT_GT(seeded, 0);
}

// Whom a seed of this year has marked carries the mark for the later initiators of the year too, though the pass noted
// earlier that he carried none.
TEST_F(LifeCycleTest, ASeedOfTheYearKeepsTheLaterInitiatorsAway) {
  SetRows<cfg::TbNpcSocialSeed>({{.Id = 1,
                                  .Weight = 1,
                                  .FlagId = 角色Flag_情谊机缘,
                                  .RequireOppositeSex = true,
                                  .PoolSameFamily = true,
                                  .Enabled = true}});
  // She is the only woman added, and the row asks for the opposite sex, so the men all turn to
  // her. Once one pair is made she must be out of reach: two marks at the end, not more.
  const RoleBasic& woman = Member({.male = false, .age = 30});
  for (int i = 0; i < 39; ++i) Member({.male = true, .age = 30});
  NpcAnnualSocialPass::Run();

  ASSERT_TRUE(HasFlag(woman, 角色Flag_情谊机缘));
  int marked = 0;
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    const auto* flag = roles.roleFlagComponent().GetActiveFlag(role, 角色Flag_情谊机缘);
    if (flag == nullptr) continue;
    ++marked;
    const RoleBasic* other = roles.GetRole(RoleFlagValueExtensions::GetI64(flag, RoleFlagKeys::PartnerRoleId));
    ASSERT_NE(other, nullptr);
    const auto* back = roles.roleFlagComponent().GetActiveFlag(other, 角色Flag_情谊机缘);
    EXPECT_EQ(RoleFlagValueExtensions::GetI64(back, RoleFlagKeys::PartnerRoleId), role->id());
  }
  EXPECT_EQ(marked, 2);
}

// A window is read in place over blocks of members, and the view of several leaves the initiator out of his own.
TEST_F(LifeCycleTest, JoinedPoolsSkipTheInitiator) {
  SeedFamilyMembers own, other;
  // The places are even numbers, so an odd one belongs to nobody. The ages lie between 20 and 49,
  // which leaves the window from 60 to 70 empty.
  for (int index = 0; index < 150; ++index) own.Add(index * 2, 20 + (index * 7) % 30);
  other.Add(1000, 30);
  // The ages are counted once everyone is added and before a pool is taken over them.
  own.CountAges();
  other.CountAges();
  const YearAgeRange window{25, 35};
  const SeedFamilyPool ownPool(own, window), otherPool(other, window), nobody(own, {60, 70});

  const int initiator = 2 * 130;  // In the window, in the third block.
  // Member 130 is 20 + 910 % 30 = 30, inside the window, and member 131 is 20 + 917 % 30 = 37,
  // outside it.
  ASSERT_TRUE(window.Contains(own.yearAge(130)) && !window.Contains(own.yearAge(131)));
  std::vector<int> expected;
  for (int index = 0; index < own.size(); ++index) {
    if (window.Contains(own.yearAge(index)) && own.place(index) != initiator) expected.push_back(own.place(index));
  }
  // The view joins its pools in the order they were added, so the other family's one member comes
  // last. The empty pool between them must not shift the positions.
  expected.push_back(1000);

  SeedRoughPoolView view;
  view.Add(ownPool, initiator);
  view.Add(nobody, initiator);
  view.Add(otherPool, initiator);
  std::vector<int> read, walked;
  // Reading by position and walking must agree, as a draw by number has to land on the same person
  // that a walk counts there.
  for (int position = 0; position < view.Count(); ++position) read.push_back(view[position]);
  view.ForEach([&](int place) { walked.push_back(place); });
  EXPECT_EQ(read, expected);
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(ownPool.OrdinalOf(2 * 131), -1);      // Of another age.
  EXPECT_EQ(ownPool.OrdinalOf(2 * 130 + 1), -1);  // Of no member.
}

// Draws index the pools, so a pool holds exactly the living of the window, in the registry's order.
TEST_F(LifeCycleTest, CandidatePoolsKeepTheRegistryOrder) {
  // More than one block of members, the ages out of order, and the dead left out.
  for (int i = 0; i < 150; ++i) Member({.male = i % 3 != 0, .age = 1 + (i * 37) % 70, .dead = i % 11 == 0});
  SeedCandidatePoolCache cache;
  // Besides plain windows there are a single year, a reversed one that holds nobody, one past the
  // oldest added here, and the two ends of the ages.
  for (const YearAgeRange ages : {YearAgeRange{16, 30}, {1, 200}, {31, 31}, {40, 39}, {71, 90}, {0, 1}, {69, 70}}) {
    for (const std::optional<bool> isMale : {std::optional<bool>(), std::optional(true), std::optional(false)}) {
      // The same people found the slow way, by filtering the manager's living members. The one
      // cache serves each window and sex in turn, so a pool kept for one must not be handed out
      // for another.
      const RoleList expected =
          Filter(RoleManager::Instance().GetAliveRolesOfFamily(clan->familyId()),
                 [&](auto* role) { return ages.Contains(role->yearAge()) && (!isMale || role->isMale() == *isMale); });
      const SeedFamilyPool& pool = cache.GetFamilyPool(clan->familyId(), ages, isMale);
      RoleList read, walked;
      for (int ordinal = 0; ordinal < pool.Count(); ++ordinal)
        read.push_back(cache.candidate(pool.PlaceAt(ordinal)).role);
      // The place -1 belongs to nobody, so the walk leaves no one out.
      pool.ForEach(-1, [&](int place) { walked.push_back(cache.candidate(place).role); });
      EXPECT_EQ(read, expected) << ages.min << "-" << ages.max;
      EXPECT_EQ(walked, expected) << ages.min << "-" << ages.max;
    }
  }
}

TEST_F(LifeCycleTest, OnlyOtherClansGrowUnschooled) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .NpcAttrGrowProb = 100}});
  const Family& rival = MakeRivalClan();
  NpcAnnualAttrPass::Run();
  EXPECT_TRUE(HasChronicleLine(LeaderOf(rival), Type::外族精进));
  // The player's leader is run through the same pass, and his chronicle must stay wholly empty,
  // not merely without this type of line.
  EXPECT_TRUE(LeaderOf(*clan).chronicleDatas().empty());
}

}  // namespace

}  // namespace qelmara
