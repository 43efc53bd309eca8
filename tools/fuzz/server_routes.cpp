// Plays hostile players against a whole server. Random bytes are hardly ever JSON, so the input
// only chooses: for each request a sender, a route, a wait, and which odd values its fields have.
// A refusal is a sound answer; a fault of the server is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "engine/base/strings.h"
#include "engine/io/data_folder.h"
#include "engine/time/clock.h"
#include "server/core/context.h"
#include "server/server.h"
#include "tools/fuzz/fuzzer.h"

namespace quibbel {
namespace {

// The names are split at single spaces, so every line but the last must end in one, or its last
// name would run into the next line's first.
constexpr std::string_view kFieldNames =
    "Aid ac allowDuplicates avatarId b bh blocked c cID coins coinsToMinus curntVal custom_text d "
    "data drawCount drawingDid dw e email emojiId extendTime f_UID fid frame friendUid friends "
    "friendsUid gameInvite game_id guid hint hintOrExtend hints inviteMe key leftOrJoined m msg "
    "msgId msgType newUID noHearts noPowerUps options password powerUps reported_id reqAccept "
    "rewardId rid room searchText skip submit swapWord t token toolId turboMode turnAdHint "
    "turnBased turnBasedGame uid useFreeExtend useHint useTempHints userName username wordLang x y";

// This must stay a valid JSON array, since its items are taken without a check. They are only the
// start of the pool, to which the players' ids and what the server hands out are added.
constexpr std::string_view kOddValues =
    R"([true, false, null, 0, 1, 2, 5, -1, 0.5, 2147483647, -2147483648, 1e18, -1e308, "", "free",
        "m", "fr", "af", "pi", "pm", "uf", "a1", "n1", "hf1", "D1", "D4", "ET", "zh", "abcdef",
        "a@b.co", "0123456789abcdef0123456789abcdef", "%", [], [1, "a", {}], {}])";

// With the longest wait after each, 60 requests let 60 x 20 = 1200 s of virtual time pass at the
// most.
constexpr std::size_t kMostRequests = 60;
constexpr int kMostFields = 6;
constexpr int kLongestWait = 20;

std::string package(char type, const std::string& body = {}) {
  const auto group = [&](int shift) { return static_cast<char>(body.size() >> shift & 0x7F); };
  return std::string{type, group(14), group(7), group(0)} + body;
}

// The route's length has a single byte, so a route can have 255 characters at the most;
// "connector.entryHandler.entry" has 28.
std::string request(const std::string& route, const Json& body) {
  return package(4, std::string{0, 1, static_cast<char>(route.size())} + route + body.dump());
}

// Turns the input into a game of three players against one server. The clock moves only in wait
// and the server's seed is fixed, so that an input which finds a fault can be played again.
class Attack {
 public:
  explicit Attack(std::string_view input)
      : choices_(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()) {
    // Parties and messages are only for registered players who are friends; the third is a guest.
    players_ = {{{server_.addAccount("Ann")}, {server_.addAccount("Ben")}, {server_.addAccount()}}};
    // Each call enters the friendship in one account only, so it takes both to make it mutual.
    befriend(players_[0], players_[1]);
    befriend(players_[1], players_[0]);
    for (Player& player : players_) {
      // Every id is in the pool twice, plain and as a list of one, to suit fields that hold one
      // player and fields that hold several.
      values_.emplace_back(player.account.uid);
      values_.push_back(Json::array({player.account.uid}));
      connect(player);
    }
  }

  void run() {
    // The input is checked only between requests. One that runs out in the middle of a request
    // still completes it, as the provider then answers with the lowest value of each range.
    for (std::size_t sent = 0; sent < kMostRequests && choices_.remaining_bytes() > 0; ++sent) {
      Player& sender = pick(players_);
      const std::string& route = pick(routes_);
      // No random field can displace the key, since "sK" is not among the names.
      server_.receive(sender.connection, request(route, record().set("sK", sender.account.key)));
      wait(choices_.ConsumeIntegralInRange(0, kLongestWait));
      // One value in 16 makes the sender connect anew. It is not 0, which is what an exhausted
      // input gives.
      if (choices_.ConsumeIntegralInRange(0, 15) == 1) connect(sender);
    }
  }

