/*
 * Splits settings between two stores: numbers and flags go to Preferences under the key from
 * GetKey, strings to the bridge's store under the plain key. The number setters do not mark
 * anything for saving, so a caller follows them with Save, and a later RealSave does the flush.
 * GetString also carries old strings from the first store to the second.
 */
#include "app/state/game_prefs.h"

#include "app/state/app_const.h"
#include "app/storage/save_spell.h"
#include "bridge/sdk_manager.h"
#include "engine/storage/preferences.h"
#include "framework/util/zorv_tools.h"

namespace hueloom {
namespace {

bool isDirty = false;

// With DebugPic on, "CommentStarCount" becomes "CommentStarCount_DebugPic"; with it off, the key
// is unchanged.
std::string GetKey(const std::string& key) {
  return AppConst::DebugPic ? key + "_DebugPic" : key;
}

}  // namespace

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
  return Preferences::GetInt(GetKey(key), defaultValue);
}

void GamePrefs::SetInt(const std::string& key, int value) {
  if (ZorvTools::IsMainThread()) Preferences::SetInt(GetKey(key), value);
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
  return Preferences::GetFloat(GetKey(key), defaultValue);
}

void GamePrefs::SetFloat(const std::string& key, float value) {
  if (ZorvTools::IsMainThread()) Preferences::SetFloat(GetKey(key), value);
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void GamePrefs::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  // The bridge is gone while the process shuts down.
  SDKManager* const bridge = SDKManager::Instance();
  if (!bridge) return defaultValue;

  const std::optional<std::string> stored = bridge->GetSqliteString(key, defaultValue);
  // An answer other than the default is final, and so is a missing one, which gives the default
  // without moving anything. Only an answer equal to the default, with the key still in
  // Preferences, leads on to the move.
  if (stored != defaultValue || !Preferences::HasKey(key)) return stored.value_or(defaultValue);

  // The old copy may be the only one, so it goes only once the native store is seen to hold it.
  std::string old = Preferences::GetString(key, defaultValue);
  bridge->SetSqliteString(key, old);
  // If the value read back differs, the old key stays and the next read tries the move again.
  if (bridge->GetSqliteString(key, defaultValue) == old) Preferences::DeleteKey(key);
  return old;
}

void GamePrefs::SetString(const std::string& key, const std::string& value) {
  if (!ZorvTools::IsMainThread()) return;
  if (SDKManager* const bridge = SDKManager::Instance()) bridge->SetSqliteString(key, value);
}

bool GamePrefs::HasKey(const std::string& key) {
  return Preferences::HasKey(GetKey(key));
}

void GamePrefs::DeleteKey(const std::string& key) {
  Preferences::DeleteKey(GetKey(key));
}

void GamePrefs::DeleteAll() {
  Preferences::DeleteAll();
}

void GamePrefs::Save() {
  isDirty = true;
}

void GamePrefs::RealSave() {
  if (!isDirty) return;
  // A failed flush leaves the mark set, so the next RealSave tries again without a new Save.
  isDirty = !Preferences::Flush();
  SaveSpell::Report("preferences", !isDirty);
}

}  // namespace hueloom
