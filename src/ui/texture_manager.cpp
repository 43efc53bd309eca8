/*
 * Loads atlases by name and cuts images out of them by frame name. `getTexture` chooses between
 * the seasonal and the normal atlas, `cachedOrLoaded` looks in the cache, and `newTexture` reads
 * the image and its sheet data. A `Texture` is a handle on a shared `Atlas`, so it goes on working
 * after the cache has dropped its entry. Frame names are resolved by skin and language at each
 * request, and a frame that is not found is reported and comes back empty.
 */
#include "ui/texture_manager.h"

#include <algorithm>
#include <unordered_map>

#include "core/config.h"
#include "core/firebase.h"
#include "core/missing_content.h"
#include "data/profile_manager.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/sheet_data.h"
#include "ui/factories.h"
#include "ui/ui_downloader.h"

namespace quibbel {
namespace {

constexpr std::string_view kSeasonalPrefix = "HW_";
/// The skin that allows seasonal atlases, and the one that picks seasonal frames in normal atlases.
constexpr std::string_view kSeasonalAtlasSkin = "hw";
constexpr std::string_view kSeasonalFrameSkin = "hw1";

struct AtlasFile {
  std::string_view name;
  /// The image is this with ".png", and its sheet data this with ".json".
  std::string_view stem;
};

/// A seasonal atlas shares the sheet data of the normal one, and its image is a document.
constexpr AtlasFile allGuiFilenames[] = {
    {"avathar", "images/Avatar/avathar"},
    {"friends", "images/Friends/friends"},
    {"gameScreen", "images/ingame/GameScreen/gameScreen"},
    {"gameSelection", "images/Game Selection/gameSelection"},
    {"lobby", "images/Lobby/lobby"},
    {"login", "images/Login/loginassets"},
    {"mainmenu", "images/MainMenu/main_menu_assets"},
    {"profile", "images/Profile/profile"},
    {"party", "images/party/party"},
    {"popups", "images/PopUps/popups"},
    {"scoreboard", "images/ingame/scoreboard/scoreBoard"},
    {"shop", "images/shop/shopAssests"},
    {"swapWord", "images/ingame/wordChoose/wordChoose"},
    {"reportplayer", "images/reportPlayer/reportPlayer"},
    {"greeting", "images/greetings/greetings"},
    {"turboScoreboard", "images/ingame/turboScoreboard/turboScoreboard"},
    {"turnbasedRewards", "images/ingame/turnbasedRewards/turnbasedRewards"},
    {"daily_spinner", "images/dailySpinner/spinnerAssets"},
    {"HW_mainmenu", "images/MainMenu/main_menu_assets"},
    {"globalChat", "images/globalChat/globalChat"},
    {"endGamePopups", "images/endGamePopups/endGamePopups"},
};

// The answer points into the constant table, so it stays valid; an unknown name gives null.
const AtlasFile* findAtlas(std::string_view name) {
  const auto* file = std::ranges::find(allGuiFilenames, name, &AtlasFile::name);
  return file == std::end(allGuiFilenames) ? nullptr : file;
}

std::shared_ptr<const Bitmap> loadImage(Engine& engine, const AtlasFile& file) {
  const std::string image = std::string(file.stem) + ".png";
  // The atlas name decides, not the stem: `mainmenu` and `HW_mainmenu` share a stem, but only the
  // first takes its image from the assets.
  if (!file.name.starts_with(kSeasonalPrefix)) return engine.assets().bitmap(image);
  const auto bytes = engine.documents().read(UIDownloader::documentFor(image));
  // Null means that the document could not be read or decoded; for a seasonal atlas this leads
  // `getTexture` back to the normal one.
  return bytes ? Bitmap::decode(*bytes) : nullptr;
}

// Without a profile manager no skin counts as chosen, so textures can be asked for before there is
// one.
bool hasSkin(const Config& config, std::string_view skin) {
  const auto& profile = config.class_.PROFILE_MANAGER;
  return profile && profile->getCurrentSkin() == skin;
}

void report(const Config& config, std::string_view event, const Json& details) {
  if (config.class_.FIREBASE_ANALYTICS)
    config.class_.FIREBASE_ANALYTICS->buttonPress(event, details);
}

}  // namespace

// Shared by the handles and the cache. It refers to the `Config`, which must outlive the last
// handle. `frameIndex` holds positions in the sheet's list of frames.
struct Texture::Atlas {
  Config& config;
  std::string name;
  std::shared_ptr<const ImageSheet> sheet;
  std::unordered_map<std::string, int> frameIndex;
};

Image Texture::newImageRect(const Group& parent, std::string_view name,
                            const FrameParams& params) const {
  if (!atlas_) return {};
  // A missing parent is only reported here; the image is requested all the same.
  if (!parent) {
    report(atlas_->config, "imagesheetData_Error",
           Json::object({{"name", "imagesheetData_Error"},
                         {"errorMessage", "params.parent.insert is nil "}}));
  }
  const SheetFrame shown = frame(name);
  // Each side falls back on the frame's own: a frame of 200 by 100 with `w` 50 becomes 50 by 100.
  // `scale` comes on top, so 2 shows it at 100 by 200.
  const Size size{params.w.value_or(shown.size().width), params.h.value_or(shown.size().height)};
  Image image = newImage(parent, shown, {.at = params.at, .size = size, .anchor = params.anchor});
  image.setScale(params.scale);
  image.setName(std::string(name));
  return image;
}

SheetFrame Texture::frame(std::string_view name) const {
  if (const auto index = getFrameIndex(name)) return {atlas_->sheet, *index};
  // An empty texture has no `Config` to report through, so it gives an empty frame silently.
  // Otherwise the report names atlas and frame, as in "globalChat/toastnotification".
  if (atlas_) {
    reportMissing(atlas_->config, ContentKind::frame, atlas_->name + '/' + std::string(name));
    report(atlas_->config, "ImageSheet_Error", Json::object({{"frame", name}}));
  }
  return {};
}

std::optional<int> Texture::getFrameIndex(std::string_view name) const {
  if (!atlas_) return {};
  atlas_->config.hideSoftKeysGlobalFunc();
  const auto& index = atlas_->frameIndex;
  std::string resolved(name);
  // The season is settled before the language. For "play" in German with the skin on and "h_play"
  // in the atlas, "de_h_play" is tried and then "h_play"; otherwise "de_play" and then "play". A
  // seasonal frame that exists only with a language prefix is not found this way, as the test asks
  // for the plain "h_" name.
  if (index.contains("h_" + resolved) && hasSkin(atlas_->config, kSeasonalFrameSkin)) {
    resolved = "h_" + resolved;
  }
  auto found = index.find(atlas_->config.globals.newLang + '_' + resolved);
  if (found == index.end()) found = index.find(resolved);
  return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Rect> Texture::getFrame(std::string_view name) const {
  // Resolves the name like `frame`, but a miss is not reported, so this suits a frame that may be
  // absent.
  const auto index = getFrameIndex(name);
  return index ? std::optional(atlas_->sheet->frames()[*index].area) : std::nullopt;
}

std::shared_ptr<const ImageSheet> Texture::getImageSheet() const {
  return atlas_ ? atlas_->sheet : nullptr;
}

void Texture::destroy() const {
  // Drops the cache entry only. This handle and its copies keep the atlas alive, and the next
  // `getTexture` loads it anew.
  if (atlas_) atlas_->config.libs.TEXTURE_MANAGER->destroyTexture(atlas_->name);
}

Texture textureManager::getTexture(std::string_view name) {
  config_.hideSoftKeysGlobalFunc();
  const std::string seasonal = std::string(kSeasonalPrefix).append(name);
  // Both conditions must hold: the table lists a seasonal atlas, and the player has the skin. If
  // its image cannot be had, the normal atlas is used.
  if (findAtlas(seasonal) && hasSkin(config_, kSeasonalAtlasSkin)) {
    if (Texture texture = cachedOrLoaded(seasonal)) return texture;
  }
  return cachedOrLoaded(name);
}

void textureManager::destroyTexture(std::string_view name) {
  // The key is the name the atlas was loaded under: what `getTexture("mainmenu")` returned with
  // the skin on is stored as "HW_mainmenu". A name that is not cached changes nothing.
  allTextures_.erase(std::string(name));
}

std::string textureManager::getFontFileName(std::string_view) const {
  // The argument has no influence; the current language decides.
  return fontFileFor(config_.globals.newLang);
}

Text textureManager::newText(const Group& parent, TextParams params) const {
  params.font = params.font.value_or("");
  return quibbel::newText(config_, parent, params);
}

std::string fontFileFor(std::string_view language) {
  if (language == "de") return "data/font/Teko-Regular.ttf";
  if (language == "ja") return "data/font/japFontStyle.TTF";
  if (language == "zh") return "data/font/chineseFontStyle.ttc";
  // Serves every language not named above.
  return "data/font/Chicle Updated.ttf";
}

Texture textureManager::cachedOrLoaded(std::string_view name) {
  if (const auto cached = allTextures_.find(name); cached != allTextures_.end()) {
    return cached->second;
  }
  Texture texture = newTexture(name);
  // A failed load is not cached, so a seasonal image that is downloaded later is found by the next
  // request.
  if (texture) allTextures_.emplace(name, texture);
  return texture;
}

Texture textureManager::newTexture(std::string_view name) const {
  const AtlasFile* file = findAtlas(name);
  if (!file) return {};
  auto image = loadImage(config_.engine, *file);
  // Only a seasonal atlas gives up here, because it has a normal one to fall back on.
  if (!image && name.starts_with(kSeasonalPrefix)) return {};

  // A normal atlas without its files has no frames, so each frame that is asked for is reported.
  std::vector<ImageSheet::Frame> frames;
  const std::string sheetData = std::string(file->stem) + ".json";
  if (image) frames = readSheetFrames(readJsonAsset(config_.engine.assets(), sheetData));
  Texture::Atlas atlas{config_, std::string(name)};
  // Numbers the frames in the order of the sheet, which lets an index serve for `frames()` too.
  // When two frames share a name, the later one counts. This must happen before the list is moved
  // into the sheet below.
  for (int index = 0; const auto& frame : frames) atlas.frameIndex[frame.name] = index++;
  atlas.sheet = std::make_shared<ImageSheet>(std::move(image), std::move(frames));

  Texture texture;
  texture.atlas_ = std::make_shared<Texture::Atlas>(std::move(atlas));
  return texture;
}

}  // namespace quibbel
