#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "app/data/data_proxy.h"
#include "engine/codec/json_fwd.h"

namespace hueloom {

// A data proxy whose data carries a version and is kept as an archive: JSON, optionally enciphered, in a
// backup file (kept twice, see FileUtil::WriteKeptBytes) and optionally in a string setting too. A file that
// calls the archive templates includes "engine/codec/json.h".
class VitalDataProxy : public DataProxy {
 public:
  // The version that the code expects, and the one that is stored.
  virtual int DefineVersion() const { return 1; }
  virtual int GetDataVersion() const;
  virtual void SetDataVersion(int version);
  virtual std::string GetDataVersionPrefKey() const { return "__" + m_className + "Version"; }

  // Patches the data up to DefineVersion, a version at a time. After a failed step the last good version
  // stays stored, so the next start tries again from there.
  void CheckVersion();

  // `obj` is a record or a shared_ptr to one; a null one stores nothing. Failures are logged, not reported.
  template <class T>
  static void SaveObjToArchiveData(const T& obj, const std::string& prefKey, const std::string& path,
                                   bool isEncrypt, bool immediately) {
    SaveArchive(ToJsonText(obj), prefKey, path, isEncrypt, immediately);
  }
  template <class T>
  static void SaveObjToArchiveData(const T& obj, const std::string& path, bool isEncrypt) {
    SaveArchive(ToJsonText(obj), {}, path, isEncrypt, false);
  }

  // The setting wins; the file stands in when the setting is missing or damaged, or `prefKey` is empty, and
  // the file's copy when the file is damaged.
  // Null when neither holds a T.
  template <class T>
  static std::shared_ptr<T> LoadObjFromArchiveData(const std::string& prefKey, const std::string& filePath,
                                                   bool isDecrypt) {
    std::shared_ptr<T> loaded;
    LoadArchive(prefKey, filePath, isDecrypt, typeid(T), [&loaded](const Json& json) {
      // Another store's archive would read as this one emptied.
      if (!NamesAFieldOf<T>(json)) return false;
      auto record = std::make_shared<T>();
      ReadJson(json, *record);
      loaded = std::move(record);
      return true;
    });
    return loaded;
  }

 protected:
  // The name is part of a stored key: spell it out, and keep it when the class is renamed.
  explicit VitalDataProxy(std::string className) : m_className(std::move(className)) {}

  virtual bool DoPatch(int /*oldVersion*/, int /*newVersion*/, std::string& /*error*/) { return true; }

 private:
  // Throws when the JSON does not fit, and answers false when it holds another record.
  using RecordReader = std::function<bool(const Json&)>;

  static void SaveArchive(const std::string& json, const std::string& prefKey, const std::string& path,
                          bool isEncrypt, bool immediately);
  static void LoadArchive(const std::string& prefKey, const std::string& filePath, bool isDecrypt,
                          const std::type_info& type, const RecordReader& read);

  std::string m_className;
};

}  // namespace hueloom
