// The second half of the loading scene: it connects, settles which account plays, fetches that
// player's data and hands over to the main menu.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "data/account_record.h"
#include "engine/text/text.h"

namespace quibbel {

class Json;
class Random;

/// The user name in the `playerdetails` file that the first edition has left on the device.
std::optional<std::string> firstEditionUserName(std::string_view playerdetails);

/// An id for a player who has no account yet: "t" and 4 or 5 digits, drawn from the text of
/// `quotient()` (the clock's seconds over the milliseconds since start).
std::string temporaryUserId(Random& random, const std::function<double()>& quotient);

class StartUp : public Component {
 public:
  /// Sends the connectivity probe. `status` is the line on which progress is shown.
  StartUp(Config& config, Owner& scene, Text status);

  /// Makes one attempt to connect.
  void connect();

 private:
  void awaitProbe();
  void connectAgain();
  void onEntryReply(const Json& reply);
  void onConnectionError();

  /// Claims a record that names no server, or leaves it, by whether the server knows its id.
  void settleClaim(bool known);
  void chooseAccount();
  void createGuest();
  /// Before a new guest, after a refusal, offers the server the accounts kept beside the record,
  /// one after another, with their ids and keys: the first that it accepts plays.
  void offerKeptAccounts(std::vector<KeptAccount> left);
  void makeGuest();
  void upgradeAccount(const std::string& userName);
  void onUpgradeReply(const Json& reply);
  /// Has the player choose a name for the upgraded account, or one of its two.
  void settleName(const Json& reply);
  /// Moves the connection to the account of a reply, and stores its id and key.
  void adoptAccount(const Json& reply, Callback then);
  void fetchDetails(Callback then);
  Callback handOver() const;

  void showStatus(std::string_view text, std::string_view ending = {});

  Text status_;
  bool probeAnswered_ = false;
  /// Starts a new attempt when the present one stays silent.
  Timer watchdog_;
  /// Waits for the record to be written before a new guest is made.
  Subscription savingAgain_;
};

}  // namespace quibbel
