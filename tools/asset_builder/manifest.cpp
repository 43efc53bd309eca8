/*
 * Turns manifest text into a flat list of frames and derives a text that identifies their content.
 * One Parser reads the shared templates before the manifest, and its template table, frame names
 * and image path carry over from the first read to the second. Each joined line is split into
 * tokens, its layers are expanded recursively through the templates, and addFrames multiplies the
 * result by state and language. Helpers throw bare messages, to which Parser::read adds the file
 * and line.
 */
#include "tools/asset_builder/manifest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kDeepestTemplate = 8;

struct Token {
  std::string text;
  bool quoted = false;

  bool is(std::string_view sign) const { return !quoted && text == sign; }
};
using Tokens = std::span<const Token>;

// A quote counts only at the start of a token. The NUL escape character makes std::quoted leave
// backslashes as they are.
std::vector<Token> tokenise(const std::string& line) {
  std::vector<Token> tokens;
  std::istringstream in(line);
  while (!(in >> std::ws).eof()) {
    Token token{.quoted = in.peek() == '"'};
    if (!(in >> std::quoted(token.text, '"', '\0'))) throw std::runtime_error("unclosed quote");
    // Only a # that stands alone starts a comment; a token such as #fff is kept.
    if (token.is("#")) break;
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool isTranslated(const Layer& layer) {
  return (layer.kind == "word" && layer.argument(0).find('|') != std::string::npos) ||
         std::ranges::any_of(layer.children, isTranslated);
}

class Parser {
 public:
  void read(std::string_view text, std::string_view fileName) {
    int number = 0;
    std::string line;
    for (const auto& piece : split(text, "\n")) {
      origin_ = fmt::format("{}:{}", fileName, ++number);
      line += piece;
      // The plus stays in the text, where it separates two layers. After joining, origin_ names
      // the last of the joined lines.
      if (line.ends_with(" +")) {
        line += ' ';
        continue;
      }
      try {
        readLine(tokenise(std::exchange(line, {})));
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", origin_, error.what()));
      }
    }
  }

  Manifest take() { return std::move(manifest_); }

 private:
  struct Template {
    std::vector<Token> defaults;
    std::vector<Token> body;
  };

  void readLine(Tokens tokens) {
    if (tokens.empty()) return;
    if (tokens.size() == 2 && tokens[0].is("@image")) {
      manifest_.image = tokens[1].text;
    } else if (tokens.size() < 3) {
      throw std::runtime_error("expected a name, a size and layers");
    } else if (tokens[0].is("@define")) {
      define(tokens[1].text, tokens.subspan(2));
    } else {
      addFrames(tokens[0], tokens[1].text, readLayers(tokens.subspan(2), 0));
    }
  }

  // The body is stored unexpanded, so it may name a template that is defined later, as long as
  // both precede the frame that uses them. Defining a name again replaces the template for the
  // lines that follow, which lets a manifest override a shared one.
  void define(const std::string& name, Tokens rest) {
    const auto sign = std::ranges::find_if(rest, [](const Token& token) { return token.is("="); });
    if (sign == rest.end()) throw std::runtime_error("a template needs \" = \" before its layers");
    templates_[name] = {{rest.begin(), sign}, {sign + 1, rest.end()}};
  }

  std::vector<Layer> readLayers(Tokens tokens, int depth) const {
    // Depth 0 is the line itself, so eight nested templates pass and a ninth throws. This ends the
    // recursion of a template that names itself.
    if (depth > kDeepestTemplate) throw std::runtime_error("a template uses itself");
    std::vector<Layer> layers(1);
    for (const auto& token : tokens) {
      Layer& layer = layers.back();
      const auto sign = token.quoted ? std::string::npos : token.text.find('=');
      if (token.is("+")) {
        layers.emplace_back();
      } else if (layer.kind.empty()) {
        layer.kind = token.text;
      } else if (sign != std::string::npos) {
        layer.options[token.text.substr(0, sign)] = token.text.substr(sign + 1);
      } else {
        layer.arguments.push_back(token.text);
      }
    }
    // Expansion waits until all tokens are sorted, because a template's arguments come after its
    // name. The layer keeps its own kind and arguments, and the expansion goes into its children.
    for (auto& layer : layers) {
      if (const auto found = templates_.find(layer.kind); found != templates_.end()) {
        layer.children = readLayers(filledIn(found->second, layer), depth + 1);
      }
    }
    return layers;
  }

  /// The template's body with $1, $2... replaced by the arguments of `use`.
  static std::vector<Token> filledIn(const Template& pattern, const Layer& use) {
    // With "@define card mint 20 = box $1 r=$2", the use "card red" yields "box red r=20": the
    // first argument is given and the second falls back to its default. In each token only the
    // first $ is replaced, and its index is a single digit.
    auto body = pattern.body;
    for (auto& token : body) {
      const auto at = token.text.find('$');
      if (at == std::string::npos) continue;
      const auto index = static_cast<std::size_t>(parseNumber(token.text.substr(at + 1, 1)) - 1);
      if (index >= pattern.defaults.size())
        throw std::runtime_error("no default for " + token.text);
      // A token that is nothing but a placeholder counts as quoted, so an argument like "a=b" or
      // "+" stays plain text. In "r=$2" the token stays unquoted, as readLayers must still split
      // it into an option.
      token.quoted = token.quoted || token.text.size() == 2;
      token.text.replace(at, 2, use.argument(index, pattern.defaults[index].text));
    }
    return body;
  }

  void addFrames(const Token& names, const std::string& size, std::vector<Layer> layers) {
    // A size without an x is a square: "64" is one piece, which is both front and back.
    const auto sides = split(size, "x");
    FrameRecipe frame{.width = static_cast<int>(parseNumber(sides.front())),
                      .height = static_cast<int>(parseNumber(sides.back())),
                      .layers = std::move(layers),
                      .origin = origin_};
    if (std::min(frame.width, frame.height) < 1 ||
        std::max(frame.width, frame.height) > kLargestSide) {
      throw std::runtime_error("impossible size " + size);
    }
    const auto languages = std::ranges::any_of(frame.layers, isTranslated) ? kLanguages.size() : 1;
    const auto states = names.quoted ? std::vector{names.text} : split(names.text, "/");
    // The first state is the released one, and pressed stays set for those after it.
    // "play,start/down" with a translated word gives 2 states x 4 languages = 8 frames, the first
    // two names sharing a picture. Quoting the names keeps a slash in them from separating states.
    for (const auto& state : states) {
      for (frame.language = 0; frame.language < languages; ++frame.language) {
        frame.names = split(state, ",");
        for (auto& name : frame.names) {
          if (frame.language > 0) name = fmt::format("{}_{}", kLanguages[frame.language], name);
          if (!names_.insert(name).second) throw std::runtime_error(name + " is defined twice");
        }
        manifest_.frames.push_back(frame);
      }
      frame.pressed = true;
    }
  }

  Manifest manifest_;
  std::map<std::string, Template> templates_;
  std::set<std::string> names_;
  std::string origin_;
};

void describe(const std::vector<Layer>& layers, std::string& text, std::set<std::string>& svgs) {
  for (const auto& layer : layers) {
    text += fmt::format("{} {} {}(", layer.kind, layer.arguments, layer.options);
    if (layer.kind == "svg") svgs.insert(layer.argument(0));
    // The brackets around the children record the nesting, so the same layers at another depth
    // give another text.
    describe(layer.children, text, svgs);
    text += ')';
  }
}

}  // namespace

std::string Layer::argument(std::size_t index, const std::string& fallback) const {
  return index < arguments.size() ? arguments[index] : fallback;
}

std::string Layer::option(const std::string& name, const std::string& fallback) const {
  return has(name) ? options.at(name) : fallback;
}

double Layer::number(const std::string& name, double fallback) const {
  return has(name) ? parseNumber(options.at(name)) : fallback;
}

Manifest parseManifest(std::string_view text, std::string_view fileName,
                       std::string_view templates) {
  Parser parser;
  parser.read(templates, "templates.frames");
  parser.read(text, fileName);
  return parser.take();
}

Manifest loadManifest(const std::filesystem::path& file, const std::filesystem::path& sources) {
  return parseManifest(readFile(file), file.filename().string(),
                       readFile(sources / "templates.frames"));
}

std::string fingerprint(const Manifest& manifest, const std::filesystem::path& sources) {
  std::string text = manifest.image;
  std::set<std::string> svgs;
  // The origin is left out, so moving a line within its file without reordering frames keeps the
  // fingerprint.
  for (const auto& frame : manifest.frames) {
    text += fmt::format("\n{} {}x{} {}", frame.names, frame.width, frame.height, frame.pressed);
    describe(frame.layers, text, svgs);
  }
  for (const auto& name : svgs) text += readFile(sources / "svg" / (name + ".svg"));
  return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // There is at least one piece, even for an empty text, so callers may use front() and back()
  // unchecked. The separator must not be empty, or the loop would not advance.
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

double parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end rejects trailing text such as "12px", which from_chars alone would read as
  // 12.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

}  // namespace quibbel::assets
