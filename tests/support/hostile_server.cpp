/*
 * Hooks into the world's server messages and, for a random share of the data packages, drops,
 * doubles, replays or rewrites them. The rewriting finds the JSON body, changes something in it
 * and corrects the length in the header, so that the package still frames well and the damage
 * reaches the code that reads the content. All choices come from one seeded generator.
 */
#include "tests/support/hostile_server.h"

namespace quibbel::test {
namespace {

constexpr char kDataPackage = 4;
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kHistorySize = 200;

}  // namespace

HostileServer::HostileServer(World& world, std::uint64_t seed, double share)
    : world_(world), random_(seed), share_(share) {
  // The hook holds a bare pointer to this object, so the destructor has to clear it.
  world.onServerMessage = std::bind_front(&HostileServer::pass, this);
}

HostileServer::~HostileServer() { world_.onServerMessage = {}; }

bool HostileServer::pass(Player& receiver, std::string& package) {
  // Other kinds of package, and those without a body, go through untouched and are not remembered.
  if (package.size() <= kHeaderSize || package[0] != kDataPackage) return true;
  auto& history = history_[&receiver];
  if (history.size() == kHistorySize) history.erase(history.begin());
  // Kept before any spoiling, so the history holds packages as the server sent them. The current
  // one is among them and may be picked below.
  history.push_back(package);
  if (random_.fraction() >= share_) return true;
  // Of ten equal chances, one drops the package, one doubles it, one appends an earlier one, and
  // seven spoil the body.
  switch (random_.between(0, 9)) {
    case 0:
      return false;
    case 1:
      package += package;
      break;
    case 2:
      package += random_.pick(history);
      break;
    default:
      spoilBody(package);
  }
  return true;
}

void HostileServer::spoilBody(std::string& package) {
  // The body is the longest end of the package that reads as JSON.
  for (auto start = package.find_first_of("{[", kHeaderSize); start != std::string::npos;
       start = package.find_first_of("{[", start + 1)) {
    const auto body = Json::parse(std::string_view(package).substr(start));
    if (!body) continue;
    package.replace(start, std::string::npos, spoiled(*body).dump());
    // Bytes 1 to 3 hold the length without the header, highest byte first: 70000 becomes 1, 17,
    // 112.
    const std::size_t length = package.size() - kHeaderSize;
    for (int byte = 1; byte <= 3; ++byte)
      package[byte] = static_cast<char>(length >> 8 * (3 - byte));
    return;
  }
}

Json HostileServer::spoiled(const Json& value) {
  // A string that itself contains JSON is opened, spoiled inside and packed again, so damage also
  // reaches nested messages.
  if (const Json inner = value.unwrapped(); value.isString() && !inner.isString()) {
    return random_.between(0, 3) == 0 ? oddValue() : Json(spoiled(inner).dump());
  }
  // An empty value has nothing to descend into. Otherwise one in eight is replaced here, and the
  // rest pass the damage on to a single child.
  if (value.empty() || random_.between(0, 7) == 0) return oddValue();
  Json result = value;
  if (value.isObject()) {
    // The references point into value, not into result, so they stay valid when result loses the
    // key.
    const auto& [key, member] = random_.pick(value.members());
    random_.between(0, 3) == 0 ? result.erase(key) : void(result.set(key, spoiled(member)));
  } else if (random_.between(0, 3) == 0) {
    // Fills the array with 7 to 300 copies of one of its items.
    result = Json::Array(random_.between(7, 300), random_.pick(value.items()));
  } else {
    Json& item = result.editItems()[random_.between(0, static_cast<int>(value.size()) - 1)];
    item = spoiled(item);
  }
  return result;
}

Json HostileServer::oddValue() {
  // Mixes wrong types with extremes: 1e300 fits no integer, 2147483647 is the largest signed
  // 32-bit one, and the bytes FF C0 are not valid UTF-8.
  const Json values[] = {Json(),
                         true,
                         false,
                         0,
                         -1,
                         0.5,
                         1e300,
                         -1e300,
                         2147483647,
                         "",
                         "NC",
                         "7",
                         "[",
                         "../../escape.zip",
                         "file:///etc/passwd",
                         "\xFF\xC0",
                         std::string(20'000, 'W'),
                         Json::array(),
                         Json::object(),
                         Json::array({Json(), 1, "x", Json::array()})};
  return random_.pick(values);
}

}  // namespace quibbel::test
