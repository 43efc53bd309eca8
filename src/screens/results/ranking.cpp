/*
 * Builds one row per player from the scores before the round, then plays the change to the new
 * ones. The constructor creates the rows, enter fades them in, and showScores stores the new
 * order, starts the count and sets the timer for moveToNewRanks. That last step reads the stored
 * order, so it depends on showScores having run. Rows are matched to scores by uid, not by
 * position.
 */
#include "screens/results/ranking.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/rules.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::results {
namespace {

constexpr double kButtonRoom = 110;
constexpr double kButtonInset = 80;
constexpr double kGainLift = 54;

constexpr double kFadeStep = 50;
constexpr double kFadeTime = 150;
constexpr double kPulseDelay = 1000;
constexpr double kPulseTime = 400;
constexpr double kTickTime = 50;
constexpr int kMostTicks = 15;
constexpr double kGainLingers = 600;
// Counted from showScores. The longest count takes 15 ticks of 50 ms, or 750 ms, and its label
// would go at 1350 ms, so the rows slide after both.
constexpr double kSlideDelay = 2000;
constexpr double kSlideTime = 250;
constexpr double kOwnPulseTime = 600;

}  // namespace

Ranking::Ranking(Screen& board, const interScoreParams& params, Point top, bool isInParty)
    : Component(board.config(), board), top_(top) {
  // Decided before the loop, because addRow reads it: one player who can be befriended gives the
  // whole board the same button room.
  hasButtons_ = std::ranges::any_of(params.previousScore,
                                    [this](const ScoreRow& row) { return canBefriend(row.uid); });
  for (const ScoreRow& player : params.previousScore) {
    if (rows_.size() == kMostPlayers) break;
    addRow(board.group(), player, isInParty);
    if (player.uid == params.guesser) rows_.back().line->addTag("guesser", "Guesser");
    if (player.uid == params.drawer) rows_.back().line->addTag("drawer", "Drawer");
  }
}

void Ranking::addRow(const Group& parent, const ScoreRow& player, bool isInParty) {
  const int rank = static_cast<int>(rows_.size()) + 1;
  PlayerLook look = PlayerLook::of(player);
  if (player.uid == profile().getUserID()) look.frame = profile().getCurrentFrame();
  const auto line = config_.ui.open<ScoreLine>(
      ScoreLineParams{.parent = parent,
                      .at = slot(rank),
                      .look = look,
                      .name = nameToShow(config_, player.nametoview, player.uid),
                      .rank = rank,
                      .score = player.score,
                      .buttonRoom = hasButtons_ ? kButtonRoom : 0});
  if (canBefriend(player.uid)) {
    line->addFriendButton(line->fromRight(kButtonInset), "gameScene_scoreBoard_friendReq");
  }
  if (isInParty) line->addMuteSwitch("interScoreBoard");

  const Text gain = newText(
      config_, line->group(),
      {.at = line->scoreText().position() - Point{0, kGainLift}, .fontSize = 38, .color = kMint});
  rows_.push_back({.line = line, .scoreVal = player.score, .gain = gain});
}

bool Ranking::canBefriend(const std::string& uid) const {
  return uid != profile().getUserID() && profile().isLoggedinUser() &&
         ProfileManager::isHeLoggedinUser(uid) && !findFriend(profile().getfriends().friends, uid);
}

const Ranking::Row* Ranking::find(std::string_view uid) const {
  const auto row = std::ranges::find_if(rows_, [&](const Row& r) { return r.line->uid() == uid; });
  return row == rows_.end() ? nullptr : &*row;
}

void Ranking::enter(Callback onReady) {
  for (const Row& row : rows_) {
    row.line->group().setAlpha(0);
    animate(row.line->group(),
            {.time = kFadeTime, .delay = kFadeStep * row.line->rank(), .alpha = 1});
    animate(
        row.line->scoreText(),
        {.time = kPulseTime, .delay = kPulseDelay, .scale = 1.2, .easing = Easing::continuousLoop});
  }
  // 1000 + 400 = 1400 ms, on a timer of its own, so the call does not depend on there being rows.
  after(kPulseDelay + kPulseTime, std::move(onReady));
}

void Ranking::showScores(std::vector<ScoreRow> order) {
  if (order.size() > kMostPlayers) order.resize(kMostPlayers);
  scoreList_ = std::move(order);
  for (const ScoreRow& entry : scoreList_) {
    // A player in the new order who has no row from before the round is passed over; no row is
    // added here.
    if (const Row* row = find(entry.uid)) countUp(*row, entry.score);
  }
  after(kSlideDelay, &Ranking::moveToNewRanks);
}

// Schedules the steps ahead, starting with the old score. From 10 to 13 there are four ticks,
// showing 10, 11, 12 and 13 at 50 to 200 ms, and the label goes at 800 ms. From 10 to 50 there are
// 15, ending at 24, and moveToNewRanks later sets the 50.
void Ranking::countUp(const Row& row, int score) {
  const int gain = gainOf(row.scoreVal, score);
  row.gain.setText("+" + pointsText(config_, gain));
  // A large gain outlasts its ticks, and its label then stays.
  const int ticks = std::clamp(gain, 0, kMostTicks - 1) + 1;
  for (int tick = 0; tick < ticks; ++tick) {
    after((tick + 1) * kTickTime, [this, row, score, shown = row.scoreVal + tick] {
      row.line->setScore(shown);
      if (shown == score) after(kGainLingers, [label = row.gain] { label.setVisible(false); });
    });
  }
}

void Ranking::moveToNewRanks() {
  // Those who have left keep their order behind the others, so that no row hides another.
  int lastRank = static_cast<int>(std::ranges::count_if(
      rows_, [this](const Row& row) { return rankIn(scoreList_, row.line->uid()) != 0; }));
  // With five rows of which two have left, lastRank starts at 3 and those two get ranks 4 and 5 in
  // row order.
  for (const Row& row : rows_) {
    int rank = rankIn(scoreList_, row.line->uid());
    if (rank != 0) {
      row.line->setScore(scoreList_[rank - 1].score);
    } else {
      rank = ++lastRank;
    }
    // setRank below replaces the old rank, so the comparison has to come first.
    if (rank == row.line->rank()) continue;
    row.line->setRank(rank);
    animate(row.line->group(),
            {.time = kSlideTime, .y = slot(rank).y, .easing = Easing::inOutQuad});
  }
}

void Ranking::pulseOwnRow(Callback onDone) {
  if (const Row* own = find(profile().getUserID())) {
    animate(own->line->group(),
            {.time = kOwnPulseTime, .scale = 1.1, .easing = Easing::continuousLoop});
  }
  after(kOwnPulseTime, std::move(onDone));
}

}  // namespace quibbel::results
