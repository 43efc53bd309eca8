#include "screens/social/friends/search_bar.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "engine/base/strings.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "screens/menu/account/login_class.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"

namespace quibbel::social {
namespace {

constexpr int kLongestName = 16;
constexpr double kEmptyTextDelay = 500;
/// The room of the magnifier at one end, and of the clear button at the other.
constexpr double kEndWidth = 104;
constexpr double kIconInset = 57;
constexpr double kFontSize = 50;
constexpr double kHintSize = 60;

}  // namespace

SearchTab addSearchTab(Config& config, const Group& parent, const Rect& area) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("friends");
  const Point left{area.left(), area.centre().y};
  const Image ground =
      atlas.newImageRect(parent, "searchtab", {.at = left, .w = area.width, .anchor = kAnchorLeft});
  atlas.newImageRect(parent, "searchicon", {.at = left + Point{kIconInset, 0}});
  return {ground, newText(config, parent,
                          {.text = "Find friends ( Username )",
                           .at = left + Point{kEndWidth, 0},
                           .fontSize = kHintSize,
                           .color = kInk.withAlpha(0.45),
                           .anchor = kAnchorLeft,
                           .maxWidth = area.width - 2 * kEndWidth})};
}

SearchBar::SearchBar(Config& config, Owner& list, SearchBarParams params)
    : Component(config, list),
      params_(std::move(params)),
      tab_(addSearchTab(config, params_.parent, params_.area)) {
  const Rect& area = params_.area;
  tab_.ground.onTouch(bound(&SearchBar::onBarTouch));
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
                                    .at = {area.right() - kIconInset, area.centre().y},
                                    .onPress = clickSound(AudioManager::CLOSE_BTN),
                                    .onRelease = bound(&SearchBar::clear)});
  closeSearch_.setVisible(false);
}

void SearchBar::extendBy(double length) const {
  tab_.ground.setWidth(params_.area.width + length);
  closeSearch_.setX(params_.area.right() + length - kIconInset);
}

bool SearchBar::onBarTouch(const TouchEvent& touch) {
  if (!touch.began()) return true;
  profile().isLoggedinUser() ? setFieldVisible(true) : loginClass::create(config_)->loginPoPUp();
  return true;
}

void SearchBar::onEdit(const EditEvent& event) {
  const bool couldBeName = textLength(event.text) <= kLongestName;
  const bool registered = profile().isLoggedinUser();
  if (event.phase == EditPhase::ended) {
    catcher_.remove();
  } else if (!catcher_) {
    addCatcher();
  }
  if (!event.text.empty()) closeSearch_.setVisible(true);
  tab_.hint.setVisible(event.text.empty() && event.phase != EditPhase::began);

  if (event.phase == EditPhase::editing && registered && couldBeName) search(event.text);
  // Once the typing is over the list keeps only the friends that match, until a search still on
  // its way answers.
  const bool done = event.phase == EditPhase::submitted || event.phase == EditPhase::ended;
  if (done && couldBeName) {
    searchText_ = event.text;
    params_.show({.searchText = event.text});
  }
  if (event.phase == EditPhase::submitted) config_.dismissKeyboard();
}

void SearchBar::addCatcher() {
  catcher_ =
      newHitArea(params_.parent, params_.parent.contentToLocal(screenCentre()), stage().size());
  // It takes no touch, so a control under it still acts; the tap comes only after that, once the
  // finger has lifted, and ends the typing. A drag, which scrolls the list, ends nothing.
  catcher_.onTap(bound([this](Point /*at*/) {
    config_.dismissKeyboard();
    catcher_.remove();
    return false;
  }));
}

void SearchBar::search(const std::string& text) {
  emptyTextTimer_.cancel();
  searchText_ = text;
  if (text.empty()) {
    emptyTextTimer_ = after(kEmptyTextDelay, [this] { params_.show({.searchText = ""}); });
    return;
  }
  // Every keystroke asks on its own, and each answer shows the list as it stands when it comes.
  if (!searching_ || !searching_->isOpen()) searching_ = config_.ui.open<Component>(*this);
  spinner_.show(config_);
  ++onTheirWay_;
  database().searchFriends(text,
                           waitFor(*searching_, {.onReply = bound(&SearchBar::answer),
                                                 .onFailure = bound([this] { endOne(kNoReply); }),
                                                 .handlesErrors = true,
                                                 .showsIndicator = false,
                                                 .showsMessage = false}));
}

void SearchBar::answer(const Json& reply) {
  if (isErrorReply(reply)) return endOne(kErrorReply);
  endOne({});
  showFound(reply);
}

void SearchBar::endOne(const char* fault) {
  spinner_.hide();
  onTheirWay_ = std::max(onTheirWay_ - 1, 0);
  // The searches still on their way may answer, and the last to arrive sets the list: the player
  // hears of a failure only when none is left to answer.
  if (fault != nullptr && onTheirWay_ == 0) showWaitMessage(config_, fault);
}

void SearchBar::showFound(const Json& players) {
  friendsListParams list{.searchText = searchText_};
  for (const FriendEntry& found : FriendEntry::listFromJson(players)) {
    list.serverData.push_back(
        {.uid = found.uid, .nametoview = found.nametoview, .currentAvatar = found.currentAvatar});
  }
  params_.show(list);
}

void SearchBar::abandonSearch() {
  emptyTextTimer_.cancel();
  spinner_.hide();
  onTheirWay_ = 0;
  if (searching_) searching_->close();
}

void SearchBar::clear() {
  buttonPress(params_.clearEvent);
  abandonSearch();
  textbox_.setText({});
  tab_.hint.setVisible(true);
  config_.dismissKeyboard();
  params_.show({});
  closeSearch_.setVisible(false);
}

}  // namespace quibbel::social
