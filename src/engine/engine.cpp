/*
 * Builds the parts of one client in the order in which they need each other, and takes them down
 * again. The runtime comes first, as the keyboard, stage, input and others refer to it. The data
 * folder is locked before the preferences open in it, and the documents ask the preferences where
 * they belong.
 */
#include "engine/engine.h"

#include "engine/assets.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/documents.h"
#include "engine/io/preferences.h"
#include "engine/io/server_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"
#include "engine/scene/transitions.h"
#include "engine/time/runtime.h"
#include "engine/widgets/keyboard.h"

namespace quibbel {
namespace {

std::shared_ptr<Preferences> preferencesFor(Runtime& runtime, const EngineParams& params,
                                            const std::filesystem::path& folder) {
  // The server reaches only this hook; the plain file below is one store whatever the server.
  if (params.openPreferences) return params.openPreferences(runtime, folder, params.server);
  return std::make_shared<Preferences>(runtime, folder / "preferences.json");
}

}  // namespace

// Members are initialised in the order the header declares them, so reordering them there could
// hand an unbuilt part to a later one.
Engine::Engine(const EngineParams& params)
    : runtime_(std::make_shared<Runtime>(params.clock)),
      random_(std::make_shared<Random>(params.seed)),
      keyboard_(std::make_shared<Keyboard>(*runtime_)),
      assets_(std::make_shared<Assets>(params.assetDir)),
      dataFolder_(std::make_shared<DataFolder>(params.dataDir)),
      preferences_(preferencesFor(*runtime_, params, dataFolder_->path())),
      // Each server's account keeps its drawings apart, as it keeps its record, and they follow
      // the record when it moves to another file.
      documents_(std::make_shared<Documents>(
          [preferences = preferences_.get()] { return documentsFolderOf(preferences->file()); })),
      stage_(std::make_shared<Stage>(*runtime_, contentSizeFor(params.display))),
      input_(std::make_shared<Input>(*runtime_, *stage_)),
      transitions_(std::make_shared<Transitions>(*runtime_)),
      scenes_(std::make_shared<SceneManager>(*runtime_, *stage_, *transitions_)) {}

// This may be the second call, after an explicit one, so each step of shutDown must bear
// repeating.
Engine::~Engine() { shutDown(); }

void Engine::install(std::shared_ptr<Network> network) { network_ = std::move(network); }
void Engine::install(std::shared_ptr<Audio> audio) { audio_ = std::move(audio); }
void Engine::install(std::shared_ptr<Device> device) { device_ = std::move(device); }
void Engine::install(std::shared_ptr<VoicePlugin> voice) { voice_ = std::move(voice); }

void Engine::shutDown() {
  scenes_->clear();
  stage_->clear();
  input_->clear();
  transitions_->clear();
  runtime_->clear();
  // Last, so that a preference changed during the steps above is still saved.
  preferences_->flush();
}

}  // namespace quibbel
