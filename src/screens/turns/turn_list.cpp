/*
 * Lays out the stored games in a scroll view, from top to bottom. The constructor sorts them by
 * whose move it is, then adds the player's section and the opponent's. A running length decides
 * where the next header or row goes, so the order of the calls is the order on the screen.
 * Refreshing plays a short animation and then asks the owner for a new list.
 */
#include "screens/turns/turn_list.h"

#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/turns/turn_row.h"
#include "screens/turns/turn_rules.h"

namespace quibbel::turns {
namespace {

// In heights of the row and of the header.
constexpr double kRowStep = 1.15;
constexpr double kHeaderStep = 2;
constexpr double kSeeMoreScale = 0.75;

constexpr double kRefreshInset = 46;
constexpr double kRefreshPull = 150;
constexpr double kRefreshPullTime = 300;
constexpr double kRefreshSpinTime = 1000;
// Counted from the same moment as the pull and the spin: the list is pulled down after 300, and
// the spinner makes one and a half turns before the rebuild at 1500.
constexpr double kRefreshTime = 1500;

}  // namespace

TurnList::TurnList(Config& config, gameList& hub, TurnListParams params)
    : Screen(config, params.parent),
      hub_(hub),
      params_(std::move(params)),
      atlas_(textures().getTexture("gameSelection")),
      view_(newScrollView(
          config.engine, group_,
          {.at = params_.area.centre(), .size = params_.area.size(), .endPadding = 30})),
      rowStep_(atlas_.getWidthHeight("playerlist").height * kRowStep) {
  std::vector<TurnGame> yours;
  std::vector<TurnGame> theirs;
  for (const TurnGame& game : profile().getTurnGames()) {
    const Mover mover = whoseMove(game, profile().getUserID());
    // Games in which nobody is to move are left out of both sections.
    if (mover != Mover::nobody) (mover == Mover::player ? yours : theirs).push_back(game);
  }
  addYourTurn(yours);
  addTheirTurn(theirs);
}

// Starting from zero, a claim of 100 answers y = 50 and a following one of 60 answers y = 130,
// with the length then at 160. Anything placed without a claim will be overlapped by the next row.
Point TurnList::claim(double height) {
  length_ += height;
  return {screenCentre().x, length_ - height / 2};
}

Image TurnList::addHeader(std::string_view frame, const std::string& title) {
  // A header claims twice its own height and is centred in it, which leaves half a header free
  // above and below.
  const Point at = claim(atlas_.getWidthHeight(frame).height * kHeaderStep);
  Image header = atlas_.newImageRect(view_.content(), frame, {.at = at});
  createText(config_, view_.content(), title, at, 55);
  return header;
}

// bind_front stores a copy of the game, so the delete handler does not depend on the vectors of
// the constructor, which are gone by the time it is pressed.
std::shared_ptr<TurnRow> TurnList::addRow(const TurnGame& game, bool yourMove) {
  return config_.ui.open<TurnRow>(
      hub_, TurnRowParams{.parent = view_.content(),
                          .at = claim(rowStep_),
                          .game = game,
                          .yourMove = yourMove,
                          .onDelete = std::bind_front(params_.deleteGame, game)});
}

void TurnList::addYourTurn(const std::vector<TurnGame>& games) {
  const Image header = addHeader("yourturn", "Your Turn");
  refreshBtn_ = newButton(config_, {.parent = view_.content(),
                                    .sheet = atlas_,
                                    .defaultFrame = "refreshup",
                                    .overFrame = "refreshdown",
                                    .at = {header.bounds().right() - kRefreshInset, header.y()},
                                    .onRelease = hub_.gated(bound(&TurnList::refresh))});
  // A beginner has at most one drawing and has not yet seen the rows fade in. The panel sets that
  // flag once the fade is over, so later lists come up without it.
  const bool beginner =
      !profile().getTurnListFirstTime() && profile().getTurnBasedDrawingCount() <= 1;
  for (const TurnGame& game : games) {
    const auto row = addRow(game, true);
    if (!beginner) continue;
    row->markAsNew();
    newRows_.push_back(row->group());
  }
  // With no games, a single row that leads to a new game fills the section. It does not count as a
  // turn: the hub is still told zero.
  if (games.empty()) {
    config_.ui.open<TurnRow>(hub_, view_.content(), claim(rowStep_), params_.findGame);
  }
  hub_.setTurnBasedCount(static_cast<int>(games.size()));
}

void TurnList::addTheirTurn(const std::vector<TurnGame>& games) {
  addHeader("theirturn", "Their Turn");
  std::vector<TurnGame> folded;
  bool anyStale = false;
  // The loop variable must stay a reference, because the first game is recognised by its address.
  // With a copy the comparison would never match, and a stale first game would be folded away.
  for (const TurnGame& game : games) {
    const bool stale = Age::between(game.last_modified, runtime_.epochSeconds()).isStale();
    anyStale = anyStale || stale;
    // The newest game shows however old it is.
    if (stale && &game != &games.front()) {
      folded.push_back(game);
    } else {
      addRow(game, false);
    }
  }
  if (anyStale) addSeeMore(folded);
}

void TurnList::addSeeMore(const std::vector<TurnGame>& games) {
  const Size size = atlas_.getWidthHeight("seemore_turnbased");
  // Placed right after the last row without claiming room: at a length of 900 and a height of 80
  // its middle is at 940. The rows it reveals then start at 900 and take its place.
  seeMore_ = newButton(config_, {.parent = view_.content(),
                                 .sheet = atlas_,
                                 .defaultFrame = "seemore_turnbased",
                                 .overFrame = "seemore_turnbased",
                                 .at = {screenCentre().x, length_ + size.height / 2},
                                 .onPress = hub_.onButtonDown(),
                                 .onRelease = hub_.gated(bound([this, games] {
                                   // The games are captured by value, since the vector they come
                                   // from ends with the constructor. The loop reads them from the
                                   // handler of this very button, so the button goes last.
                                   for (const TurnGame& game : games) addRow(game, false);
                                   seeMore_.remove();
                                 }))});
  seeMore_.setScale(kSeeMoreScale);
}

/// The server pushes every change, so there is nothing to ask it.
void TurnList::refresh() {
  buttonPress("turnBased_refreshBtnPressed");
  // Hidden so that the wait cannot be started twice. It need not come back, because the rebuilt
  // list brings its own button.
  refreshBtn_.setVisible(false);
  // Sits above the top of the content, in the middle of the gap that the pull opens: -75 for a
  // pull of 150. It is translated here, before the dots are added, and so must not be translated
  // again.
  const Text text = newText(config_, view_.content(),
                            {.text = translate("Refreshing games") + "...",
                             .at = {screenCentre().x + 50, -kRefreshPull / 2},
                             .fontSize = 65,
                             .maxWidth = 800,
                             .dontTransalte = true});
  animate(atlas_.newImageRect(view_.content(), "refreshspinner",
                              {.at = {text.bounds().left() - 70, text.y()}}),
          {.time = kRefreshSpinTime, .rotation = 360, .iterations = 0});
  // A negative position scrolls past the top and brings the text and the spinner into view.
  view_.scrollTo(-kRefreshPull, kRefreshPullTime);
  after(kRefreshTime, params_.rebuild);
}

}  // namespace quibbel::turns
