/*
 * Serves texts from two stores: m_SaveData, filled from a file and from server replies, and
 * m_BuiltinLanguageDic, filled from assets. Init has to run before Load, because it sets the
 * language whose version is looked up and subscribes the handler that merges replies. Load reads
 * the file before it sends the request, so that the request can carry the version already held.
 * Texts arrive through the onFinishLoadLanguageConfig event; the request's own callback only tells
 * the retry loop whether it may stop.
 */
#include "net/language/language_proxy.h"

#include "app/events/game_response.h"
#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/codec/enum_name.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/reply_records.h"
#include "net/api/retry_until_success.h"

namespace hueloom {
namespace {

constexpr int kRetrySeconds = 30;

std::string WithLineBreaks(std::string text) {
  // A written backslash and n, two characters, shrink to one line break. The search goes on from
  // that spot, which can no longer match.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

void LanguageProxy::Init() {
  m_CurrentLanguate = DeviceLanguage();
  LoadBuiltinLanguage();
  GameResponse::NetLoad::onFinishLoadLanguageConfig.Add(this, &LanguageProxy::OnFinishLoadLanguageConfig);
}

void LanguageProxy::Load() {
  LoadFromFile();
  Log::Info("当前语言: {}, m_BuiltinLanguageDic.count = {}", EnumName(m_CurrentLanguate),
            m_BuiltinLanguageDic.size());
  RequestNetLanguageData();
  m_IsDone = true;
}

std::string LanguageProxy::GetText(const std::string& key, SystemLanguage language) const {
  if (key.empty()) return key;
  const std::string* text = FindText(key, language);
  // English comes only after both stores lack the key in the language asked for, so a built-in
  // text in that language wins over a server text in English.
  if (!text) text = FindText(key, SystemLanguage::English);
  return WithLineBreaks(text ? *text : key);
}

// The result points into the store itself, so it must be used before the store changes; GetText
// copies it at once. An empty text counts as found.
const std::string* LanguageProxy::FindText(const std::string& key, SystemLanguage language) const {
  for (const auto* languages : {&m_SaveData.languageDic, &m_BuiltinLanguageDic}) {
    const auto texts = languages->find(EnumName(language));
    if (texts == languages->end()) continue;
    if (const auto text = texts->second.dic.find(key); text != texts->second.dic.end()) return &text->second;
  }
  return nullptr;
}

SystemLanguage LanguageProxy::ConvertStringToSystemLanguage(const std::string& name) {
  return EnumFromName<SystemLanguage>(name).value_or(SystemLanguage::English);
}

void LanguageProxy::LoadBuiltinLanguage() {
  for (const std::string& name : {EnumName(m_CurrentLanguate), EnumName(SystemLanguage::English)}) {
    const std::string file = Assets::ReadText("texts/" + name + ".json").value_or("");
    // A file that does not parse adds no entry, and lookups in that language then fall through to
    // English.
    if (auto texts = ParseJsonAs<decltype(NetLanguageData::dic)>(file))
      m_BuiltinLanguageDic[name].dic = std::move(*texts);
  }
}

void LanguageProxy::LoadFromFile() {
  // Emptied first, so that each early return below leaves an empty store and not the texts from
  // before.
  m_SaveData = LanguageSaveData();
  const std::string path = PathDefine::GetNetConfigPath(fileKey);
  if (!FileExists(path)) return;

  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, &error);
  // `error` holds the message of whichever step failed, reading or parsing.
  std::optional<LanguageSaveData> stored = text ? ParseJsonAs<LanguageSaveData>(*text, &error) : std::nullopt;
  if (!stored) return Log::Error("LanguageProxy.LoadFromFile error:{}", error);
  m_SaveData = std::move(*stored);
  m_SaveData.CheckVersion();
}

void LanguageProxy::WriteToFile() const {
  FileUtil::WriteAllText(PathDefine::GetNetConfigPath(fileKey), ToJsonText(m_SaveData));
}

void LanguageProxy::RequestNetLanguageData() {
  // One retry loop at a time: loading again while it runs sends nothing more.
  if (m_request.isRunning()) return;
  const auto held = m_SaveData.languageDic.find(EnumName(m_CurrentLanguate));
  const bool hasTexts = held != m_SaveData.languageDic.end() && !held->second.dic.empty();
  // A stored version is sent only if there are texts to go with it. An entry with an empty dic is
  // treated like a missing one and sends kNoVersion.
  const std::string version = hasTexts ? held->second.languageVersion : NetLanguageData::kNoVersion;

  // Captures by value, because the retry routine can call this again after the method has
  // returned. Every try therefore sends the version found at the start.
  const auto send = [language = DeviceLanguage(), version](PersistentCall::Done done) {
    const auto onFinish = [done = std::move(done)](LanguageNetConfigLoadResponseType result,
                                                   NetLoadResponseType transport) {
      done(result == LanguageNetConfigLoadResponseType::Success, transport);
    };
    NetConfigDataLoader::Instance()->RequestLanguageConfig(language, version,
                                                           version == NetLanguageData::kNoVersion, onFinish);
  };
  m_request = StartRoutineOn(this, RetryUntilSuccess({send, kRetrySeconds, "Language"}));
}

void LanguageProxy::OnFinishLoadLanguageConfig(const FinishLoadLanguageConfigArgs& args) {
  if (!args.config || args.config->dic.empty()) return;
  const std::string name = EnumName(args.languageKey);
  NetLanguageData& language = m_SaveData.languageDic[name];
  // A reply without a version still has its texts merged, and the version held so far stays.
  if (!args.config->version.empty()) language.languageVersion = args.config->version;

  // The reply is merged in, so keys that it leaves out keep their texts. With 100 texts held and a
  // reply of 30, 5 of them new, the size becomes 105: 5 added, 25 updated.
  const size_t countBefore = language.dic.size();
  for (const auto& [key, text] : args.config->dic) language.dic[key] = text;
  const size_t added = language.dic.size() - countBefore;
  Log::Info("更新多语言{}, 本次新增{}条, 更新{}条, 语言包总共{}条数据", name, added,
            args.config->dic.size() - added, language.dic.size());
  WriteToFile();
}

}  // namespace hueloom
