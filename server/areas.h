// The areas of the server. Each registers its own routes and makes its own tables when it is built,
// and may be given those that stand before it.
#pragma once

#include "server/accounts/logins.h"
#include "server/accounts/profiles.h"
#include "server/accounts/recovery.h"
#include "server/entry/entry.h"
#include "server/entry/remote_files.h"
#include "server/entry/start_up.h"
#include "server/game/daily_reward.h"
#include "server/game/end_game_offers.h"
#include "server/game/library.h"
#include "server/game/reports.h"
#include "server/game/rooms.h"
#include "server/parties/invitations.h"
#include "server/parties/parties.h"
#include "server/parties/public_chat.h"
#include "server/shop/achievements.h"
#include "server/shop/shop.h"
#include "server/shop/wheel.h"
#include "server/social/friends.h"
#include "server/social/messages.h"
#include "server/turns/duel_moves.h"
#include "server/turns/matchmaker.h"
#include "server/voice/voice_rooms.h"

namespace quibbel::server {

struct Areas {
  explicit Areas(Context& shared) : context(shared) {}

  Context& context;
  RemoteFiles remoteFiles{context};
  Entry entry{context};
  StartUp startUp{context};
  const Library library;
  Rooms rooms{context, library};
  Parties parties{context, rooms};
  Duels duels{context, library};
  Matchmaker matchmaker{context, library, duels};
  DuelMoves duelMoves{context, library, duels};
  Logins logins{context, entry, duels};
  Recovery recovery{context, logins};
  Profiles profiles{context};
  Invitations invitations{context, parties};
  PublicChat publicChat{context, rooms, parties};
  VoiceRooms voiceRooms{context, parties};
  Reports reports{context};
  EndGameOffers endGameOffers{context};
  Friends friends{context, library};
  Messages messages{context};
  DailyReward dailyReward{context};
  Shop shop{context};
  Wheel wheel{context, dailyReward};
  Achievements achievements{context};
};

}  // namespace quibbel::server
