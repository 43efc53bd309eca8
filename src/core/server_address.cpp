/*
 * Fetches the address file with one request and overwrites `HOST` and `PORT` only when the status
 * is 200 and the address parses. The request is carried by a component that the screen registry
 * keeps alive until it closes itself.
 */
#include "core/server_address.h"

#include "core/screen.h"
#include "core/settings.h"
#include "engine/base/json.h"
#include "engine/engine.h"
#include "engine/io/network.h"

namespace quibbel {
namespace {

constexpr auto kAddressFile = "/quibbel/qblVelkKeyProd/serverIP.txt";

class AddressLookUp : public Component {
 public:
  AddressLookUp(Config& config, Callback onDone) : Component(config), onDone_(std::move(onDone)) {
    config.engine.network().get(config.settings.addressFileUrl() + kAddressFile,
                                bound(&AddressLookUp::finish));
  }

 private:
  void finish(const HttpResponse& response) {
    const Json file = Json::parse(response.body).value_or(Json());
    // `port` is only the default here: a `host` of "alpha:800" gives port 800 whatever `port`
    // says.
    const auto address = Address::parse(file["host"].asString(), file["port"].asInt());
    if (response.status == 200 && address) {
      config_.HOST = address->host;
      config_.PORT = address->port;
    }
    // The registry holds a closed component until the frame ends, so `onDone_` can still be called
    // after this.
    close();
    onDone_();
  }

  Callback onDone_;
};

}  // namespace

void lookUpServerAddress(Config& config, Callback onDone) {
  const AppGlobals& globals = config.globals;
  if (globals.newLang != "zh" || globals.lang == "en" || globals.developerMode) return onDone();
  config.ui.open<AddressLookUp>(std::move(onDone));
}

}  // namespace quibbel
