#pragma once

#include <optional>

#include "bridge/bridge_records.h"
#include "engine/core/event.h"

namespace hueloom {

// The cloud documents of the iOS half. Each kind of request has one callback, which the next replaces.
class IOSDocuments {
 public:
  using Text = const std::string&;

  // `onAnyWrite` hears every write's result before the write's own callback does.
  explicit IOSDocuments(const Event<UpdateAccountResultInfo>& onAnyWrite) : m_onAnyWrite(onAnyWrite) {}

  void GetUserInfo(UserInfoCallback callback);
  void OnGetCurrentLoginUserInfoCallback(Text message);

  void GetStoreData(Text collectionName, Text key, GetDataCallback callback);
  void OnGetStoreDataCallback(Text message) const;

  void DeleteStoreData(Text collectionName, DeleteDataCallback callback);
  void OnDeleteStoreDataCallback(Text error);

  void UpdateOrAddData(Text collectionName, Text key, const Json& value, bool valueIsJsonStr, Text customData,
                       UpdateDataCallback callback);
  void UpdateOrAddBatchData(Text collectionName, Text batchDataJson, Text customData,
                            UpdateDataCallback callback);
  void OnUpdateOrAddDataCallback(Text message) const;

  void AddDocumentListener(Text collectionName, DocumentListener callback);
  void RemoveDocumentListener(Text collectionName);
  void OnDocumentListenerCallback(Text message) const;

 private:
  const Event<UpdateAccountResultInfo>& m_onAnyWrite;
  GetDataCallback _getStoreDataCallback;
  DeleteDataCallback _deleteStoreDataCallback;
  UserInfoCallback _getCurrentLoginUserInfoCallback;
  UpdateDataCallback _updateOrAddDataCallback;
  DocumentListener _documentListenerCallback;
};

// The record of a sign-in reply; nothing, and an error line, when it cannot be read.
std::optional<LoginPlatformResultInfo> ReadIOSLoginReply(const std::string& message);

}  // namespace hueloom
