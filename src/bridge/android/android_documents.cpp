/*
 * Matches the requests for cloud documents with the replies that come back later as JSON text.
 * Reads and listeners wait in maps from a key to a list of callbacks, and the native side is asked
 * only when a key gets its first callback. A reply names its key in "fireKey", which picks the
 * list to call. User info and writes have no key: each has a single slot, where a new request
 * replaces the callback of the one before.
 */
#include "bridge/android/android_documents.h"

#include "bridge/native_reply.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

template <class Record>
using CallbackLists = std::map<std::string, std::vector<Callback<const Record&>>>;

// Lists `callback` under `key` unless it is there already. True when the key is new.
template <class Record>
bool Enlist(CallbackLists<Record>& lists, const std::string& key, Callback<const Record&> callback) {
  // try_emplace leaves an existing list alone, so one lookup both finds the list and tells whether
  // the caller must contact the native side.
  const auto [entry, isNew] = lists.try_emplace(key);
  auto& list = entry->second;
  if (std::ranges::find(list, callback) == list.end()) list.push_back(std::move(callback));
  return isNew;
}

// A change without "fireData", or for a key nobody listens to, is dropped.
template <class Record>
void PushChange(const CallbackLists<Record>& lists, const std::string& message) {
  if (message.empty()) return;
  const NativeReply reply(message);
  const Record change{reply.OptionalValue("fireData")};
  const auto entry = lists.find(reply.OptionalText("fireKey"));
  if (!change.Data || entry == lists.end()) return;
  // A copy: a listener may remove itself.
  for (const auto& listener : std::vector(entry->second)) listener(change);
}

}  // namespace

void AndroidDocuments::GetUserInfo(UserInfoCallback callback) {
  if (!m_java.isInitialised()) return;
  mCurGetUserInfoAction = std::move(callback);
  m_java.Call("getLoginUserInfo");
}

void AndroidDocuments::OnGetUserInfo(const LoginPlatformResultInfo& info) {
  // The slot is emptied before the call, so the callback may ask for user info again without its
  // new entry being lost. The pointer is good only during the call.
  std::exchange(mCurGetUserInfoAction, nullptr)(&info);
}

void AndroidDocuments::GetStoreData(Text collectionName, Text key, GetDataCallback callback) {
  if (!m_java.isInitialised()) return;
  // Callbacks wait under the key alone, since that is how the reply is matched.
  if (Enlist(mGetStoreDataActionDict, key, std::move(callback))) {
    m_java.Call("getFirebaseDocData", collectionName, key);
  }
}

void AndroidDocuments::OnGetStoreData(Text message) {
  if (message.empty()) return;
  const NativeReply reply(message);
  // A reply without a key cannot be matched to a request and is dropped.
  if (!reply.members().contains("fireKey")) return;
  // Taken out first, so that a callback which reads the key again starts a new request.
  const auto pending = mGetStoreDataActionDict.extract(reply.Text("fireKey"));
  if (!pending) return;

  // Anything but "Success", a missing flag included, is answered as Unknown; the waiting callbacks
  // are called either way.
  const bool succeeded = reply.OptionalText("fireFlag") == "Success";
  const GetAccountResultInfo info{succeeded ? AccountResultType::Success : AccountResultType::Unknown,
                                  reply.OptionalValue("fireData")};
  for (const GetDataCallback& callback : pending.mapped()) callback(info);
}

void AndroidDocuments::UpdateOrAddData(Text collectionName, Text key, const Json& value,
                                       UpdateDataCallback callback) {
  if (!m_java.isInitialised()) return;
  mCurUpdateResultAction = std::move(callback);
  // The value travels wrapped in an object, so 5 is sent as {"data":5} and a bare number or text
  // is still a valid document.
  m_java.Call("updateOrAddDocData", collectionName, key, WriteJson(JsonObject{{"data", value}}));
}

// Passes its texts on unwrapped, and shares the callback slot with UpdateOrAddData.
void AndroidDocuments::UpdateOrAddBatchData(Text collectionName, Text batchDataJson, Text customData,
                                            UpdateDataCallback callback) {
  if (!m_java.isInitialised()) return;
  mCurUpdateResultAction = std::move(callback);
  m_java.Call("batchUpdateOrAddDocData", collectionName, batchDataJson, customData);
}

void AndroidDocuments::AddDocumentListener(Text collectionName, DocumentListener callback) {
  if (!m_java.isInitialised() || collectionName.empty()) return;
  if (Enlist(mDocPushInfoActionDict, collectionName, std::move(callback))) {
    m_java.Call("addFireDataListener", collectionName);
  }
}

// The native listener is dropped only with the last callback of its collection. No check for
// initialisation is needed, as AddDocumentListener lists nothing before it.
void AndroidDocuments::RemoveDocumentListener(Text collectionName, const DocumentListener& callback) {
  const auto entry = mDocPushInfoActionDict.find(collectionName);
  if (entry == mDocPushInfoActionDict.end()) return;
  std::erase(entry->second, callback);
  if (!entry->second.empty()) return;
  mDocPushInfoActionDict.erase(entry);
  m_java.Call("removeFireDataListener", collectionName);
}

void AndroidDocuments::OnRecieveDocInfoChanged(Text message) const {
  PushChange(mDocPushInfoActionDict, message);
}

void AndroidDocuments::AddTargetKeyListener(Text collectionName, Text key, TargetKeyListener callback) {
  if (!m_java.isInitialised()) return;
  // The joined text is the key that "fireKey" must carry: "users" and "42" wait under "users42".
  const std::string joined = collectionName + key;
  if (joined.empty() || Enlist(mTargetKeyListenerActionDict, joined, std::move(callback))) {
    m_java.Call("addTargetKeyListener", collectionName, key);
  }
}

void AndroidDocuments::RemoveTargetKeyListenrer(Text collectionName, Text key) {
  if (m_java.isInitialised()) m_java.Call("removeTargetKeyListener", collectionName, key);
}

void AndroidDocuments::OnRecieveTargetKeyChanged(Text message) const {
  Log::Error("OnRecieveTargetKeyChanged: {}", message);
  PushChange(mTargetKeyListenerActionDict, message);
}

}  // namespace hueloom
