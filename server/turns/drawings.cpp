/*
 * Collects the strokes of a drawing in the database, packs them into a zip archive built in
 * memory, and serves the archives over HTTP. Codes go from `addStroke` to `takeStrokes`, which
 * clears them for that game, and then to `pack`, whose result `link` turns into the address that
 * `download` answers. An archive stays until `keepOnly` is called with turns that do not name it.
 */
#include "server/turns/drawings.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "server/core/secrets.h"
#include "server/game/draw_code.h"

namespace quibbel::server {
namespace {

constexpr const char* kFolder = "/drawings/";

void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("could not pack a drawing");
}

/// An archive that holds one file.
std::string zipOf(const std::string& name, const std::string& content) {
  using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
  const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  // The 0 tells libzip not to free these bytes. It reads them only when the archive is closed, so
  // `content` has to live until then.
  Source file(zip_source_buffer_create(content.data(), content.size(), 0, nullptr),
              zip_source_free);
  check(memory && file);

  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  check(archive != nullptr);
  // The library takes over whatever it is handed, but the bytes are still to be read from here.
  zip_source_keep(memory.get());
  check(zip_file_add(archive.get(), name.c_str(), file.get(), ZIP_FL_ENC_UTF_8) >= 0);
  // `zip_file_add` takes the source over only when it succeeds, so the release has to follow the
  // check: before it, a failure would leak the source; without it, the source would be freed
  // twice.
  static_cast<void>(file.release());
  check(zip_close(archive.get()) == 0);
  // The same holds for the archive: a successful `zip_close` has freed it, while after a failed
  // one `zip_discard` still has to.
  static_cast<void>(archive.release());

  // The finished archive is in `memory` only after the closing, so its size cannot be asked for
  // earlier.
  zip_stat_t status;
  check(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  std::string bytes(status.size, '\0');
  check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  return bytes;
}

}  // namespace

Drawings::Drawings(Context& context) : database_(context.database) {
  database_.define(R"(
      CREATE TABLE IF NOT EXISTS duel_strokes (
        game TEXT NOT NULL, position INTEGER NOT NULL, code TEXT NOT NULL,
        PRIMARY KEY (game, position));
      CREATE TABLE IF NOT EXISTS duel_archives (
        name TEXT PRIMARY KEY, game TEXT NOT NULL, zip BLOB NOT NULL);
      CREATE INDEX IF NOT EXISTS duel_archives_by_game ON duel_archives (game))");
  // The handler keeps a bare `this`, so this object must stay at its address for as long as files
  // are served.
  context.files.serve(kFolder, std::bind_front(&Drawings::download, this));
}

void Drawings::addStroke(const std::string& game, const std::string& code) {
  const std::size_t count =
      database_.row("SELECT max(position) AS n FROM duel_strokes WHERE game = ?", {game})["n"]
          .asInt();
  // Positions have no gaps, so the highest is also the number of strokes stored. Once the limit is
  // reached, further strokes are dropped without an error.
  if (count >= kMostDrawCodes) return;
  database_.execute("INSERT INTO duel_strokes VALUES (?, ?, ?)", {game, count + 1, code});
}

std::vector<std::string> Drawings::takeStrokes(const std::string& game) {
  std::vector<std::string> codes;
  for (const Json& row :
       database_.rows("SELECT code FROM duel_strokes WHERE game = ? ORDER BY position", {game})) {
    codes.push_back(row["code"].asString());
  }
  database_.execute("DELETE FROM duel_strokes WHERE game = ?", {game});
  return codes;
}

std::string Drawings::pack(const std::string& game, const std::vector<std::string>& codes) {
  std::string name = randomToken();
  // The token is the key of the row and also names the one file inside, which holds the codes as a
  // JSON array.
  database_.execute("INSERT INTO duel_archives VALUES (?, ?, ?)",
                    {name, game, zipOf(name + ".txt", Json::arrayOf(codes).dump())});
  return name;
}

std::string Drawings::link(const std::string& origin, const std::string& archive) {
  return origin + kFolder + archive + ".zip";
}

void Drawings::keepOnly(const std::string& game, const std::vector<DuelTurn>& turns) {
  for (const Json& row : database_.rows("SELECT name FROM duel_archives WHERE game = ?", {game})) {
    // If `turns` is empty, every archive of the game goes.
    if (std::ranges::count(turns, row["name"].asString(), &DuelTurn::archive) == 0) {
      database_.execute("DELETE FROM duel_archives WHERE name = ?", {row["name"]});
    }
  }
}

std::optional<HttpReply> Drawings::download(const std::string& file) {
  if (!file.ends_with(".zip")) return std::nullopt;
  // "abc.zip" is looked up as "abc", which undoes what `link` appends.
  const Json row = database_.row("SELECT zip FROM duel_archives WHERE name = ?",
                                 {file.substr(0, file.rfind('.'))});
  if (!row) return std::nullopt;
  return HttpReply{.contentType = "application/zip", .body = row["zip"].asString()};
}

}  // namespace quibbel::server
