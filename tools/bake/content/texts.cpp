/*
 * Gathers the texts of each language from its folder, adds the category names, and writes one JSON
 * file per language. The folders are read first, so their texts take precedence over category
 * names.
 */
#include "bake/content/texts.h"

#include "bake/content/json_source.h"
#include "engine/core/log.h"

namespace hueloom::bake {

FileSet BakeTexts(const Path& content) {
  using Texts = std::map<std::string, std::string>;
  std::map<std::string, Texts> languages;
  for (const Path& file : FilesBelow(content / "texts", ".json")) {
    Texts& texts = languages[file.parent_path().filename()];
    for (const auto& [key, text] : ReadJsonSource<Texts>(file)) {
      if (texts.emplace(key, text).first->second != text) {
        Log::Warning("{}: \"{}\" already has another text", file.string(), key);
      }
    }
  }
  for (Texts& names : ReadJsonSource<std::vector<Texts>>(content / "pictures/categories.json")) {
    for (const auto& [language, name] : names) {
      // emplace leaves an existing key alone. A language found only in the categories still gets a
      // file.
      if (language != "id") languages[language].emplace(names["English"], name);
    }
  }

  FileSet files;
  for (const auto& [language, texts] : languages) files[language + ".json"] = ToJsonFile(texts);
  return files;
}

}  // namespace hueloom::bake
