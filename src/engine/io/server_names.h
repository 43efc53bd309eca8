// The names of the files that each server ("HOST:PORT") keeps apart in one data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quibbel {

/// `stem`, a dash, the server in letters that any folder takes, and `ending`: "preferences-" …
/// ".json". A long host is shortened and given a hash of the whole server, so that the name, and
/// the names made from it for its temporary file, its copy and what is set aside, stay well within
/// what a folder takes.
std::string nameForServer(std::string_view stem, std::string_view server, std::string_view ending);

/// The record of the server's account in `folder`: "preferences-" … ".json", or the one that
/// earlier versions named by the whole of a long server, where only that one is there.
std::filesystem::path recordFileFor(const std::filesystem::path& folder, std::string_view server);

/// The documents folder that goes with the record in `file`: "documents" beside the plain record,
/// and beside the record of one server, named by `nameForServer("preferences", …)`, the folder
/// that `nameForServer("documents", …, "")` names for that server.
std::filesystem::path documentsFolderOf(const std::filesystem::path& file);

}  // namespace quibbel