  // Sends the bytes as they are, both over the first player's connection and as the argument of
  // get. It then closes all connections, so it has to come after the requests.
  void sendBare(std::string_view bytes) {
    server_.receive(players_[0].connection, bytes);
    server_.get(bytes);
    for (const Player& player : players_) server_.closed(player.connection);
  }

 private:
  struct Player {
    server::Account account;
    server::ConnectionId connection = 0;
  };

  // The return type keeps the reference and its constness: a player can be changed through it, a
  // route cannot. The list must not be empty, or size() - 1 would wrap round to the largest
  // number.
  template <class List>
  auto pick(List& list) -> decltype(list[0]) {
    return list[choices_.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
  }

  Json record(bool mayNest = true) {
    Json fields = Json::object();
    for (int left = choices_.ConsumeIntegralInRange(0, kMostFields); left > 0; --left) {
      const std::string& name = pick(names_);
      // Only the outer record can nest, which limits the depth: a "data" within "data" gets a
      // plain value from the pool.
      const bool nested = mayNest && (name == "data" || name == "options");
      fields.set(name, nested ? record(false) : pick(values_));
    }
    return fields;
  }

  void befriend(const Player& player, const Player& other) {
    server_.editAccount(player.account.uid,
                        [&](server::Account& own) { own.friends.push_back(other.account.uid); });
  }

  // The old connection is closed before its id is overwritten; on the first call that id is still
  // 0. The two opening packages arrive in one piece, and the entry, with the account's id and key,
  // comes after them.
  void connect(Player& player) {
    server_.closed(player.connection);
    player.connection =
        server_.open({.send = [this](const server::Frame& frame) { learn(*frame); }});
    server_.receive(player.connection, package(1, "{}") + package(2));
    const Json entry = Json::object({{"uid", player.account.uid}, {"sK", player.account.key}});
    server_.receive(player.connection, request("connector.entryHandler.entry", entry));
  }

  /// The ids and words that the server hands out become values for later requests.
  void learn(const std::string& frame) {
    // The JSON follows binary bytes, so it is looked for by its first brace and quote. A frame
    // without them is passed over, and one that does not parse becomes an empty value, which adds
    // nothing.
    const auto start = frame.find("{\"");
    if (start == std::string::npos) return;
    const Json body = Json::parse(frame.substr(start)).value_or(Json());
    for (const char* name : {"rid", "game_id", "fw", "gw"}) {
      // Nothing is removed or compared, so a value that is handed out repeatedly is also picked
      // more often.
      if (body[name]) values_.push_back(body[name]);
    }
  }

  void wait(int seconds) {
    // The server ticks after each second rather than once at the end, so a wait of 20 s gives it
    // 20 ticks. The package afterwards comes from all three players, even when the wait was 0.
    for (; seconds > 0; --seconds) {
      clock_.advance(1000);
      server_.tick();
    }
    for (const Player& player : players_) server_.receive(player.connection, package(3));
  }

  // The order of these members matters, as they are made from top to bottom: the server uses the
  // folder and the clock, and the routes are read from the server.
  FuzzedDataProvider choices_;
  const DataFolder folder_;
  VirtualClock clock_;
  server::Server server_{clock_,
                         {.dataDir = folder_.path(),
                          .seed = 1,
                          .durable = false,
                          .passwordCost = 1,
                          .onFault = [](const std::string& fault) { require(false, fault); }}};
  const std::vector<std::string> routes_ = server_.context().routes.names();
  const std::vector<std::string> names_ = splitString(kFieldNames, ' ');
  Json::Array values_ = Json::parse(kOddValues).value().items();
  std::array<Player, 3> players_;
};

}  // namespace

// The same bytes serve twice, first as choices for well-formed requests and then as raw data.
void fuzz(std::string_view input) {
  Attack attack(input);
  attack.run();
  attack.sendBare(input);
}

}  // namespace quibbel
