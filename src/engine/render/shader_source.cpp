/*
 * Turns shader text into passes and judges where each may draw. The parser takes the text line by
 * line: one that starts with '@' is a directive, any other goes to the open section of the current
 * pass, or of a shared pass while none has been opened. Each @pass starts as a copy of the shared
 * one. Once the whole text is read, the parser gives up its source, and each pass's squeezed
 * vertex code is matched with the known placements to find its reach.
 */
#include "engine/render/shader_source.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>

namespace hueloom {
namespace {

class Parser {
 public:
  explicit Parser(const ShaderSource::Includer& include) : m_include(include) {}

  void Read(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with('@')) {
        ReadDirective(line);
      } else {
        // getline drops the line end, which has to go back: without it a `//` comment would
        // swallow the next line.
        pass().*m_section += line + '\n';
      }
    }
  }

  ShaderSource Finish() {
    // A file without @pass is one pass, made of all that the shared one gathered. The check below
    // then covers it too, so an empty file throws.
    if (m_source.passes.empty()) m_source.passes.push_back(m_shared);
    for (const PassSource& each : m_source.passes) {
      if (each.fragment.empty()) throw std::runtime_error("a pass has no @fragment");
    }
    return std::move(m_source);
  }

 private:
  PassSource& pass() { return m_source.passes.empty() ? m_shared : m_source.passes.back(); }

  [[noreturn]] void Fail() const { throw std::runtime_error("bad directive: " + m_words.str()); }

  template <class T>
  T Next() {
    T value;
    if (!(m_words >> value)) Fail();
    return value;
  }

  // Looks at the next character without taking it. At the end of the line the answer is false, and
  // a word required there then fails in Next.
  bool NumberFollows() {
    const int next = (m_words >> std::ws).peek();
    return (next >= '0' && next <= '9') || next == '-' || next == '.';
  }

  template <class T>
  T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto word = Next<std::string>();
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    Fail();
  }

  void ReadDirective(const std::string& line) {
    m_words = std::istringstream(line);
    const auto directive = Next<std::string>();
    if (directive == "@pass") {
      m_source.passes.push_back(m_shared);
      m_section = &PassSource::common;
    } else if (directive == "@vertex" || directive == "@fragment") {
      // Clearing lets a pass replace a stage that it copied from the shared pass; without it the
      // two would be run together. Code in `common` is added to instead.
      m_section = directive == "@vertex" ? &PassSource::vertex : &PassSource::fragment;
      (pass().*m_section).clear();
    } else if (directive == "@include") {
      // The included text goes through this same parser, so a pass or section it opens stays open
      // after it. Its directives overwrite m_words, so nothing more of this line can be read
      // afterwards.
      Read(m_include(Next<std::string>()));
    } else if (directive == "@default") {
      ReadDefault();
    } else if (directive == "@queue") {
      ReadQueue();
    } else {
      ReadState(directive, pass().state);
    }
  }

  void ReadDefault() {
    const auto name = Next<std::string>();
    if (!NumberFollows()) {
      const auto texture =
          Choose<Texture2D* (*)()>({{"white", Texture2D::White}, {"clear", Texture2D::Clear}});
      m_source.defaults.Set(name, Ref<Texture>(texture()));
      return;
    }
    Vec4 value(0);
    // Numbers left out stay 0: `@default _Tint 1 0.5` gives (1, 0.5, 0, 0).
    for (int i = 0; i < 4 && NumberFollows(); ++i) value[i] = Next<float>();
    m_source.defaults.Set(name, value);
  }

  void ReadQueue() {
    m_source.renderQueue = NumberFollows() ? Next<int>()
                                           : Choose<int>({{"background", RenderQueue::kBackground},
                                                          {"opaque", RenderQueue::kOpaque},
                                                          {"transparent", RenderQueue::kTransparent},
                                                          {"overlay", RenderQueue::kOverlay}});
  }

  void ReadState(std::string_view directive, PassState& state) {
    if (directive == "@blend") {
      using enum BlendMode;
      state.blend = Choose<BlendMode>({{"off", Off},
                                       {"alpha", Alpha},
                                       {"premultiplied", Premultiplied},
                                       {"add", Add},
                                       {"multiply", Multiply}});
    } else if (directive == "@depth") {
      using enum DepthMode;
      state.depth = Choose<DepthMode>({{"off", Off}, {"test", Test}, {"write", Write}});
    } else if (directive == "@cull") {
      using enum CullMode;
      state.cull = Choose<CullMode>({{"off", Off}, {"back", Back}, {"front", Front}});
    } else if (directive == "@stencil") {
      using enum StencilTest;
      // All three words are needed, in this order and after `off` too: `@stencil equal 1 keep`.
      state.stencil = Choose<StencilTest>({{"always", Always}, {"equal", Equal}, {"notequal", NotEqual}});
      state.stencilReference = Next<int>();
      state.stencilReplaces = Choose<bool>({{"keep", false}, {"replace", true}});
    } else if (directive == "@colormask") {
      state.writesColor = Choose<bool>({{"on", true}, {"off", false}});
    } else {
      Fail();
    }
  }

  // Held by reference, so the includer has to outlive the parser.
  const ShaderSource::Includer& m_include;
  ShaderSource m_source;
  PassSource m_shared;
  // Names a member and not a string, so it holds good when `passes` grows and moves its elements.
  std::string PassSource::*m_section = &PassSource::common;
  std::istringstream m_words;
};

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The code without its comments, and with white space only where it parts two words, which is how it is
// compared with the ways below.
std::string Squeezed(std::string_view code) {
  std::string squeezed;
  bool parted = false;
  for (size_t at = 0; at < code.size(); ++at) {
    if (code.substr(at, 2) == "//") {
      at = std::min(code.find('\n', at), code.size());
      parted = true;
    } else if (code.substr(at, 2) == "/*") {
      // Lands on the closing slash, which the loop's own step then passes. An unclosed comment
      // puts `at` beyond the end, which ends the loop.
      at = std::min(code.find("*/", at + 2), code.size()) + 1;
      parted = true;
    } else if (std::isspace(static_cast<unsigned char>(code[at]))) {
      parted = true;
    } else {
      if (parted && !squeezed.empty() && IsWordCharacter(squeezed.back()) && IsWordCharacter(code[at])) {
        squeezed += ' ';
      }
      squeezed += code[at];
      parted = false;
    }
  }
  return squeezed;
}

