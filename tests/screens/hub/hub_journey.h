// The fixture of the hub's and the lobby's tests: it hears what the server is asked, and can make
// the server push.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/config.h"
#include "data/profile_manager.h"
#include "net/routes.h"
#include "server/areas.h"
#include "tests/support/journey.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {

class HubJourney : public Journey {
 protected:
  /// A registered player on the hub. Nobody but people takes a seat beside them.
  Player& arrive(PlayerOptions options = {.name = "Mia"}) {
    world.serverOptions.practicePlayers = false;
    if (!listener_) {
      listener_ = world.server().context().routes.received.listen(
          [asked = asked_](const server::Request& request) {
            (*asked)[request.route].push_back(request.body);
          });
    }
    Player& player = world.addPlayer(std::move(options));
    openHub(player);
    return player;
  }

  /// The bodies of the requests on a route, so far.
  const std::vector<Json>& asked(std::string_view route) { return (*asked_)[std::string(route)]; }

  void push(Player& player, const Json& body, const std::string& route = server::kOnChat) {
    server::Context& context = world.server().context();
    context.transact([&] { context.clients.push(player.uid(), body, route); });
    world.advance(100);
  }

 private:
  using Requests = std::map<std::string, std::vector<Json>>;

  std::shared_ptr<Requests> asked_ = std::make_shared<Requests>();
  Subscription listener_;
};

}  // namespace quibbel::test
