/*
 * Draws what a year of social training brings a member: first a kind by weight, then an outcome of
 * that kind by weight among those that suit the member. An outcome is tied to a petition by its
 * request type and variant, and the petition may name a story graph whose rest, themes and start
 * check decide whether the matter can be raised. The ids from MattersAsked serve as the `asked`
 * list of a roll and as the input of RestMatters.
 */
#include "gameplay/butlers/social_train_helper.h"

#include "base/ranges.h"
#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_social_train_event.h"
#include "config/tables/tb_social_train_type_weight.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_repository.h"
#include "gameplay/roles/role_basic.h"
#include "messages/economy/butler.h"

namespace qelmara {

const cfg::SocialTrainEvent* SocialTrainHelper::TryRollEvent(const std::vector<int>& asked, bool mattersAllowed,
                                                             std::optional<int> age, const RoleBasic* member) {
  std::vector<const cfg::SocialTrainTypeWeight*> kinds;
  for (const cfg::SocialTrainTypeWeight& row : Table<cfg::TbSocialTrainTypeWeight>().DataList()) kinds.push_back(&row);
  // Weights of 3 and 1 make a total of 4: a draw of 1 to 3 takes the first kind, 4 the second.
  const auto kind = PickWeighted(kinds, [](const cfg::SocialTrainTypeWeight* row) { return row->Weight; });
  if (!kind) return nullptr;
  // The kind is settled before its outcomes are looked at, and an empty one is not drawn again.
  return TryRollEventOfType((*kind)->RequestType, asked, mattersAllowed, age, member);
}

// The ids follow the order of the petitions, and an outcome that two of them carry is listed
// twice.
std::vector<int> SocialTrainHelper::MattersAsked(const std::vector<msg::ButlerRequest>& requests) {
  std::vector<int> matters;
  for (const msg::ButlerRequest& request : requests) {
    const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().GetOrDefault(request.social_train().event_id());
    if (request.has_social_train() && row != nullptr && AsksForTheHeadsWord(*row)) matters.push_back(row->Id);
  }
  return matters;
}

void SocialTrainHelper::RestMatters(const std::vector<int>& matters) {
  for (const int id : matters) {
    const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().GetOrDefault(id);
    if (row == nullptr) continue;
    const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row->RequestType, row->Variant);
    // A petition without a story has no graph to rest; what keeps its matter from coming up again
    // is its id in `asked`.
    if (petition != nullptr && petition->SuddenGraphId > 0)
      GameEventManager::Instance().RestGraph(petition->SuddenGraphId);
  }
}

bool SocialTrainHelper::AsksForTheHeadsWord(const cfg::SocialTrainEvent& row) {
  const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row.RequestType, row.Variant);
  return petition != nullptr && petition->Action == cfg::ButlerPetitionAction::批示;
}

bool SocialTrainHelper::IsMatterResting(const cfg::SocialTrainEvent& row) {
  const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row.RequestType, row.Variant);
  return petition != nullptr && petition->SuddenGraphId > 0 &&
         GameEventManager::Instance().IsGraphResting(petition->SuddenGraphId);
}

bool SocialTrainHelper::StoryTakes(const cfg::SocialTrainEvent& row, const RoleBasic& member) {
  const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row.RequestType, row.Variant);
  if (petition == nullptr || petition->SuddenGraphId <= 0) return true;
  GameEventManager& events = GameEventManager::Instance();
  // A story whose graph is not in the repository does not hold the matter back, just like a matter
  // with no story.
  if (events.repository().GetGraph(petition->SuddenGraphId) == nullptr) return true;
  // The member is passed as RoleId1, so the story's check is made for this person and not in
  // general.
  return events.CanActivate(petition->SuddenGraphId, GameEventActivationContext{.RoleId1 = member.id()});
}

std::vector<std::string> SocialTrainHelper::MatterThemes(const cfg::SocialTrainEvent& row) {
  const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row.RequestType, row.Variant);
  if (petition == nullptr || petition->SuddenGraphId <= 0) return {};
  const GameEventGraph* graph = GameEventManager::Instance().repository().GetGraph(petition->SuddenGraphId);
  return graph != nullptr ? graph->themes : std::vector<std::string>{};
}

const cfg::SocialTrainEvent* SocialTrainHelper::TryRollEventOfType(cfg::ButlerRequestType type,
                                                                   const std::vector<int>& asked, bool mattersAllowed,
                                                                   std::optional<int> age, const RoleBasic* member) {
  // Four members out read four boat stories in one spring: a theme asked once waits for another year.
  std::vector<std::string> askedThemes;
  for (const int id : asked) {
    const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().GetOrDefault(id);
    if (row == nullptr) continue;
    // MatterThemes hands back its own copy, so moving the strings out leaves the graph's themes
    // whole.
    for (std::string& theme : MatterThemes(*row)) askedThemes.push_back(std::move(theme));
  }
  // One shared theme is enough to block: if an asked story has themes A and B, a row with B and C
  // is held back.
  const auto themeAsked = [&askedThemes](const cfg::SocialTrainEvent& row) {
    return std::ranges::any_of(MatterThemes(row),
                               [&askedThemes](const std::string& theme) { return Contains(askedThemes, theme); });
  };
  std::vector<const cfg::SocialTrainEvent*> candidates;
  for (const cfg::SocialTrainEvent& row : Table<cfg::TbSocialTrainEvent>().DataList()) {
    if (row.RequestType != type || row.Weight <= 0) continue;
    // A man of sixty-eight wrote home of hunting in the hills with the trappers.
    if (age && row.MaxAge > 0 && *age > row.MaxAge) continue;
    // A refugee servant with 书 2 wrote home of making his name at the prefecture's poetry meeting.
    if (member != nullptr && row.NeedValue > 0 && member->GetAttr(row.NeedArt) < row.NeedValue) continue;
    // These bars hold for matters that need the head's word; other outcomes stay in the draw even
    // when `mattersAllowed` is false or their id is in `asked`. StoryTakes needs a member, so a
    // roll without one skips that check.
    if ((!mattersAllowed || Contains(asked, row.Id) || IsMatterResting(row) || themeAsked(row) ||
         (member != nullptr && !StoryTakes(row, *member))) &&
        AsksForTheHeadsWord(row))
      continue;
    candidates.push_back(&row);
  }
  // With no candidate left PickWeighted returns before it draws, so the random stream does not
  // advance.
  const auto picked = PickWeighted(candidates, [](const cfg::SocialTrainEvent* row) { return row->Weight; });
  return picked ? *picked : nullptr;
}

}  // namespace qelmara
