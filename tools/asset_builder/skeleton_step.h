// The step that gives each skeleton its page of pictures and puts its files where the game looks.
#pragma once

namespace quibbel::assets {

class Workspace;

void buildSkeletons(const Workspace& workspace);

}  // namespace quibbel::assets
