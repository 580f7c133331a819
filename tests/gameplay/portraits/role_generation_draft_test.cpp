/*
 * Follows one draft of a new character through a series of saves. The draft is static state, so
 * each step depends on the names and face that earlier steps left.
 */
#include <gmock/gmock.h>

#include "gameplay/portraits/role_generation_draft.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RoleGenerationDraft, NamesAloneAreNoDraftAndASaveKeepsNamesItIsNotGiven) {
  RoleGenerationDraft::SaveNames("王", "安");
  EXPECT_FALSE(RoleGenerationDraft::HasData());

  const auto face = std::make_shared<msg::RoleAvatar>();
  const std::vector<std::string> chars = {"德", "泽"};
  RoleGenerationDraft::Save(face, 2, 3, true, chars);
  EXPECT_TRUE(RoleGenerationDraft::HasData());
  // The same pointer comes back, so the draft shares the face with its caller and makes no copy.
  EXPECT_EQ(RoleGenerationDraft::Avatar(), face);
  EXPECT_EQ(RoleGenerationDraft::Surname(), "王");
  EXPECT_THAT(RoleGenerationDraft::GenerationChars(), ElementsAre("德", "泽"));

  // Only the surname is passed, so the given name stays, while the empty list replaces the old
  // characters.
  RoleGenerationDraft::Save(face, 2, 3, false, {}, "李");
  EXPECT_EQ(RoleGenerationDraft::Surname(), "李");
  EXPECT_EQ(RoleGenerationDraft::GivenName(), "安");
  EXPECT_THAT(RoleGenerationDraft::GenerationChars(), IsEmpty());

  // Unlike Save, SaveNames clears a name that is not given.
  RoleGenerationDraft::SaveNames(std::nullopt, "平");
  EXPECT_EQ(RoleGenerationDraft::Surname(), "");
  EXPECT_EQ(RoleGenerationDraft::GivenName(), "平");
}

}  // namespace
}  // namespace qelmara
