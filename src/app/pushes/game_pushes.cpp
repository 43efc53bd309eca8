/*
 * Server pushes drive a real-time game from here: the start builds it in the game scene's view,
 * the pushes of a turn change it, and the end of a turn brings the scores. The later handlers look
 * up the live object they need and drop the push if there is none. Whether the player draws or
 * guesses depends on the push's Uid being equal to context.ownId. The last turn also reports the
 * result and opens the score board with the rewards.
 */
#include "app/pushes/game_pushes.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/game_class.h"
#include "screens/game/swap_word_class.h"
#include "screens/social/party/party_class.h"

namespace quibbel::pushes {
namespace {

// Adds the game's gains to the counts stored in the profile, which must not include them yet. With
// 100 coins stored, 20 won and a reward of 5, the report says 125; 9 earlier games are reported as
// 10.
void reportGameEnd(const PushContext& context, const std::vector<scoreEntry>& scores) {
  const ProfileManager& profile = *context.config.class_.PROFILE_MANAGER;
  Firebase& analytics = *context.config.class_.FIREBASE_ANALYTICS;
  const auto found = std::ranges::find(scores, context.ownId, &scoreEntry::uid);
  // A list without the player gives a default entry, which avoids reading past the end and still
  // lets the event be sent.
  const scoreEntry mine = found == scores.end() ? scoreEntry{} : *found;
  const Json outcome =
      Json::object({{"name", "gameEnd"},
                    {"rank", mine.rank},
                    {"noOfPlayers", scores.size()},
                    {"coins", 1.0 * profile.getCoinsCount() + mine.coins + mine.coinReward},
                    {"powerUps", 1.0 * profile.getPowerUps() + mine.powerUps + mine.powerUpsLvl},
                    {"totalGamesPlayed", profile.getGamesCount() + 1.0},
                    {"currentLvl", mine.curLvl}});
  analytics.buttonPress("action_gameEnded", outcome);
  if (context.isInParty) analytics.buttonPress("action_party_gameEnded", outcome);
  analytics.buttonPress(mine.rank == 1 ? "game_won" : "game_lost", scores.size());
  // Compares with the stored level, so this must run before the profile takes over the new one.
  if (profile.getLevel() < mine.curLvl) analytics.buttonPress("level_up", mine.curLvl);
}

}  // namespace

void onGameStart(const PushContext& context, const Json& push) {
  const auto scene = context.config.engine.scenes().scene(GAME_SCENE);
  if (!scene) return;
  // A start that arrives while a game is still live ends that game first, so that the new one does
  // not join it in the same view.
  if (const auto earlier = gameClass::getInstance(context.config)) earlier->GameOver();
  gameParams params{.group = scene->view(), .isInParty = context.isInParty, .users = push["users"]};
  // The default from gameParams is its own fallback, so a push without a game time keeps it. The
  // number of rounds is likewise replaced only by a number.
  params.gameTime = push["gameTime"].asInt(params.gameTime);
  if (push["noOfRounds"].number()) params.noOfRounds = push["noOfRounds"].asInt();
  gameClass::new_(context.config, params);
}

void onWordSelect(const PushContext& context, const Json& push) {
  const auto game = gameClass::getInstance(context.config);
  if (!game) return;
  const std::string drawer = push["Uid"].asString();
  if (drawer == context.ownId) {
    game->chooseWord(push);
  } else {
    game->waitTillSelect(push);
  }
  // Only now, since the board that has just opened marks the last turn's drawer.
  if (!drawer.empty()) game->GameStateData_setcurrentDrawer(drawer);
}

void onChoiceCountdown(const PushContext& context, const Json& push) {
  if (const auto choice = swapWordClass::getInstance(context.config)) {
    choice->timerFunction(push["timer"].asInt());
  }
}

void onTurnStart(const PushContext& context, const Json& push) {
  const auto game = gameClass::getInstance(context.config);
  if (!game) return;
  game->removeWordButtons();
  // A party talks, so it plays without music.
  if (!partyClass::isInParty(context.config)) {
    context.config.libs.AUDIO_MANAGER->playMusic(AudioManager::IN_GAME_MUSIC, {.volume = 0.8});
  }
  const roleParams role{.Uid = push["Uid"].asString(), .gw = push["gw"].asString()};
  if (role.Uid == context.ownId) {
    game->playerWhoGoingtoDraw(role);
    game->blinkTryToDraw();
  } else {
    game->playerWhoGoingtoGuess(role);
  }
  // onGuess passes a uid to this setter after a correct guess; a new turn goes back to its
  // default.
  game->GameStateData_setcurrentGuesser();
}

void onGameTimer(const PushContext& context, const Json& push) {
  if (const auto game = gameClass::getInstance(context.config)) game->timer(push);
}

void onDraw(const PushContext& context, const Json& push) {
  if (const auto game = gameClass::getInstance(context.config)) {
    game->drawing().reconnectDrawData(push["data"]);
  }
}

void onGuess(const PushContext& context, const Json& push) {
  const auto game = gameClass::getInstance(context.config);
  if (!game) return;
  const std::string uid = push["Uid"].asString();
  // Only the number 1 marks a correct guess; a missing field or another value counts as a wrong
  // one.
  const bool correct = push["g"].number() == 1;
  if (correct) {
    game->GameStateData_setcurrentGuesser(uid);
    game->canvas().disableDraw();
  }
  // hOrNot has three outcomes: 1 sets hint, 0 sets extendTime, and a missing or different value
  // sets neither. A push without a name falls back to the one the profile gives for the uid.
  game->guessed(
      {.Uid = uid,
       .pt = push["pt"].asString(),
       .name = push["name"].asString(context.config.class_.PROFILE_MANAGER->getUserNameToView(uid)),
       .bool_ = correct,
       .hint = push["hOrNot"].number() == 1,
       .extendTime = push["hOrNot"].number() == 0});
}

void onReveal(const PushContext& context, const Json& push) {
  if (const auto game = gameClass::getInstance(context.config)) game->gussedAnimation(push);
}

void onTurnEnd(const PushContext& context, const Json& push) {
  const auto game = gameClass::getInstance(context.config);
  if (!game) return;
  const std::vector<scoreEntry> scores = scoreEntry::listFromJson(push["score"]);
  // Saved ahead of clearAfterEveryRound(), after which there might be no drawing left to save.
  game->drawing().saveDrawing();
  game->setScore(scores);
  game->clearAfterEveryRound();
  // Without a true gameOver the game stays open for another turn, and neither the report nor the
  // rewards follow.
  if (!push["gameOver"].isTrue()) return;
  reportGameEnd(context, scores);
  game->setRewardDetails(scores);
  game->createInterScoreBoard({.showReward = true});
}

}  // namespace quibbel::pushes
