/*
 * Plays one turn through its phases: choosing, drawing, revealing and done. The constructor sends
 * the offer, and tick then counts down and moves the turn on, while draw, guess and hint have an
 * effect only during drawing. A right guess, a finished clock or an idle drawer leads to reveal.
 * Points go straight to the seats of the shared table, and purchases and statistics to the
 * accounts. Accepted draw codes are kept in order, so that resume can bring a returning player's
 * canvas up to date.
 */
#include "server/game/turn.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "server/game/draw_code.h"
#include "server/game/scoring.h"

namespace quibbel::server {
namespace {

constexpr int kLongestGuess = 40;
constexpr int kShortestWordWithFreeLetter = 5;

Json guessPush(const Seat& seat, const std::string& text, bool correct) {
  return Json::object(
      {{"g", correct ? 1 : 0}, {"Uid", seat.uid}, {"name", seat.name()}, {"pt", text}});
}

/// The codes that put a canvas back to how a turn begins: pencil, black, and nothing drawn.
Json freshCanvas() {
  return Json::array({*drawCode(Json::object({{"bh", "D2"}})),
                      *drawCode(Json::object({{"bh", "DC"}, {"c", 6}})),
                      *drawCode(Json::object({{"ac", "DG"}}))});
}

}  // namespace

Turn::Turn(Context& context, Table& table, const Seat& drawer, Offer offer, Callback onChosen)
    : context_(context),
      pace_(context.options.pace),
      table_(table),
      drawer_(drawer.uid),
      drawerName_(drawer.name()),
      offer_(offer),
      onChosen_(std::move(onChosen)) {
  // The phase comes first, as tellChoiceTime sends the seconds that it sets.
  enter(Phase::choosing, pace_.betweenTurns);
  table_.tellAll(offerPush());
  tellChoiceTime();
}

void Turn::tick() {
  --secondsLeft_;
  ++secondsPassed_;
  if (phase_ == Phase::choosing) {
    // The clock starts the drawing whether or not the drawer has chosen.
    secondsLeft_ > 0 ? tellChoiceTime() : start();
  } else if (phase_ == Phase::drawing) {
    tickDrawing();
  } else if (secondsLeft_ <= 0) {
    enter(Phase::done, 0);
  }
}

void Turn::abandon() {
  // This moves on to revealing, so the next check returns and tick runs the reveal to its end. A
  // turn that is already revealing or done is left alone.
  if (phase_ == Phase::drawing) reveal();
  if (phase_ != Phase::choosing) return;
  // Only the start of a turn closes the board that clients have opened for it.
  start();
  enter(Phase::done, 0);
}

void Turn::enter(Phase phase, int seconds) {
  phase_ = phase;
  secondsLeft_ = seconds;
  // Time passed counts from the start of the phase, so the wait for an idle drawer does not
  // include the choosing.
  secondsPassed_ = 0;
}

Json Turn::offerPush() const {
  return Json::object({{"w", true},
                       {"Uid", drawer_},
                       {"DN", drawerName_},
                       {"dw", offer_[0]->english},
                       {"fw", offer_[1]->english},
                       {"sw", offer_[2]->english},
                       {"tw", offer_[3]->english},
                       {"fp", 1},
                       {"sp", 2},
                       {"tp", 3}});
}

void Turn::repeatOffer(const std::string& uid) const {
  // A drawer who has chosen does not get the board again; the others still do.
  if (uid != drawer_ || !chosen_) context_.clients.push(uid, offerPush());
}

void Turn::tellChoiceTime() const {
  table_.tellAll(Json::object({{"ct", true},
                               {"timer", secondsLeft_},
                               {"dispTime", pace_.wordChoice},
                               {"drawerUid", drawer_}}));
}

Json Turn::choose(const std::string& uid, const Json& request) {
  if (phase_ != Phase::choosing || uid != drawer_ || chosen_) throw Refusal("nothing to choose");
  const auto word = std::ranges::find(offer_, request["dw"].asString(), &Word::english);
  if (word == offer_.end()) throw Refusal("word not offered");
  // The place in the offer is the price: the first word is free and the fourth costs 3, as the
  // offer push says.
  const int price = static_cast<int>(word - offer_.begin());
  if (price > 0) {
    const Payment payment = request["cID"] == "free" ? Payment::freeUse : Payment::powerUps;
    payForWord(context_.accounts.edit(uid), payment, price);
  }
  // The choice is stored only after the payment, so a payment that throws leaves the drawer free
  // to choose again.
  price_ = price;
  chosen_ = true;
  onChosen_();
  return table_.find(uid)->practice ? Json() : totalsReply(context_.accounts.get(uid));
}

void Turn::start() {
  enter(Phase::drawing, pace_.turn);
  for (const Seat& seat : table_.seats) {
    // A player who is away misses the start push, so the canvas there may still hold an earlier
    // turn. codesSince relies on this mark.
    const bool absent = static_cast<bool>(seat.absence);
    players_[seat.uid].canvas = absent ? Canvas::otherTurn : Canvas::thisTurn;
  }
  table_.tellAll(Json::object({{"st", true}, {"Uid", drawer_}, {"gw", word().english}}));
}

void Turn::tickDrawing() {
  const bool longWord = textLength(word().english) >= kShortestWordWithFreeLetter;
  // One letter is given away, once the last third begins: at 30 seconds left of a turn of 90. The
  // check for an empty list keeps it at one, also when an extension brings the clock back above
  // that point.
  if (longWord && freeLetters_.empty() && secondsLeft_ <= pace_.turn / 3) {
    freeLetters_.push_back(pickLetter(word(), "", {}, context_.random).value());
  }
  Json push = Json::object({{"gt", secondsLeft_}});
  // The letter is sent again with each tick, so a player who comes back later gets it too.
  for (const Letter& letter : freeLetters_) {
    push.edit("hintAutoReval")
        .push(Json::object({{"i", letter.position}, {"ch", letter.character}}));
  }
  const bool idle = marks_ == 0 && secondsPassed_ >= pace_.idleDrawer;
  // With a wait of 20 seconds and a notice of 10, the warning starts at 20 seconds with 10 to go,
  // and the turn is revealed at 30. A first mark calls it off.
  const int patience = pace_.idleDrawer + pace_.idleNotice - secondsPassed_;
  if (idle) push.set("noDrawerTime", patience);
  table_.tellAll(push);
  if (secondsLeft_ <= 0 || (idle && patience <= 0)) reveal();
}

void Turn::draw(const std::string& uid, const Json& event, ConnectionId from) {
  if (phase_ != Phase::drawing) return;
  // Extensions come before the check for the drawer, as the guessers may buy them too.
  if (isExtension(event)) return extend(uid, event, from);
  const auto code = drawCode(event);
  // The stroke check stands last because it also notes which window began a stroke; an event
  // refused for another reason must not change that.
  if (uid == drawer_ && code && codes_.size() < kMostDrawCodes && keepsStrokeWhole(event, from)) {
    record(uid, *code, from);
  }
}

/// The drawer may draw on two windows at once, and every canvas joins a stroke's points to the last
/// one it got: while the window that began the last stroke is there, the others' points are
/// dropped.
bool Turn::keepsStrokeWhole(const Json& event, ConnectionId from) {
  if (event["b"]) {
    strokeFrom_ = from;
    return true;
  }
  // Choices of tool or colour are no part of a stroke and pass from any window.
  if ((!event["m"] && !event["e"]) || from == strokeFrom_) return true;
  const std::vector<ConnectionId> drawers = context_.clients.connectionsOf(drawer_);
  return std::ranges::find(drawers, strokeFrom_) == drawers.end();
}

void Turn::record(const std::string& uid, const std::string& code, ConnectionId from) {
  codes_.push_back(code);
  // Only marks keep the drawer from being idle and let the drawing count in the statistics.
  marks_ += isMark(code) ? 1 : 0;
  const Json push = Json::object({{"d", true}, {"data", Json::array({code}).dump()}});
  table_.tellOthers(uid, push);
  // The sender's other windows show the same canvas.
  context_.clients.pushToOthers(uid, from, push);
}

void Turn::extend(const std::string& uid, const Json& event, ConnectionId from) {
  // The sender has counted the event at once, whether or not it is granted.
  distrustCount(uid);
  Player& player = players_[uid];
  // Each player gets one extension a turn, and a repeated request costs nothing. The flag is set
  // after the payment, so one that throws does not use up the chance.
  if (player.extended) return;
  payForExtension(context_.accounts.edit(uid),
                  event["useFreeExtend"] ? Payment::freeUse : Payment::powerUps);
  player.extended = true;
  ++player.unannouncedExtensions;
  // This can leave more seconds than a whole turn has, which guesserPoints caps.
  secondsLeft_ += pace_.extension;
  // The extension takes a place among the codes, so the position a client resumes from counts it
  // as well.
  record(uid, *drawCode(Json::object({{"ac", "ET"}})), from);
}

void Turn::guess(const std::string& uid, const Json& request) {
  if (phase_ != Phase::drawing) return;
  // The player must have a seat here, as the result is not checked.
  Seat& seat = *table_.find(uid);
  if (request["hintOrExtend"]) return announcePurchase(seat, request["hint"].isTrue());
  const std::string text = sub(all_trim(request["t"].asString()), 1, kLongestGuess);
  if (uid == drawer_ || text.empty()) return;

  const bool correct = word().isNamedBy(text);
  table_.tellAll(guessPush(seat, text, correct));
  if (!correct) return;
  // The reward must come before the reveal, which resets the clock that the points depend on and
  // names the guesser set here.
  reward(seat);
  reveal();
}

void Turn::announcePurchase(const Seat& seat, bool hint) {
  Player& player = players_[seat.uid];
  int& unannounced = hint ? player.unannouncedHints : player.unannouncedExtensions;
  // Each purchase can be announced once, and an announcement without a purchase is ignored.
  if (unannounced == 0) return;
  --unannounced;
  table_.tellAll(
      guessPush(seat, hint ? "used a hint" : "extended time", false).set("hOrNot", hint ? 1 : 0));
}

Json Turn::hint(const std::string& uid, const Json& request) {
  if (phase_ != Phase::drawing || uid == drawer_) throw Refusal("no hint now");
  Seat& seat = *table_.find(uid);
  Player& player = players_[uid];
  Account& account = context_.accounts.edit(uid);

  const std::string shownAs = request["wordLang"].asString();
  std::vector<Letter> known = player.hints;
  // The free letters were picked for the English word, so they count as known only to a player who
  // is shown that word.
  if (shownAs == word().english)
    known.insert(known.end(), freeLetters_.begin(), freeLetters_.end());
  const auto letter = pickLetter(word(), shownAs, known, context_.random);
  // The letter is picked before anything is charged, so a player who has them all does not pay.
  if (!letter) throw Refusal("no letter left");

  if (request["useTempHints"]) {
    // Hints from an ad are counted on the seat and so last for the game, not the turn.
    if (seat.adHints == 0) throw Refusal::cannotAfford();
    --seat.adHints;
    payForHint(account, Payment::none);
  } else {
    payForHint(account, request["useHint"] ? Payment::freeUse : Payment::powerUps);
  }
  player.hints.push_back(*letter);
  ++player.unannouncedHints;
  return hintReply(*letter, account);
}

void Turn::reward(Seat& guesser) {
  guesser_ = guesser.uid;
  // With 45 of 90 seconds left and a word of price 2, the guesser gets 6 + 2 + 3 = 11 points and
  // the drawer 8. The factor 1.0 keeps the share from being cut to a whole number.
  guesser.score += guesserPoints(price_, 1.0 * secondsLeft_ / pace_.turn);
  // The drawer must still have a seat while the drawing goes on.
  table_.find(drawer_)->score += drawerPoints(price_);
  if (!guesser.practice) ++context_.accounts.edit(guesser_).statistics.guesses;
}

void Turn::reveal() {
  enter(Phase::revealing, pace_.reveal);
  // The drawer may have left by now, so unlike in reward the seat is checked.
  const Seat* drawer = table_.find(drawer_);
  if (marks_ > 0 && drawer != nullptr && !drawer->practice) {
    ++context_.accounts.edit(drawer_).statistics.drawings;
  }
  Json push = Json::object({{"am", true}, {"Word", word().english}, {"Did", drawer_}});
  if (const Seat* guesser = table_.find(guesser_)) {
    push.set("Gid", guesser_).set("guesserName", guesser->name());
  }
  table_.tellAll(push);
}

Json Turn::resume(const std::string& uid, int drawCount) {
  Json reply = Json::object({{"currentGW", word().english},
                             {"currentDrawer", drawer_},
                             {"drawData", codesSince(uid, drawCount)}});
  if (!guesser_.empty()) reply.set("currentGuesser", guesser_);
  int number = 0;
  // Bought hints are numbered from 1 in the order they were bought. The free letter is not among
  // them, as the next tick brings it.
  for (const Letter& letter : players_[uid].hints) {
    const Json hint =
        Json::object({{"positionOfGw", letter.position}, {"character", letter.character}});
    reply.edit("hintPos").set(std::to_string(++number), hint);
  }
  return reply;
}

/// The client replays what it has kept of this turn, and then these. Where it is not certain what
/// that is, these wipe it and bring the whole turn.
Json Turn::codesSince(const std::string& uid, int drawCount) {
  Canvas& canvas = players_[uid].canvas;
  // Nothing of this turn is on the canvas, so the codes go out from the first, without a wipe.
  if (drawCount <= 0 || canvas == Canvas::otherTurn) {
    canvas = Canvas::thisTurn;
    return Json::arrayOf(codes_);
  }
  // With 40 codes kept and 30 already there, the last 10 are sent. The drawer is excluded because
  // draw can drop events, so a count from there need not match the codes.
  if (canvas == Canvas::thisTurn && uid != drawer_ && drawCount <= std::ssize(codes_)) {
    return Json::Array(codes_.begin() + drawCount, codes_.end());
  }
  // From here on the count is not believed, and each resume wipes the canvas, until the client
  // reports none or a new turn starts.
  canvas = Canvas::unknown;
  Json codes = freshCanvas();
  for (const std::string& code : codes_) codes.push(code);
  return codes;
}

}  // namespace quibbel::server
