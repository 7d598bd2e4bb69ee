#pragma once

#include "bridge/android/android_transport.h"
#include "bridge/bridge_records.h"

namespace hueloom {

// The cloud documents of the Android half: who waits for which reply. A request does nothing until the
// transport is initialised. A reply that is no JSON object throws.
class AndroidDocuments {
 public:
  using Text = const std::string&;

  explicit AndroidDocuments(AndroidTransport& java) : m_java(java) {}

  void GetUserInfo(UserInfoCallback callback);
  void OnGetUserInfo(const LoginPlatformResultInfo& info);

  // Reads of one key share one request.
  void GetStoreData(Text collectionName, Text key, GetDataCallback callback);
  void OnGetStoreData(Text message);

  // Only the latest write's callback is kept, and it gets the replies to earlier writes too.
  void UpdateOrAddData(Text collectionName, Text key, const Json& value, UpdateDataCallback callback);
  void UpdateOrAddBatchData(Text collectionName, Text batchDataJson, Text customData,
                            UpdateDataCallback callback);
  void OnUpdateOrAddData(const UpdateAccountResultInfo& info) const { mCurUpdateResultAction(info); }

  void AddDocumentListener(Text collectionName, DocumentListener callback);
  void RemoveDocumentListener(Text collectionName, const DocumentListener& callback);
  void OnRecieveDocInfoChanged(Text message) const;

  void AddTargetKeyListener(Text collectionName, Text key, TargetKeyListener callback);
  void RemoveTargetKeyListenrer(Text collectionName, Text key);
  void OnRecieveTargetKeyChanged(Text message) const;

 private:
  AndroidTransport& m_java;
  std::map<std::string, std::vector<GetDataCallback>> mGetStoreDataActionDict;
  std::map<std::string, std::vector<DocumentListener>> mDocPushInfoActionDict;
  std::map<std::string, std::vector<TargetKeyListener>> mTargetKeyListenerActionDict;
  UserInfoCallback mCurGetUserInfoAction;
  UpdateDataCallback mCurUpdateResultAction;
};

}  // namespace hueloom
