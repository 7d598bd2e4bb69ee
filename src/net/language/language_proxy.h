#pragma once

#include "app/data/data_proxy.h"
#include "net/language/language_save_data.h"
#include "net/language/system_language.h"

namespace hueloom {

struct FinishLoadLanguageConfigArgs;

// The game's texts. A key is its own English wording. What the server has sent is kept in a file, and goes
// before the texts that ship with the game.
class LanguageProxy : public DataProxy {
 public:
  static constexpr char fileKey[] = "__LanguageDataProxy";

  void Init() override;
  // Done at once: the request for newer texts goes on in the background until it succeeds.
  void Load() override;

  SystemLanguage currentLanguage() const { return m_CurrentLanguate; }

  // The text in that language, else in English, else the key; a written "\n" becomes a line break.
  std::string GetText(const std::string& key) const { return GetText(key, m_CurrentLanguate); }
  std::string GetText(const std::string& key, SystemLanguage language) const;

  // English for a name that is no language.
  static SystemLanguage ConvertStringToSystemLanguage(const std::string& name);

  void LoadFromFile();
  void WriteToFile() const;

 private:
  const std::string* FindText(const std::string& key, SystemLanguage language) const;
  void LoadBuiltinLanguage();
  void RequestNetLanguageData();
  void OnFinishLoadLanguageConfig(const FinishLoadLanguageConfigArgs& args);

  std::map<std::string, NetLanguageData> m_BuiltinLanguageDic;
  LanguageSaveData m_SaveData;
  RoutineHandle m_request;
  SystemLanguage m_CurrentLanguate = SystemLanguage::English;
};

}  // namespace hueloom
