/*
 * Fetches the names of the running games from the server and draws them as rows in a scroll view.
 * updateList sends the request and draw takes the reply, so the old rows stay while an answer is
 * awaited. draw rebuilds the content from scratch and has addRow place each name. Nothing here
 * repeats the fetch, so the owner has to call updateList again to keep the list fresh.
 */
#include "screens/hub/live_games.h"

#include <algorithm>

#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/game_class.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"
#include "ui/wording.h"

namespace quibbel::hub {
namespace {

constexpr double kTopPadding = 40;
constexpr double kBottomPadding = 10;
constexpr double kRowPitch = 110;
constexpr double kScrollSlack = 100;
constexpr double kNameInset = 80;
constexpr double kRowTextHeight = 65;
constexpr int kNameLimit = 11;

}  // namespace

LiveGames::LiveGames(Config& config, Owner& leader, const LiveGamesParams& params)
    : Component(config, leader), params_(params), group_(newGroup(params.parent)) {
  const Rect& area = params.area;
  textures()
      .getTexture("gameSelection")
      .newImageRect(group_, "gamelistbase",
                    {.at = area.centre(), .w = area.width, .h = area.height});
  gameListScrollView_ = newScrollView(config.engine, group_,
                                      {.at = area.centre(),
                                       .size = area.size(),
                                       .startPadding = kTopPadding,
                                       .endPadding = kBottomPadding});
}

void LiveGames::updateList() {
  networker().request(routes::gameWorldList, Json::object(), bound(&LiveGames::draw));
}

void LiveGames::setVisible(bool visible) {
  group_.setVisible(visible);
  // Showing the list again does not bring the rows back; it stays empty until a later reply is
  // drawn.
  if (!visible) gameListScrollView_.content().removeChildren();
}

void LiveGames::draw(const Json& reply) {
  // A reply without a list leaves the present rows alone, whereas an empty list clears them and
  // puts up the hint.
  if (!reply["gameList"] || (params_.restsDuringGame && gameClass::getInstance(config_))) return;
  std::vector<std::string> names = reply["gameList"].asStrings();
  if (params_.upwards) std::ranges::reverse(names);
  gameListScrollView_.content().removeChildren();
  // This is the top edge of the next row. Two names get their centres at 32.5 and 142.5 and end at
  // 220, which makes the scroll length 320.
  double bottom = 0;
  for (const std::string& name : names) {
    addRow(name, bottom + kRowTextHeight / 2);
    bottom += kRowPitch;
  }
  gameListScrollView_.setScrollLength(bottom + kScrollSlack);
  if (!names.empty()) return;
  newText(config_, gameListScrollView_.content(),
          {.text = "Ongoing games should be shown here",
           .at = {params_.area.width / 2, params_.area.height / 2 - kTopPadding},
           .fontSize = 60,
           .color = kLilac.withAlpha(0.7),
           .width = params_.area.width * 0.8});
}

void LiveGames::addRow(const std::string& name, double y) {
  const Texture atlas = textures().getTexture("gameSelection");
  const Group row = newGroup(gameListScrollView_.content(), {params_.area.width / 2, y});
  // The separator's width sets both ends of the row: the star starts at the left end and the badge
  // stops at the right one. It lies 55 below the row's centre, halfway to the next row.
  const double half = atlas.newImageRect(row, "Seperator", {.at = {0, kRowPitch / 2}}).width() / 2;
  atlas.newImageRect(row, "gameselectstar", {.at = {-half, 0}, .anchor = kAnchorLeft});
  const bool isGuest = name == "guest" || name == "Guest";
  // The pieces are translated here one by one, because a player's name must not be looked up as a
  // phrase.
  newText(
      config_, row,
      {.text = (isGuest ? translate("Guest") : cutName(name, kNameLimit)) + translate("'s game"),
       .at = {kNameInset - half, 0},
       .fontSize = 50,
       .anchor = kAnchorLeft,
       .maxWidth = half,
       .maxHeight = kRowTextHeight,
       .dontTransalte = true});
  const Image badge =
      atlas.newImageRect(row, "livegame", {.at = {half, 0}, .anchor = kAnchorRight});
  newText(config_, row,
          {.text = "In Progress",
           .at = badge.bounds().centre(),
           .fontSize = 50,
           .maxWidth = badge.width() * 0.82,
           .maxHeight = kRowTextHeight});
}

}  // namespace quibbel::hub
