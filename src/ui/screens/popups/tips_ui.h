#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "base/routines/frame_clock.h"
#include "core/notify/notify_params.h"
#include "ui/framework/boxes/ui_box_pool.h"
#include "ui/framework/ui_screen.h"
#include "views/tips_box_view.h"

namespace qelmara {

// Short texts that rise, rest and fade, on real time. The longer the queue, the faster they go.
class TipsUI : public UIScreen<TipsUI> {
 public:
  // Works while the layout is still loading, when a parameter would be replaced by the next.
  void Enqueue(std::string content, bool waitsForDialogs = false, bool refusal = false) {
    contentQueue_.push_back({std::move(content), waitsForDialogs, /*overCurtain=*/false, refusal,
                             FrameClock::frameCount(), NewestShownScreen()});
  }
  // The curtain's own words for the new year, which rise over its opening clouds; every other tip waits until the
  // clouds have gone, since over them it reads as part of the curtain.
  void EnqueueOverCurtain(std::string content) {
    contentQueue_.push_back({std::move(content), /*waitsForDialogs=*/true, /*overCurtain=*/true, /*refusal=*/false,
                             FrameClock::frameCount(), NewestShownScreen()});
  }
  // No tip is on screen or waiting to rise.
  bool IsIdle() const { return contentQueue_.empty() && tipList_.empty(); }
  // Where a tip of these words shown now would come to rest, on the screen.
  Rect RestOf(const std::string& content);

 private:
  struct Queued {
    std::string content;
    bool waitsForDialogs = false;
    bool overCurtain = false;
    bool refusal = false;
    // The frame it was told in: those of one frame are a burst, as a harvest's gains.
    std::int64_t frame = 0;
    // The newest shown screen when it was told: a page opened since has words that it was not told beside.
    int toldOver = 0;
  };
  // Where a stack of tips rises: from its start, this far above the column's foot and this far beside its middle, by
  // its rise.
  struct Spot {
    float lift = 0;
    float rise = 0;
    float shift = 0;
    bool operator==(const Spot&) const = default;
  };
  // What a tip keeps off: above all what a layout keeps clear, as a page's title, which says where the player stands;
  // then the screens' words and labelled buttons, and, less, their frames' borders and icons.
  struct KeptClear {
    std::vector<Rect> whole;
    std::vector<Rect> words;
    std::vector<Rect> shapes;
  };
  // The times are the seconds spent in each phase.
  struct Tip {
    std::shared_ptr<TipsBoxView> box;
    Queued queued;
    float posY = 0;
    Spot spot;
    float moveTime = 0;
    float waitTime = 0;
    float fadeTime = 0;
    float aliveTime = 0;
    int shownOver = 0;     // The newest screen when it appeared.
    bool leaving = false;  // Read, and put out of the way of a newer screen's words: it fades where it is.
  };

  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  void SpawnNext(bool dialogOpen);
  bool GiveWayToAnswer(const TipsBoxView& box, Spot& spot);
  // A tip's box from the pool with these words, laid out.
  std::shared_ptr<TipsBoxView> TakeBox(const std::string& content);
  // The spot whose way and rest cover the fewest words that the screens below put before the player: the newest
  // stack's first, so that a burst stacks, then the usual one, then the others nearest its start. With `clear`,
  // whether it rests on the screen over nothing at all.
  Spot ChooseSpot(const TipsBoxView& box, std::optional<Spot> moving = std::nullopt, bool* clear = nullptr) const;
  Spot ChooseSpot(const TipsBoxView& box, std::optional<Spot> moving, const KeptClear& words, float liftStep,
                  bool* clear) const;
  // How much of what the player reads the spot's way and rest would hide for a tip of that box; the tips of the
  // moving stack are no obstacle. With `atRest`, the part that it hides where it rests, or off the screen.
  float Covered(const Spot& spot, const TipsBoxView& box, const KeptClear& kept, std::optional<Spot> moving,
                float* atRest = nullptr) const;
  // A screen that opened or closed since may now lie under a stack on its way: such a stack moves to a spot clear of
  // it.
  void ReconsiderSpots();
  static int NewestShownScreen();
  // With `tight`, each with less room round it.
  static KeptClear GatherKeptClear(bool tight);
  // Takes away the tips on screen that answer to `which`; one not yet read goes back to the queue, to rise again once
  // what covered it is gone.
  void Withdraw(const std::function<bool(const Queued&)>& which);
  static bool IsDialogOpen();
  static bool IsCurtainDown();
  static float ShiftOf(const Spot& spot, const TipsBoxView& box);
  static bool HasArrived(const Tip& tip);
  static bool HasBeenRead(const Tip& tip);
  static float TargetOf(const Tip& tip);
  static float MoveTimeOf(const Tip& tip);
  static float Clearance(const Tip& tip);
  static void Rise(Tip& tip, float seconds);
  // False when the tip has faded away.
  static bool Linger(Tip& tip, float seconds, float speed);
  static bool Fade(Tip& tip, float seconds, float speed);

  std::optional<UIBoxPool<TipsBoxView>> tipsPool_;
  std::deque<Queued> contentQueue_;
  std::vector<Tip> tipList_;  // The oldest first.
  // The newest shown screen when the spots were last chosen, and on the last frame.
  int spotsChosenOver_ = 0;
  int newestSeen_ = 0;
  float sinceSpotsChecked_ = 0;
  // The first in the queue found no clear rest this long ago, and waits for the tips on screen to make room.
  std::optional<float> waitingForRoom_;
};

}  // namespace qelmara
