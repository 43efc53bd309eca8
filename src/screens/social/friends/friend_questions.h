// The cards that ask before a friend is blocked or unfriended. They send the request themselves,
// and then lead from the private chat back to the friends panel.
#pragma once

namespace quibbel {

class popupuiClass;
struct FriendEntry;

void blockFriendPopUp(popupuiClass& popup, const FriendEntry& entry);
void unFriendPopUp(popupuiClass& popup, const FriendEntry& entry);

}  // namespace quibbel
