/*
 * Draws sheets of sample portraits to compare faces across age, sex, style and kinship. People
 * here are bare role messages, made by Person from an avatar and an age, so no world is started. A
 * shot gathers or generates them, lays out a sample sheet, fills its cells in order and saves it.
 * Order decides who lands in which cell, so the lists of ages and the loop counts have to suit the
 * sheet's rows. Shots that draw random avatars seed the generator first, to keep their pictures
 * comparable between runs.
 */
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/genetics/role_facial_genetics_utils.h"
#include "gameplay/portraits/genetics/role_gender_avatar_generator.h"
#include "shots/shot.h"
#include "support/ui/sample_layout.h"
#include "views/sample_portrait_ages_box_view.h"
#include "views/sample_portraits_box_view.h"

namespace qelmara {
namespace {

using cfg::GenderType;

// Seventeen ages, an odd number on purpose of use with Alternating: cell 4 is a man of 70, and
// cell 21, the same entry one round later, a woman of 70. The faces index it without wrapping, so
// it needs at least sixteen entries.
constexpr int kAges[] = {25, 25, 25, 25, 70, 25, 25, 25, 8, 25, 25, 70, 25, 25, 25, 25, 1};

// Sex is read off the avatar's index, so the two can't disagree; any index but the adult male one
// gives a woman. It must be read before the avatar is moved into the role.
msg::RoleInfo Person(msg::RoleAvatar avatar, int age) {
  msg::RoleInfo role;
  role.mutable_identity()->set_is_male(avatar.avatar_index() == GlobalDefines::AVATAR_ADULT_MALE);
  role.mutable_vitals()->set_year_age(age);
  *role.mutable_avatar() = std::move(avatar);
  return role;
}

GenderType Alternating(int index) { return index % 2 == 0 ? GenderType::Male : GenderType::Female; }

msg::RoleInfo Stranger(int index, int age) { return Person(AvatarUtils::RandomAvatar(Alternating(index)), age); }

// Inheritance comes in two steps: the avatar is made from both parents, then InheritFromParents
// works on the finished child, which therefore has to exist first.
msg::RoleInfo ChildOf(const msg::RoleInfo& father, const msg::RoleInfo& mother, int index, int age) {
  msg::RoleInfo child = Person(RoleGenderAvatarGenerator::InheritedAvatar(father, mother, Alternating(index)), age);
  RoleFacialGeneticsUtils::InheritFromParents(child, father, mother);
  return child;
}

}  // namespace

SHOT(Portraits) {
  MiscUtils::SeedRandom(1);
  const auto sheet = ShowSampleLayout<SamplePortraitsBoxView>("SamplePortraitsBox");
  // Sixty cells go through the seventeen ages three times and nine entries into a fourth.
  sheet->goBusts.Fill(60, [](auto& cell, int i) { cell.avatarRole.Fill(Stranger(i, kAges[i % std::size(kAges)])); });
  sheet->goFaces.Fill(16, [](auto& cell, int i) {
    msg::RoleInfo role = Stranger(i, kAges[i]);
    // Cells 0 and 1 get horns 1 and 2 and the rest 0. Below, a comparison serves as the index: 1
    // for the tail in cell 3 and the ornament in cell 5, 0 elsewhere.
    role.mutable_bloodline()->set_front_horn_index(i < 2 ? i + 1 : 0);
    role.mutable_bloodline()->set_tail_index(i == 3);
    role.mutable_bloodline()->set_forehead_ornament_index(i == 5);
    cell.avatarRoleMask.Fill(role);
    // The last four faces, 12 to 15, are drawn in grey.
    cell.avatarRoleMask.SetGrayscale(i > 11);
  });
  ui.Save("Portraits");
}

// Four people of one sex, each over two rows from childhood to old age: the first and the third capped at 13, as the
// ceremony may, the others at 15.
void ShowAges(ShotDriver& ui, GenderType sex, const std::string& name) {
  constexpr int kAgesOfOne[] = {6, 10, 13, 15, 18, 28, 35, 42, 52, 60, 70, 80};
  // Each sex has its own seed, so one sheet can be redrawn without the other having run.
  MiscUtils::SeedRandom(sex == GenderType::Male ? 3 : 4);
  std::vector<msg::RoleInfo> people;
  for (int person = 0; person < 4; ++person) {
    // Drawn once per person, outside the loop over ages, so one face is seen growing old.
    const msg::RoleAvatar avatar = AvatarUtils::RandomAvatar(sex);
    for (const int age : kAgesOfOne) {
      msg::RoleInfo role = Person(avatar, age);
      // Only the age of 13 tells the two rules apart: persons 0 and 2 are capped there, 1 and 3
      // are not. At 6 and 10 nobody is, and from 15 on everybody is.
      role.mutable_life_stage()->set_is_crown_gift(age >= (person % 2 == 0 ? 13 : 15));
      people.push_back(std::move(role));
    }
  }
  const auto sheet = ShowSampleLayout<SamplePortraitAgesBoxView>("SamplePortraitAgesBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save(name);
}

SHOT(PortraitAgesOfMen) { ShowAges(ui, GenderType::Male, "PortraitAgesOfMen"); }
SHOT(PortraitAgesOfWomen) { ShowAges(ui, GenderType::Female, "PortraitAgesOfWomen"); }

// Two men and two women, each over two rows through the decades of a grown life.
SHOT(PortraitDecades) {
  constexpr int kAgesOfOne[] = {16, 20, 25, 30, 35, 40, 45, 49, 55, 65, 75, 85};
  MiscUtils::SeedRandom(5);
  std::vector<msg::RoleInfo> people;
  for (const GenderType sex : {GenderType::Male, GenderType::Male, GenderType::Female, GenderType::Female}) {
    const msg::RoleAvatar avatar = AvatarUtils::RandomAvatar(sex);
    for (const int age : kAgesOfOne) {
      msg::RoleInfo role = Person(avatar, age);
      // Capped throughout, as even the youngest age here, 16, is past both limits used in
      // ShowAges.
      role.mutable_life_stage()->set_is_crown_gift(true);
      people.push_back(std::move(role));
    }
  }
  const auto sheet = ShowSampleLayout<SamplePortraitAgesBoxView>("SamplePortraitAgesBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save("PortraitDecades");
}

// Four grown people of one sex through the bands of a life, closer set in the fifties, where a face turns from its
// prime to its age.
void ShowBands(ShotDriver& ui, GenderType sex, const std::string& name) {
  // Twelve ages for each of four people fill 48 cells; a change in this count shifts every later
  // person along the rows.
  constexpr int kAgesOfOne[] = {16, 25, 35, 45, 50, 53, 56, 59, 62, 70, 80, 90};
  MiscUtils::SeedRandom(sex == GenderType::Male ? 6 : 7);
  std::vector<msg::RoleInfo> people;
  for (int person = 0; person < 4; ++person) {
    const msg::RoleAvatar avatar = AvatarUtils::RandomAvatar(sex);
    for (const int age : kAgesOfOne) {
      msg::RoleInfo role = Person(avatar, age);
      role.mutable_life_stage()->set_is_crown_gift(true);
      people.push_back(std::move(role));
    }
  }
  const auto sheet = ShowSampleLayout<SamplePortraitAgesBoxView>("SamplePortraitAgesBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save(name);
}

SHOT(PortraitBandsOfMen) { ShowBands(ui, GenderType::Male, "PortraitBandsOfMen"); }
SHOT(PortraitBandsOfWomen) { ShowBands(ui, GenderType::Female, "PortraitBandsOfWomen"); }

// Each kind of beard, by the mouth that decides it, at 18, 25, 35, 50, 65 and 80.
SHOT(PortraitBeards) {
  constexpr int kAgesOfOne[] = {18, 25, 35, 50, 65, 80};
  constexpr int kMouths[] = {2, 5, 3, 1, 4, 6, 8, 10};
  std::vector<msg::RoleInfo> people;
  for (int row = 0; const int mouth : kMouths) {
    msg::RoleAvatar avatar = AvatarUtils::GetCustomAvatar(GlobalDefines::AVATAR_ADULT_MALE);
    avatar.set_mouth_index(mouth);
    // The steps spread styles over the rows and wrap into range. Hair runs 1, 4, 7 up to 19 and is
    // back at 1 in row 7; robes run 1, 6, 11, 16, 21, 26, then 5 and 10.
    avatar.set_hair_index(row * 3 % 21 + 1);
    avatar.set_cloth_index(row * 5 % 26 + 1);
    avatar.set_hair_hsl_index(row % 7 + 1);
    avatar.set_eyebrow_hsl_index(row % 7 + 1);
    // Raised only after the indices above have used it, so the first row counts as 0.
    ++row;
    for (const int age : kAgesOfOne) people.push_back(Person(avatar, age));
  }
  const auto sheet = ShowSampleLayout<SamplePortraitAgesBoxView>("SamplePortraitAgesBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save("PortraitBeards");
}

// Every hair style and robe of each sex, men first, on a grown face.
SHOT(PortraitStyles) {
  std::vector<msg::RoleInfo> people;
  for (const int faceSet : {GlobalDefines::AVATAR_ADULT_MALE, GlobalDefines::AVATAR_ADULT_FEMALE}) {
    for (int style = 1; style <= 32; ++style) {
      msg::RoleAvatar avatar = AvatarUtils::GetCustomAvatar(faceSet);
      // Hair wraps after 21 and robes after 26, so style 22 pairs hair 1 with robe 22, and style
      // 27 pairs hair 6 with robe 1. Thirty-two styles cover both ranges.
      avatar.set_hair_index((style - 1) % 21 + 1);
      avatar.set_cloth_index((style - 1) % 26 + 1);
      people.push_back(Person(std::move(avatar), 30));
    }
  }
  const auto sheet = ShowSampleLayout<SamplePortraitsBoxView>("SamplePortraitsBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save("PortraitStyles");
}

// A family to a row: the parents, then their children from the eldest down.
SHOT(PortraitFamilies) {
  constexpr int kChildAges[] = {24, 20, 11, 9, 7, 1};
  MiscUtils::SeedRandom(2);
  // A second generator, separate from the one seeded above; both are set before the first parent
  // is made.
  GameRng::InitNew(2);
  std::vector<msg::RoleInfo> people;
  for (int family = 0; family < 8; ++family) {
    // Index 0 makes a man and index 1 a woman, by the even and odd rule of Alternating.
    const msg::RoleInfo father = Stranger(0, 45);
    const msg::RoleInfo mother = Stranger(1, 42);
    people.insert(people.end(), {father, mother});
    // Two parents and six children make eight cells a family. Adding the family number flips the
    // sexes from row to row: the eldest is a son in family 0 and a daughter in family 1.
    for (int i = 0; i < std::ssize(kChildAges); ++i)
      people.push_back(ChildOf(father, mother, i + family, kChildAges[i]));
  }
  const auto sheet = ShowSampleLayout<SamplePortraitsBoxView>("SamplePortraitsBox");
  sheet->goBusts.Fill(people, [](auto& cell, const msg::RoleInfo& role) { cell.avatarRole.Fill(role); });
  ui.Save("PortraitFamilies");
}

}  // namespace qelmara
