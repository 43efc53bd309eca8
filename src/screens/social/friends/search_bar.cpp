#include "screens/social/friends/search_bar.h"

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "screens/menu/account/login_class.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"

namespace quibbel::social {
namespace {

constexpr int kLongestName = 16;
constexpr double kEmptyTextDelay = 500;
/// The room of the magnifier at one end, and of the clear button at the other.
constexpr double kEndWidth = 104;
constexpr double kFontSize = 50;

}  // namespace

Text addSearchTab(Config& config, const Group& parent, const Rect& area) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("friends");
  const double y = area.centre().y;
  atlas.newImageRect(parent, "searchtab", {.at = area.centre(), .w = area.width});
  atlas.newImageRect(parent, "searchicon", {.at = {area.left() + kEndWidth * 0.55, y}});
  return newText(config, parent,
                 {.text = "Find friends ( Username )",
                  .at = {area.left() + kEndWidth, y},
                  .fontSize = kFontSize,
                  .color = kInk.withAlpha(0.45),
                  .anchor = kAnchorLeft,
                  .maxWidth = area.width - 2 * kEndWidth});
}

void openAccountPopUp(Config& config) { loginClass::create(config)->loginPoPUp(); }

SearchBar::SearchBar(Config& config, Owner& list, SearchBarParams params)
    : Component(config, list), params_(std::move(params)) {
  const Rect& area = params_.area;
  hint_ = addSearchTab(config, params_.parent, area);
  newHitArea(params_.parent, area.centre(), area.size()).onTouch(bound(&SearchBar::onBarTouch));
  textbox_ = newTextField(config.engine, params_.parent,
                          {.at = area.centre(),
                           .size = {area.width - 2 * kEndWidth, area.height},
                           .fontSize = kFontSize,
                           .color = kInk,
                           .font = textures().getFontFileName(),
                           .onEdit = bound(&SearchBar::onEdit)});
  textbox_.setName("search field");
  closeSearch_ = newButton(config, {.parent = params_.parent,
                                    .sheet = textures().getTexture("friends"),
                                    .defaultFrame = "closesearchup",
                                    .overFrame = "closesearchdown",
                                    .at = {area.right() - kEndWidth * 0.55, area.centre().y},
                                    .onPress = clickSound(AudioManager::CLOSE_BTN),
                                    .onRelease = bound(&SearchBar::clear)});
  closeSearch_.setVisible(false);
}

bool SearchBar::onBarTouch(const TouchEvent& touch) {
  if (touch.began()) profile().isLoggedinUser() ? setFieldVisible(true) : openAccountPopUp(config_);
  return true;
}

void SearchBar::onEdit(const EditEvent& event) {
  const bool couldBeName = textLength(event.text) <= kLongestName;
  const bool registered = profile().isLoggedinUser();
  if (!event.text.empty()) closeSearch_.setVisible(true);
  hint_.setVisible(event.text.empty() && event.phase != EditPhase::began);

  if (event.phase == EditPhase::editing && registered && couldBeName) search(event.text);
  if (event.phase == EditPhase::submitted) {
    // A registered player's list shows this text already, and with it the players found.
    if (!registered && couldBeName) params_.show({.searchText = event.text});
    config_.dismissKeyboard();
  }
}

void SearchBar::search(const std::string& text) {
  abandonSearch();
  if (text.empty()) {
    emptyTextTimer_ = after(kEmptyTextDelay, [this] { params_.show({.searchText = ""}); });
    return;
  }
  searching_ = config_.ui.open<Component>(*this);
  const auto onReply = [this, text](const Json& players) { showFound(text, players); };
  database().searchFriends(text, waitFor(*searching_, {.onReply = bound(onReply)}));
}

void SearchBar::showFound(const std::string& text, const Json& players) {
  friendsListParams list{.searchText = text};
  for (const FriendEntry& found : FriendEntry::listFromJson(players)) {
    list.serverData.push_back(
        {.uid = found.uid, .nametoview = found.nametoview, .currentAvatar = found.currentAvatar});
  }
  params_.show(list);
}

void SearchBar::abandonSearch() {
  emptyTextTimer_.cancel();
  if (searching_) searching_->close();
}

void SearchBar::clear() {
  buttonPress(params_.clearEvent);
  abandonSearch();
  textbox_.setText({});
  hint_.setVisible(true);
  config_.dismissKeyboard();
  params_.show({});
  closeSearch_.setVisible(false);
}

}  // namespace quibbel::social
