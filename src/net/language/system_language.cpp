/*
 * Looks the platform's language name up among the enum's member names, so renaming a member
 * changes what is recognised.
 */
#include "net/language/system_language.h"

#include "engine/application/application.h"
#include "engine/codec/enum_name.h"

namespace hueloom {

SystemLanguage DeviceLanguage() {
  return EnumFromName<SystemLanguage>(Application::systemLanguage()).value_or(SystemLanguage::Unknown);
}

}  // namespace hueloom
