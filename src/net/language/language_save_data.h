/*
 * Defines the stored form of the downloaded texts and the steps that bring an older store up to
 * version 3.
 */
#pragma once

#include <map>
#include <string>

#include "app/data/base_save_data.h"

namespace hueloom {

// The texts of one language.
struct NetLanguageData {
  static constexpr char kNoVersion[] = "-1";

  // Carries the old number over as text: 12 becomes "12", and the default -1 becomes "-1", which
  // equals kNoVersion.
  void DoPatch1To2() { languageVersion = std::to_string(version); }

  int version = -1;  // Only in stores of version 1.
  std::string languageVersion = kNoVersion;
  std::map<std::string, std::string> dic;
};
BOOST_DESCRIBE_STRUCT(NetLanguageData, (), (version, languageVersion, dic))

struct LanguageSaveData : BaseSaveData {
  LanguageSaveData() : BaseSaveData(3) {}

  std::map<std::string, NetLanguageData> languageDic;  // By language name.

 protected:
  bool DoPatch(int /*oldVersion*/, int newVersion) override {
    if (newVersion == 2) {
      for (auto& [name, language] : languageDic) language.DoPatch1To2();
    } else if (newVersion == 3) {
      // Drops every language, so the next request finds no texts and sends kNoVersion.
      languageDic.clear();
    }
    return true;
  }
};
BOOST_DESCRIBE_STRUCT(LanguageSaveData, (BaseSaveData), (languageDic))

}  // namespace hueloom
