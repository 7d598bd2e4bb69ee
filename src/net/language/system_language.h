#pragma once

#include "engine/codec/json_fwd.h"

namespace hueloom {

// The members' names are what the config API and the text store call the languages.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
                        Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
                        Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
                        Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
                        Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
                        ChineseTraditional, Unknown)

// The device's language; Unknown when it is none of the above.
SystemLanguage DeviceLanguage();

inline bool IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

}  // namespace hueloom
