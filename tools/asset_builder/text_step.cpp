#include "tools/asset_builder/text_step.h"

namespace quibbel::assets {

void copyTexts(const Workspace& workspace) {
  writeFile(workspace.output() / "words.tsv", readFile(workspace.sources() / "words.tsv"));
  // The game loads every table in the folder, so one whose source is gone must not linger.
  const auto folder = workspace.output() / "texts";
  std::filesystem::remove_all(folder);
  for (const auto& file : filesIn(workspace.sources() / "texts", ".tsv")) {
    writeFile(folder / file.filename(), readFile(file));
  }
}

}  // namespace quibbel::assets
