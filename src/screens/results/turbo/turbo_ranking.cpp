/*
 * Fills the board from the previous scores and then brings it up to date: the scores pulse, the
 * figures count up, and the rows slide to their new ranks, each step started by a timer. These
 * timers hold references into rows_, so nothing may add, remove or reorder its elements after the
 * constructor. A move changes a row's rank and its place on screen, not its index.
 */
#include "screens/results/turbo/turbo_ranking.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/game/game_class.h"
#include "screens/results/rules.h"
#include "screens/results/score_line.h"
#include "screens/results/turbo/turbo_game_class.h"
#include "ui/factories.h"
#include "ui/portrait.h"

namespace quibbel::results {
namespace {

constexpr double kPitch = 132;
// From a row's middle.
constexpr Point kPortrait{-185, -4};
constexpr Point kBadge{-238, -40};
constexpr Point kName{-115, -4};
constexpr Point kRole{-135, 30};
constexpr Point kScore{168, 14};
constexpr Point kGain{168, -40};
constexpr double kPortraitSize = 104;
constexpr Color kGainGreen = Color::hex(0x5CF29A);

constexpr double kPulseDelay = 500;
constexpr double kPulseTime = 400;
constexpr double kTickTime = 50;
constexpr int kMostTicks = 15;
constexpr double kGainLingers = 600;
constexpr double kSlideDelay = 500;
constexpr double kSlideTime = 250;

std::string badgeFor(int rank) { return "place" + std::to_string(rank); }

}  // namespace

// firstRowY_ centres a full board, so a shorter list starts at the same height; with kMostPlayers
// at 5 it would lie 264 above the board's middle. An empty newScore leaves the previous scores as
// the target when there is no game to ask.
TurboRanking::TurboRanking(Screen& overlay, const turboParams& params, Rect board)
    : Component(overlay.config(), overlay),
      atlas_(textures().getTexture("turboScoreboard")),
      firstRowY_(board.centre().y - kPitch * (kMostPlayers - 1) / 2),
      scores_(params.newScore.empty() ? params.previousScore : params.newScore) {
  buttonPress("turbo_scoreboard_created");
  for (const ScoreRow& player : params.previousScore) {
    if (rows_.size() == kMostPlayers) break;
    // Place and rank both come from the number of rows already there, so they are worked out
    // before addRow appends this one.
    const double y = firstRowY_ + kPitch * static_cast<double>(rows_.size());
    const Group group = newGroup(overlay.group(), {board.centre().x, y});
    addRow(group, player);
    if (player.uid == params.guesser) atlas_.newImageRect(group, "trubo_guesser", {.at = kRole});
    if (player.uid == params.drawer) atlas_.newImageRect(group, "turbo_drawer", {.at = kRole});
  }
}

void TurboRanking::addRow(const Group& group, const ScoreRow& player) {
  const bool own = player.uid == profile().getUserID();
  atlas_.newImageRect(group, own ? "turbo_myscorebase" : "turbo_scorebase");
  PlayerLook look = PlayerLook::of(player);
  look.vip = false;
  newPortrait(config_, group, look,
              {.at = kPortrait, .size = kPortraitSize, .mask = "images/mask/turbopromask.jpg"});

  std::string name = nameToShow(config_, player.nametoview, player.uid);
  if (globals().lang != "en" && (name == "Guest" || name == "guest")) name = translate("Guest");
  newText(
      config_, group,
      {.text = name, .at = kName, .anchor = kAnchorLeft, .maxWidth = 200, .dontTransalte = true});

  const int rank = static_cast<int>(rows_.size()) + 1;
  rows_.push_back(
      {.uid = player.uid,
       .rank = rank,
       .scoreVal = player.score,
       .group = group,
       .badge = atlas_.newImageRect(group, badgeFor(rank), {.at = kBadge}),
       .score = newText(config_, group, {.at = kScore, .fontSize = 60, .maxWidth = 136}),
       .gain = newText(config_, group,
                       {.at = kGain, .fontSize = 38, .color = kGainGreen, .maxWidth = 150})});
  rows_.back().score.setText(pointsText(config_, player.score));
}

void TurboRanking::highlightScoresAndMovePlayers() {
  for (const Row& row : rows_) {
    animate(
        row.score,
        {.time = kPulseTime, .delay = kPulseDelay, .scale = 1.2, .easing = Easing::continuousLoop});
  }
  after(kPulseDelay + kPulseTime, &TurboRanking::doSwapTransitionOfPlayer);
}

void TurboRanking::doSwapTransitionOfPlayer() {
  if (const auto game = gameClass::getInstance(config_)) scores_ = game->getScore();
  const std::vector<ScoreRow> order = withOwnFirstOnTie(scores_, profile().getUserID());
  for (Row& row : rows_) {
    const int rank = rankIn(order, row.uid);
    // Ranks count from 1, and 0 means that the id is not in the order, so it must not reach the
    // index below. Such a row, or one ranked past the board's end, keeps its score and place.
    if (rank == 0 || rank > kMostPlayers) continue;
    const int score = order[rank - 1].score;
    countUp(row, score);
    after(kSlideDelay, [this, &row, rank, score] { moveTo(row, rank, score); });
  }
}

// Adds 1 every 50 ms, and the 15th tick jumps to the end: from 20 to 23 it shows 21, 22, 23 and
// stops, while from 20 to 120 it shows 21 to 34 and then 120. A score that has fallen is shown at
// the first tick.
void TurboRanking::countUp(Row& row, int score) {
  row.gain.setText("+" + pointsText(config_, gainOf(row.scoreVal, score)));
  row.gain.setVisible(true);
  row.count.cancel();
  // The tick count is shared, so copies of the lambda go on from the same number.
  const auto tick = [this, &row, score, ticks = std::make_shared<int>(0)] {
    const int shown =
        ++*ticks == kMostTicks ? score : std::min(boundedSum(row.scoreVal, *ticks), score);
    row.score.setText(pointsText(config_, shown));
    if (shown != score) return;
    row.count.cancel();
    // scoreVal keeps the old score until the gain disappears. A count that begins before then
    // cancels this timer, starts from the old score again and shows the whole gain.
    row.count = after(kGainLingers, [&row, score] {
      row.scoreVal = score;
      row.gain.setVisible(false);
    });
  };
  row.count = every(kTickTime, tick);
}

void TurboRanking::moveTo(Row& row, int rank, int score) {
  row.score.setText(pointsText(config_, score));
  // Stores the new rank and compares the old one, so a row that stays put gets no new badge and no
  // slide. Rank 3 lies 2 * 132 = 264 below the first row.
  if (std::exchange(row.rank, rank) == rank) return;
  row.badge.setFrame(atlas_.frame(badgeFor(rank)));
  animate(row.group, {.time = kSlideTime, .y = firstRowY_ + kPitch * (rank - 1)});
}

}  // namespace quibbel::results
