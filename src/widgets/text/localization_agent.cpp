/*
 * Turns keys into texts in the player's language and keeps labels up to date with them. The static
 * helpers find or add the agent beside a label and hand over to its SetText, which stores the key
 * and all that goes with it. DoLocalization repeats that call from the stored fields, on waking if
 * so set and after a language configuration has loaded.
 */
#include "widgets/text/localization_agent.h"

#include <boost/algorithm/string/replace.hpp>
#include <charconv>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/kit/kit.h"
#include "net/language/system_language.h"

namespace hueloom {
namespace {

// Consumes one step of `format` and answers what stands for it.
std::string_view TakeNext(std::string_view& format, const TextArgs& args) {
  std::string_view taken = format.substr(0, 1);
  // A doubled brace is consumed whole but answered by one, so "{{0}}" becomes "{0}" and is not
  // taken for an argument.
  size_t length = format.starts_with("{{") || format.starts_with("}}") ? 2 : 1;
  if (length == 1 && format[0] == '{') {
    size_t index = 0;
    const char* const end = format.data() + format.size();
    const auto [next, error] = std::from_chars(format.data() + 1, end, index);
    // The number must run right up to the closing brace and have an argument. With a single
    // argument, "{1}" fails here: its brace is copied alone and the rest follows character by
    // character.
    if (error == std::errc() && next != end && *next == '}' && index < args.size()) {
      taken = args[index];
      length = next + 1 - format.data();
    }
  }
  format.remove_prefix(length);
  return taken;
}

[[maybe_unused]] const bool kIsKitLocalized = [] {
  kit::SetLocalizer([](Text& label, std::string_view key) {
    // SetText leaves the label alone when the key has no text, so the key written here stays
    // visible as a fallback.
    label.SetText(key);
    LocalizationMethodExtends::SetLocalizationText(&label, std::string(key));
  });
  return true;
}();

}  // namespace

std::string FormatText(std::string_view format, const TextArgs& args) {
  // Without arguments nothing is parsed, so doubled braces stay doubled.
  if (args.empty()) return std::string(format);
  std::string text;
  while (!format.empty()) text += TakeNext(format, args);
  return text;
}

std::string LocalizeText(const std::string& key, const TextArgs& args) {
  return FormatText(LocalizationAgent::GetText(key), args);
}

LocalizationAgent::LocalizationAgent() {
  // Subscribing here and not in OnWake lets a label that has not woken yet follow the language
  // too.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &LocalizationAgent::DoLocalization);
}

void LocalizationAgent::SetText(std::string newPrefix, std::string key, std::string newSuffix,
                                TextArgs args) {
  // Stored before the early return, so that DoLocalization can show the text once it is there.
  prefix = std::move(newPrefix);
  textKey = std::move(key);
  suffix = std::move(newSuffix);
  param = std::move(args);

  Text* const label = GetComponent<Text>();
  std::string text = GetText(textKey);
  if (!label || text.empty()) return;
  text = prefix + text + suffix;
  // This precedes FormatText, so spaces within the arguments still allow a line break, while those
  // of the prefix and suffix do not.
  if (m_replaceSpace && IsChinese(DataHelper::GetCurrentLanguage())) boost::replace_all(text, " ", "\u00A0");
  label->SetText(UITextTools::AddStyleSymbol(FormatText(text, param), textStyle));
}

std::string LocalizationAgent::GetText(const std::string& key) {
  return DataHelper::GetLocalizationText(key);
}

void LocalizationAgent::DoLocalization() {
  if (!textKey.empty()) SetText(prefix, textKey, suffix, param);
}

void LocalizationAgent::OnWake() {
  // The key has to be taken first, as DoLocalization does nothing without one.
  if (const Text* label = GetComponent<Text>(); label && useTextContentForKey) textKey = label->text();
  if (doOnAwake) DoLocalization();
}

void LocalizationMethodExtends::SetLocalizationText(Text* label, std::string key, TextArgs args) {
  SetLocalizationText(label, {}, std::move(key), {}, std::move(args));
}

void LocalizationMethodExtends::SetLocalizationText(Text* label, std::string prefix, std::string key,
                                                    std::string suffix, TextArgs args) {
  if (label) AgentOf(label)->SetText(std::move(prefix), std::move(key), std::move(suffix), std::move(args));
}

LocalizationAgent* LocalizationMethodExtends::AgentOf(Text* label) {
  return label->sceneObject()->GetOrAddComponent<LocalizationAgent>();
}

}  // namespace hueloom
