/*
 * Turns the stored friend lists into scrolling rows and carries out what is tapped on them.
 * `friends_list` only starts a timer; `build` then collects the listings, replaces the old view
 * and fills the new one, with the remainder behind a button if the caller limited the first rows.
 * The rows share one set of actions, and those behind their buttons report an analytics event
 * before they act. Once a friend request is accepted or declined, the list is built again.
 */
#include "screens/social/friends/friend_browser.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"

namespace quibbel::social {
namespace {

constexpr double kBuildDelay = 30;
constexpr double kTapPause = 500;
constexpr double kRequestTimeout = 9000;
constexpr double kRowStep = FriendRow::kHeight * 1.05;
constexpr double kPadding = 22;

}  // namespace

// `params_` has to be declared before `search_`, because the search bar is set up from it after
// `params` has been moved away.
FriendBrowser::FriendBrowser(Config& config, Owner& screen, FriendBrowserParams params)
    : Component(config, screen),
      params_(std::move(params)),
      search_(config, *this,
              {.parent = params_.searchParent,
               .area = params_.searchArea,
               .clearEvent = params_.eventPrefix + "closesearch",
               .show = bound([this](const friendsListParams& list) { friends_list(list); })}) {}

void FriendBrowser::friends_list(const friendsListParams& params, Callback callback) {
  // Of several calls within 30 ms only the last one builds, and the callbacks of the others are
  // dropped with their timers.
  friendsListTimer_.cancel();
  friendsListTimer_ = after(kBuildDelay, [this, params, callback = std::move(callback)] {
    build(params);
    callIfSet(callback);
  });
}

void FriendBrowser::build(const friendsListParams& params) {
  listings_ = listPlayers(profile().getfriends(), profile().getRecentFriendList(), params);
  view_.remove();
  rows_.clear();
  // The rows are new, so a pause left over from the old list must not swallow their first taps.
  tapPause_.cancel();
  view_ = newScrollView(config_.engine, params_.listParent,
                        {.at = params_.listArea.centre(),
                         .size = params_.listArea.size(),
                         .startPadding = kPadding,
                         .endPadding = kPadding});
  search_.raiseCatcher();
  // With 50 listings and a limit of 20, 20 rows are made and the button follows; without a limit
  // all 50 are made.
  addRowsUpTo(std::min(listings_.size(), params_.firstRows.value_or(listings_.size())));
  if (rows_.size() < listings_.size()) addSeeMore();
  if (params.frommain) showUnread();
  // The count is that of the listings, including those still behind the button.
  callIfSet(params_.onBuilt, listings_.size());
}

Point FriendBrowser::placeOf(std::size_t index) const {
  // Positions are row centres. The first lies half a row down and each further one 1.05 rows
  // lower, so index 2 is at 2.6 row heights.
  return {params_.listArea.width / 2,
          FriendRow::kHeight / 2 + kRowStep * static_cast<double>(index)};
}

void FriendBrowser::addRowsUpTo(std::size_t count) {
  const RowActions shared = actions();
  // Starts after the rows that exist, so the same call makes the first batch and later adds the
  // rest without repeating one.
  for (std::size_t i = rows_.size(); i < count; ++i) {
    rows_.push_back(config_.ui.open<FriendRow>(view_.content(), placeOf(i), listings_[i], shared));
  }
}

void FriendBrowser::addSeeMore() {
  // The button takes the place of the next row, which is why it must be gone before the others are
  // added.
  const Group holder = newGroup(view_.content(), placeOf(rows_.size()));
  newButton(config_, {.parent = holder,
                      .sheet = textures().getTexture("friends"),
                      .defaultFrame = "seemore_friends",
                      .overFrame = "seemore_friends",
                      .onPress = clickSound(),
                      .onRelease = bound([this, holder] {
                        // The tap would otherwise go on to the row that takes the button's place.
                        tapPause_ = after(kTapPause, [] {});
                        holder.remove();
                        addRowsUpTo(listings_.size());
                      })});
}

void FriendBrowser::showUnread() {
  const ChatCount unread = profile().getChatCount();
  for (const auto& row : rows_) {
    const auto count = unread.find(row->entry().uid);
    if (count != unread.end()) row->setUnread(count->second);
  }
}

RowActions FriendBrowser::actions() {
  return {.invite = reported("inviteParty", params_.invite),
          .accept = reported(
              "acceptFriendBtn",
              [this](FriendRow& row) { acceptFriendRequest(*this, row.entry().uid, waitAt(row)); }),
          .decline = reported("rejectFriendBtn",
                              [this](FriendRow& row) {
                                declineFriendRequest(*this, row.entry().uid, waitAt(row));
                              }),
          .addFriend = reported("friendReqBtn", [this](FriendRow& row) { addFriend(row); }),
          .open = bound([this](FriendRow& row) {
            if (!tapPause_) callIfSet(params_.open, row);
          })};
}

// The name is the caller's prefix plus the event, as in "addFriendsToParty_" + "inviteParty". An
// action that the caller left unset still reports its tap.
RowAction FriendBrowser::reported(const std::string& event, RowAction action) {
  return bound([this, event, action = std::move(action)](FriendRow& row) {
    buttonPress(params_.eventPrefix + event);
    callIfSet(action, row);
  });
}

FriendshipWait FriendBrowser::waitAt(const FriendRow& row) {
  // Success and failure both rebuild from the stored lists. A failed request thus brings the row
  // back with fresh buttons. The call passes no parameters, so the default listing replaces
  // whatever was shown.
  const Callback rebuild = bound([this] { friends_list(); });
  return {.onDone = rebuild,
          .onFailure = rebuild,
          .indicator = {.group = view_.content(), .at = row.usedControl()}};
}

void FriendBrowser::addFriend(FriendRow& row) {
  // The search can't be cleared while the request runs. Every outcome handled below must enable it
  // again, or the clear button would stay dead.
  search_.setClearEnabled(false);
  const Callback enableClear = bound([this] { search_.setClearEnabled(true); });
  // A failure also gives the row its button back. That part is bound to the row and not to the
  // browser, since a rebuild may have replaced the row meanwhile.
  const auto onFailure = [enableClear, restore = row.bound(&FriendRow::restoreControl)] {
    enableClear();
    restore();
  };
  sendFriendRequest(
      config_, row.entry().uid,
      waitFor(*this,
              {.onReply = bound(enableClear),
               .onFailure = onFailure,
               .indicator = {.group = view_.content(), .at = row.usedControl(), .nomask = true},
               .timeout = kRequestTimeout}));
}

}  // namespace quibbel::social
