#include "platform/local/local_leaderboards.h"

#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_rank_main.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"

namespace qelmara {
namespace {

// Scores by board and then by account.
constexpr char kRecord[] = "leaderboards";

std::vector<RankedScore> Ranking(const std::string& leaderboardId) {
  auto boards = LocalLink::ReadRecord(kRecord);
  std::vector<RankedScore> scores;
  for (const auto& entry : boards[leaderboardId].items()) scores.push_back({entry.key(), 0, entry.value()});
  SortBy(scores, [](const RankedScore& entry) { return -entry.score; });
  for (int rank = 0; RankedScore & entry : scores) entry.rank = ++rank;
  return scores;
}

}  // namespace

const char* LocalLeaderboards::NameOf(const std::string& unionId) const {
  return unionId == link_.sessionAccount ? "我" : "本机其他玩家";
}

void LocalLeaderboards::OpenLeaderboard(const std::string& leaderboardId, const std::string&) {
  std::vector<std::string> lines;
  for (const RankedScore& entry : Ranking(leaderboardId)) {
    lines.push_back(fmt::format("第{}名　{}　<b>{}</b>", MiscUtils::NumberToChinese(entry.rank), NameOf(entry.unionId),
                                entry.score));
  }
  const cfg::RankMain* board = FindIf(Table<cfg::TbRankMain>().DataList(),
                                      [&](const cfg::RankMain& row) { return row.TapLinkId == leaderboardId; });
  NotifyManager::Instance().SimpleNotify(
      board != nullptr ? board->Name : "排行榜",
      // A board keeps each player's best, which a shrinking clan's figure of this year falls short of. Its names are
      // the players of this machine: the clans of the world are no players, and a lone "我" read as though they had
      // been left off.
      lines.empty() ? "榜上尚无人名。每到岁末，家族的成绩便会记入此榜。"
                    : "榜上只记本机玩家，不记世间他族；所记为各人历年最好的成绩：\n" + Join(lines, "\n"));
}

Pending<> LocalLeaderboards::SubmitScores(const std::vector<ScoreItem>& scores) {
  return link_.Ask<std::monostate>([&] {
    auto boards = LocalLink::ReadRecord(kRecord);
    for (const ScoreItem& item : scores) {
      auto& best = boards[item.leaderboardId][link_.sessionAccount];
      if (!best.is_number() || best.get<std::int64_t>() < item.score) best = item.score;
    }
    LocalLink::Write(kRecord, boards.dump());
    return std::monostate();
  });
}

Pending<ScorePage> LocalLeaderboards::LoadCurrentPlayerScore(const Query& query) {
  return LoadPlayerCenteredScores(query, 1);
}

Pending<ScorePage> LocalLeaderboards::LoadPlayerCenteredScores(const Query& query, std::optional<int> maxCount) {
  return link_.Ask<ScorePage>([&] {
    const std::vector<RankedScore> all = Ranking(query.leaderboardId);
    const RankedScore* own =
        FindIf(all, [&](const RankedScore& entry) { return entry.unionId == link_.sessionAccount; });
    return ScorePage{Filter(all, [&](const RankedScore& entry) {
      return own != nullptr && (!maxCount || 2 * std::abs(entry.rank - own->rank) < *maxCount);
    })};
  });
}

}  // namespace qelmara
