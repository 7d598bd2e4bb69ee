#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/window/ui_text_tools.h"

namespace hueloom {

class Text;

using TextArgs = std::vector<std::string>;

// Puts `args` in place of {0}, {1}, ...; "{{" and "}}" stand for braces. Texts come from the server, so
// anything else, or a number without an argument, stays as it is.
std::string FormatText(std::string_view format, const TextArgs& args);
// The key's text in the player's language, formatted.
std::string LocalizeText(const std::string& key, const TextArgs& args = {});

// Keeps the label beside it in the player's language, also while that is inactive. Every kit::Label has one.
class LocalizationAgent : public Component {
 public:
  LocalizationAgent();

  // Remembers all of these and shows the text. While the key has no text, the label keeps its own.
  virtual void SetText(std::string prefix, std::string textKey, std::string suffix, TextArgs args);
  void SetText(std::string textKey, TextArgs args = {}) {
    SetText({}, std::move(textKey), {}, std::move(args));
  }
  void DoLocalization();
  // Empty until the game's data is there.
  static std::string GetText(const std::string& key);

  std::string textKey;
  std::string prefix;
  std::string suffix;
  TextArgs param;
  UITextTools::TextStyle textStyle = UITextTools::TextStyle::None;
  // On waking: take the key from the label's text; localise.
  bool useTextContentForKey = false;
  bool doOnAwake = false;
  // In Chinese, lines must not break at the text's spaces.
  bool m_replaceSpace = false;

 protected:
  void OnWake() override;
};

// Shows a localised text on any label, giving it an agent if need be. A null label is ignored.
struct LocalizationMethodExtends {
  static void SetLocalizationText(Text* label, std::string key, TextArgs args = {});
  static void SetLocalizationText(Text* label, std::string prefix, std::string key, std::string suffix,
                                  TextArgs args);
  template <std::same_as<bool> Bool>
  static void SetLocalizationText(Text* label, std::string key, Bool replaceSpace) {
    if (label) AgentOf(label)->m_replaceSpace = replaceSpace;
    SetLocalizationText(label, std::move(key));
  }

 private:
  static LocalizationAgent* AgentOf(Text* label);
};

}  // namespace hueloom
