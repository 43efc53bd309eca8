// Reading and safely replacing whole files, and the one check on names that come from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quibbel {

/// Whether the name is that of one entry of a folder: not empty, "." or "..", at most 200 bytes
/// long, and without slashes, backslashes or control characters.
bool isPlainFileName(std::string_view name);

/// Nothing when the path is not a file that can be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes, syncs and renames, so that a kill at any moment leaves the old or the new content. Only
/// its owner can read the file. Whatever stands at the temporary name beside it is cleared first.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);
/// The same, and says why it failed.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::error_code& failure);

/// Gives the file a second name beside its first, lasting through a power cut; it takes no room on
/// the disk. False when the name is taken or the file system cannot.
bool addFileName(const std::filesystem::path& path, const std::filesystem::path& name);

/// Makes the folder, for its owner alone, and any missing parents. True when it is there
/// afterwards.
bool makePrivateFolder(const std::filesystem::path& path);

}  // namespace quibbel
