/*
 * Compiles the passes of every .shader file under the assets folder twice, once without keywords
 * and once with all those its source tests for together; other combinations are not tried.
 */
#include <filesystem>
#include <regex>

#include "engine/core/install.h"
#include "engine/render/shader_source.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

using ShaderFilesTest = GraphicsTest;

KeywordSet KeywordsOf(const PassSource& pass) {
  // Group 1 is the name in "#ifdef NAME" or "defined(NAME)"; "#ifndef NAME" does not match.
  static const std::regex kTest(R"((?:#ifdef |defined\()(\w+))");
  const std::string code = pass.common + pass.vertex + pass.fragment;
  KeywordSet keywords;
  for (std::sregex_iterator match(code.begin(), code.end(), kTest), end; match != end; ++match) {
    keywords.insert((*match)[1]);
  }
  return keywords;
}

TEST_F(ShaderFilesTest, EveryPassCompilesWithAndWithoutItsKeywords) {
  const std::filesystem::path folder = Install::assetsDir() / "shaders";
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".shader") continue;
    // Shaders are found by relative path without extension: "ui/glow.shader" becomes "ui/glow".
    const std::string name = file.path().lexically_relative(folder).replace_extension();
    Shader* shader = Shader::Find(name);
    ASSERT_TRUE(shader) << name;
    for (int pass = 0; pass < shader->passCount(); ++pass) {
      EXPECT_TRUE(shader->Program(pass, {})) << name;
      EXPECT_TRUE(shader->Program(pass, KeywordsOf(shader->source().passes[pass]))) << name;
    }
    ++found;
  }
  // Without this, a folder holding no shaders would pass.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace hueloom::test
