// The areas of the server. Each registers its own routes and makes its own tables when it is built,
// and may be given those that stand before it.
#pragma once

#include "server/entry/entry.h"
#include "server/entry/remote_files.h"
#include "server/entry/start_up.h"
#include "server/game/daily_reward.h"
#include "server/game/library.h"
#include "server/game/reports.h"
#include "server/game/rooms.h"
#include "server/parties/parties.h"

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
  Reports reports{context};
  DailyReward dailyReward{context};
};

}  // namespace quibbel::server
