#pragma once

#include "app/data/vital_data_proxy.h"
#include "app/storage/path_define.h"

namespace hueloom {

// What the catalogue's stores share: each keeps its records as plain JSON in the net-config folder.
class CatalogueProxy : public VitalDataProxy {
 public:
  virtual void WriteToFile() = 0;

 protected:
  using VitalDataProxy::VitalDataProxy;

  // Without a readable file the record is new, and its data version the present one.
  template <class Record>
  Record LoadRecord(const std::string& fileKey) {
    const auto record = LoadObjFromArchiveData<Record>({}, PathDefine::GetNetConfigPath(fileKey), false);
    if (!record) {
      SetDataVersion(DefineVersion());
      return {};
    }
    record->CheckVersion();
    return std::move(*record);
  }

  template <class Record>
  static void SaveRecord(const std::string& fileKey, const Record& record) {
    SaveObjToArchiveData(record, PathDefine::GetNetConfigPath(fileKey), false);
  }
};

}  // namespace hueloom