size_t CountOf(std::string_view text, std::string_view word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) {
    ++count;
  }
  return count;
}

// The ways of placing a vertex whose reach is known, squeezed: one statement that sets gl_Position, and the
// functions that it calls as they must be defined.
struct KnownPlacement {
  std::string_view statement;
  std::vector<std::string_view> definitions;
  PassReach reach;
};

// The texts are compared character for character, so they have to be written as Squeezed would
// leave them: with one space too many, a way never matches.
const std::vector<KnownPlacement>& KnownPlacements() {
  static const std::vector<KnownPlacement> known{
      {"gl_Position=_ObjectToClip*vec4(a_position,1.0);", {}, PassReach::MeshBox},
      // A rim vertex goes out along its normal, by as many pixels as `_RimPixels` at the most.
      {"gl_Position=ClipPosition(a_position);",
       {"float PixelsPerUnit(){return max(length(_ObjectToClip[0].xy*_ScreenParams.xy)*0.5,0.01);}",
        "vec4 ClipPosition(vec3 position){position.xy+=a_normal.xy*(a_extra.z*_RimPixels/PixelsPerUnit());"
        "return _ObjectToClip*vec4(position,1.0);}"},
       PassReach::MeshBoxAndRims},
  };
  return known;
}

// Whether `name` is declared anew somewhere in squeezed code, where a word other than `return` stands
// before it: a local variable of that name hides what the stage is given.
bool Redeclares(std::string_view code, std::string_view name) {
  for (size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
    // In squeezed code a space stands only between two words, so `vec3 a_position` is looked into
    // and `(a_position` is passed over. The name's end is not checked: `vec3 a_positionOld` counts
    // too, which merely widens the reach.
    if (at < 2 || code[at - 1] != ' ') continue;
    size_t word = at - 1;
    while (word > 0 && IsWordCharacter(code[word - 1])) --word;
    if (code.substr(word, at - 1 - word) != "return") return true;
  }
  return false;
}

// A stage of the engine's own places vertices by the object's matrix. One of the game's is known to only
// when it sets gl_Position once, in one of the known ways, from what it is given; otherwise its vertices
// may land anywhere.
PassReach ReachOf(const PassSource& pass) {
  if (pass.vertex.empty()) return PassReach::MeshBox;
  const std::string code = Squeezed(pass.common + pass.vertex);
  // A second mention counts even when it changes one component: `gl_Position.z = 0.0;` after a
  // known statement makes two, and the reach becomes the whole target.
  if (CountOf(code, "gl_Position") != 1 || Redeclares(code, "a_position") ||
      Redeclares(code, "_ObjectToClip"))
    return PassReach::WholeTarget;
  for (const KnownPlacement& way : KnownPlacements()) {
    if (code.find(way.statement) == std::string::npos) continue;
    const bool defined = std::ranges::all_of(
        way.definitions, [&](std::string_view definition) { return CountOf(code, definition) == 1; });
    if (defined) return way.reach;
  }
  return PassReach::WholeTarget;
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const Includer& include) {
  Parser parser(include);
  parser.Read(text);
  ShaderSource source = parser.Finish();
  for (PassSource& pass : source.passes) {
    pass.reach = ReachOf(pass);
    // Compares by the order of the enumerators, so PassReach has to stay listed from narrowest to
    // widest.
    source.reach = std::max(source.reach, pass.reach);
  }
  return source;
}

bool ShaderSource::UsesDepthOrStencil() const {
  return std::ranges::any_of(passes, [](const PassSource& pass) {
    return pass.state.depth != DepthMode::Off || pass.state.stencil != StencilTest::Off;
  });
}

}  // namespace hueloom
