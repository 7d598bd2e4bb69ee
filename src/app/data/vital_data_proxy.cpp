/*
 * Writes records as archive text, reads them back and patches stored data version by version.
 * Saving puts one and the same text in the setting, if a key is given, and in the kept file.
 * Loading passes each candidate through ReadArchive, where the caller's reader accepts or refuses
 * it, and a refusal moves on to the next source.
 */
#include "app/data/vital_data_proxy.h"

#include "app/state/game_prefs.h"
#include "app/storage/file_util.h"
#include "engine/codec/json.h"
#include "engine/codec/utf8.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/storage/files.h"
#include "formats/string_encrypt.h"

namespace hueloom {
namespace {

bool ReadArchive(std::string text, bool isDecrypt, const std::type_info& type,
                 const std::function<bool(const Json&)>& read) {
  // Text that cannot be deciphered becomes empty and is then treated like a missing archive:
  // false, with no log entry.
  if (isDecrypt) text = StringEncrypt::Decrypt(text, SConfig::STRINGENCRYPTIONKEY()).value_or("");
  if (text.empty()) return false;

  std::string error;
  if (const std::optional<Json> json = ParseJson(text, &error)) {
    if (json->is_null()) return false;
    try {
      if (read(*json)) return true;
      error = "it holds none of the record's fields";
    } catch (const JsonError& failure) {
      error = failure.what();
    }
  }
  Log::Error("Parse {} failed: {}", ShortTypeName(type), error);
  return false;
}

}  // namespace

int VitalDataProxy::GetDataVersion() const {
  // Without a stored version this is 1, so with DefineVersion 3 a first start runs the patches 1
  // to 2 and 2 to 3; they must cope with absent data.
  return GamePrefs::GetInt(GetDataVersionPrefKey(), 1);
}

void VitalDataProxy::SetDataVersion(int version) {
  GamePrefs::SetInt(GetDataVersionPrefKey(), version);
}

void VitalDataProxy::CheckVersion() {
  const int origin = GetDataVersion();
  for (int version = origin; version < DefineVersion(); ++version) {
    const std::string step =
        fmt::format("oldVersion = {}, newVersion = {}, originVersion = {}, defineVersion = {}", version,
                    version + 1, origin, DefineVersion());
    std::string error;
    if (!DoPatch(version, version + 1, error)) {
      Log::Error("{} DoPatch Failed, {}, error = {}", m_className, step, error);
      return;
    }
    Log::Info("<color=#FFFF88>{} DoPatch Success, {}</color>", m_className, step);
    // Stored and flushed after each step, so a patch that succeeded is not run again if a later
    // one fails.
    SetDataVersion(version + 1);
    GamePrefs::Save();
  }
}

void VitalDataProxy::SaveArchive(const std::string& json, const std::string& prefKey, const std::string& path,
                                 bool isEncrypt, bool immediately) {
  // A null record serialises to this text; returning here leaves the earlier archive in place.
  if (json == "null") return;
  const std::string text = isEncrypt ? StringEncrypt::Encrypt(json, SConfig::STRINGENCRYPTIONKEY()) : json;
  if (text.empty()) {
    Log::Error("VitalDataProxy: the archive password is not set, so {} was not saved", path);
    return;
  }
  if (!prefKey.empty()) GamePrefs::SetString(prefKey, text);
  // Affects only the settings; the file is written either way.
  if (immediately) GamePrefs::Save();
  FileUtil::WriteKeptBytes(path, AsBytes(text));
}

void VitalDataProxy::LoadArchive(const std::string& prefKey, const std::string& filePath, bool isDecrypt,
                                 const std::type_info& type, const RecordReader& read) {
  if (!prefKey.empty() && ReadArchive(GamePrefs::GetString(prefKey), isDecrypt, type, read)) return;
  FileUtil::ReadKept(filePath, [&](ByteView bytes) {
    return ReadArchive(RepairUtf8(SkipByteOrderMark(AsText(bytes))), isDecrypt, type, read);
  });
}

}  // namespace hueloom
