/*
 * Finds shaders by name and compiles their passes when they are first asked for. One library,
 * shared by the whole program, owns the shaders, the global values and the compiled programs. Find
 * loads a file and hands its text to Define, which parses and registers it. Program looks first in
 * the shader's own table by pass and keywords, then in the library's by source text, and compiles
 * only when both lack an entry.
 */
#include "engine/render/shader.h"

#include <map>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/install.h"
#include "engine/core/log.h"
#include "engine/render/device.h"
#include "engine/render/shader_program.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

struct Library {
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  PropertySheet globals;
  // By the text of both stages with their keywords: passes that differ only in state share one program, as
  // the driver keeps each program's compiled code, several hundred kilobytes, for the whole run.
  std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> programs;
};

// Lengths keep the stages apart: "ab" then "c" gives 2:ab1:c, while "a" then "bc" gives 1:a2:bc.
// The set is sorted, so equal keywords give equal keys.
std::string ProgramKey(const PassSource& pass, const KeywordSet& keywords) {
  std::string key;
  for (const std::string& keyword : keywords) key += keyword + '\n';
  for (const std::string* text : {&pass.common, &pass.vertex, &pass.fragment}) {
    key += std::to_string(text->size()) + ':' + *text;
  }
  return key;
}

std::string ReadShaderFile(std::string_view path) {
  const auto bytes = ReadFile(Install::assetsDir() / "shaders" / path);
  if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", path));
  return ToText(*bytes);
}

}  // namespace

struct Shader::State {
  std::string name;
  ShaderSource source;
  // Not owned: these point into the library's programs, or are null where compiling failed.
  std::vector<std::map<KeywordSet, ShaderProgram*>> programsByPass;
};

Shader* Shader::Find(std::string_view name) {
  auto& shaders = Immortal<Library>().shaders;
  if (const auto known = shaders.find(name); known != shaders.end()) return known->second.get();
  try {
    // A failure registers nothing, so the next Find of that name reads the file again.
    return Define(name, ReadShaderFile(fmt::format("{}.shader", name)));
  } catch (const std::runtime_error& error) {
    Log::Error("Shader {}: {}", name, error.what());
    return nullptr;
  }
}

Shader* Shader::Define(std::string_view name, std::string_view text) {
  // Parsed before the name is looked up, so bad text throws even when the name is taken. With good
  // text, a taken name returns the shader already there and drops this one.
  auto shader = std::make_unique<Shader>(std::string(name), ShaderSource::Parse(text, ReadShaderFile));
  return Immortal<Library>().shaders.emplace(name, std::move(shader)).first->second.get();
}

void Shader::SetGlobalFloat(PropertyId id, float value) {
  // A uniform is sent only as many components as it has, so a float reads x.
  SetGlobalVector(id, Vec4(value, 0, 0, 0));
}

void Shader::SetGlobalVector(PropertyId id, Vec4 value) {
  Immortal<Library>().globals.Set(id, value);
}

void Shader::SetGlobalColor(PropertyId id, Color value) {
  SetGlobalVector(id, value.ToVec4());
}

void Shader::SetGlobalTexture(PropertyId id, Texture* value) {
  Immortal<Library>().globals.Set(id, Ref<Texture>(value));
}

const PropertySheet& Shader::Globals() {
  return Immortal<Library>().globals;
}

Shader::Shader(std::string name, ShaderSource source)
    : m_state(std::make_unique<State>(State{std::move(name), std::move(source)})) {
  // Counted from the stored source, as the parameter has been moved from. Program relies on one
  // table per pass.
  m_state->programsByPass.resize(m_state->source.passes.size());
}

// Defined here, where State is complete, as the header only declares it.
Shader::~Shader() = default;

const std::string& Shader::name() const {
  return m_state->name;
}

int Shader::passCount() const {
  return static_cast<int>(m_state->source.passes.size());
}

int Shader::renderQueue() const {
  return m_state->source.renderQueue;
}

const ShaderSource& Shader::source() const {
  return m_state->source;
}

ShaderProgram* Shader::Program(int pass, const KeywordSet& keywords) {
  // Returns before an entry is made, so a call without a context does not stop a later one from
  // compiling.
  if (!Device::hasContext) return nullptr;
  const auto [entry, isNew] = m_state->programsByPass.at(pass).try_emplace(keywords);
  if (isNew) {
    const PassSource& source = m_state->source.passes[pass];
    auto& programs = Immortal<Library>().programs;
    // The entry starts null and stays so if compiling throws. Later requests for the same text,
    // from any shader, then get null without another attempt or log line.
    const auto [shared, isNewText] = programs.try_emplace(ProgramKey(source, keywords));
    if (isNewText) {
      try {
        shared->second = std::make_unique<ShaderProgram>(source, keywords);
      } catch (const std::runtime_error& error) {
        Log::Error("Shader {}, pass {}: {}", name(), pass, error.what());
      }
    }
    entry->second = shared->second.get();
  }
  return entry->second;
}

}  // namespace hueloom
