#include "engine/render/shader_source.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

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
        pass().*m_section += line + '\n';
      }
    }
  }

  ShaderSource Finish() {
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
      m_section = directive == "@vertex" ? &PassSource::vertex : &PassSource::fragment;
      (pass().*m_section).clear();
    } else if (directive == "@include") {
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
      state.stencil = Choose<StencilTest>({{"always", Always}, {"equal", Equal}, {"notequal", NotEqual}});
      state.stencilReference = Next<int>();
      state.stencilReplaces = Choose<bool>({{"keep", false}, {"replace", true}});
    } else if (directive == "@colormask") {
      state.writesColor = Choose<bool>({{"on", true}, {"off", false}});
    } else {
      Fail();
    }
  }

  const ShaderSource::Includer& m_include;
  ShaderSource m_source;
  PassSource m_shared;
  std::string PassSource::*m_section = &PassSource::common;
  std::istringstream m_words;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const Includer& include) {
  Parser parser(include);
  parser.Read(text);
  ShaderSource source = parser.Finish();
  for (const PassSource& pass : source.passes) {
    const std::string_view vertex = pass.vertex;
    source.placesVerticesFreely |= !vertex.empty() && vertex.find("_ObjectToClip") == std::string_view::npos;
    source.widensRims |= vertex.find("_RimPixels") != std::string_view::npos;
  }
  return source;
}

bool ShaderSource::UsesDepthOrStencil() const {
  return std::ranges::any_of(passes, [](const PassSource& pass) {
    return pass.state.depth != DepthMode::Off || pass.state.stencil != StencilTest::Off;
  });
}

}  // namespace hueloom
