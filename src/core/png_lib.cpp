/*
 * Checks the start of the file, steps to the IHDR chunk and reads its fields in their fixed order.
 * Nothing after the header is read.
 */
#include "core/png_lib.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/io/documents.h"

namespace quibbel::PngLib {
namespace {

constexpr std::uint32_t kSignature = 0x89504E47;    // "\x89PNG"
constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"

std::uint32_t readWord(std::istream& stream) {
  std::uint32_t word = 0;
  // The highest byte comes first: 00 00 02 1C gives 540. At the end of the file this yields 0xFF
  // bytes, so callers must look at the stream's state.
  for (int i = 0; i < 4; ++i) word = word << 8 | (stream.get() & 0xFF);
  return word;
}

}  // namespace

pngInfo getPngInfo(const Config& config, std::string_view fileName,
                   const std::filesystem::path& folder) {
  const auto file = folder.empty() ? config.engine.documents().path(fileName) : folder / fileName;
  // When the documents have no such file, the empty path fails to open and leads to the same
  // error.
  std::ifstream stream(file.value_or(""), std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot open " + std::string(fileName));
  if (readWord(stream) != kSignature) throw std::runtime_error("pngLib only works on PNG files");
  while (stream && readWord(stream) != kHeaderChunk) continue;

  pngInfo info;
  info.width = readWord(stream);
  info.height = readWord(stream);
  info.bitDepth = stream.get();
  info.colorType = stream.get();
  stream.ignore();  // The compression method.
  info.filterMethod = stream.get();
  info.interlaceMethod = stream.get();
  // One test covers both a file without the chunk and a header that is cut short, as any failed
  // read above leaves the stream in a failed state.
  if (!stream) throw std::runtime_error("Reached EOF without finding PNG IHDR chunk");
  return info;
}

}  // namespace quibbel::PngLib
