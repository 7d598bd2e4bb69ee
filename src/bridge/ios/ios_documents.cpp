/*
 * Sends cloud document requests to the native iOS layer and turns the texts that come back into
 * records. A request stores its callback in the member for its kind and only then calls
 * IOSInterface, so even a reply that arrives during that call finds it. The matching On... method
 * reads the reply and calls that member; single and batch writes share one. JSON errors are caught
 * here and become failed or null results, or, for a document push, no call at all.
 */
#include "bridge/ios/ios_documents.h"

#include "bridge/ios/ios_interface.h"
#include "bridge/native_reply.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

// Makes a record of the JSON object in `message`. A failure is logged in the name of `handler`.
template <class Read>
auto ReadRecord(const std::string& message, std::string_view handler, Read read)
    -> std::optional<std::invoke_result_t<Read, NativeReply>> {
  // An empty message gives nothing and logs nothing; only text that fails to parse or read leaves
  // an error line.
  if (message.empty()) return std::nullopt;
  // Tells the log which step threw: parsing the text, or taking fields from the parsed object.
  const char* stage = "json to object";
  try {
    const NativeReply reply(message);
    stage = "get data from dic";
    return read(reply);
  } catch (const JsonError& error) {
    Log::Error("SDK_IOS: {}(): {} error! msg = {}", handler, stage, error.what());
    return std::nullopt;
  }
}

std::shared_ptr<const Json> ReadData(const std::string& message, std::string_view handler) {
  const auto data = [](const NativeReply& reply) { return reply.OptionalValue("data"); };
  // Missing data and an unreadable reply both end as null, so callers have one case to test.
  return ReadRecord(message, handler, data).value_or(nullptr);
}

LoginPlatformResultInfo ReadUser(const NativeReply& reply) {
  LoginPlatformResultInfo info;
  // A user reply has no result code read from it, so being readable counts as success. ReadLogin
  // corrects this afterwards.
  info.result = LoginPlatformResult::Success;
  info.userID = reply.String("userID");
  info.userName = reply.String("userName");
  info.userPortraitUrl = reply.String("userPhotoURL");
  return info;
}

LoginPlatformResultInfo ReadLogin(const NativeReply& reply) {
  LoginPlatformResultInfo info = ReadUser(reply);
  const int code = reply.Int("resultType");
  // The native codes are not the enumeration's numbers, so they are mapped by hand: 1 keeps the
  // Success set by ReadUser, 2 becomes Cancel, and anything else, such as 0 or 7, becomes Failed.
  if (code != 1) info.result = code == 2 ? LoginPlatformResult::Cancel : LoginPlatformResult::Failed;
  info.platformType = static_cast<LoginPlatformType>(reply.Int("platformType"));
  info.failedMsg = reply.String("loginErrorMsg");
  return info;
}

}  // namespace

std::optional<LoginPlatformResultInfo> ReadIOSLoginReply(const std::string& message) {
  // Handled apart from ReadRecord, which would return nothing: an empty login reply has to give a
  // Failed record with a message.
  if (!message.empty()) return ReadRecord(message, "OnLoginResultMessage", ReadLogin);
  LoginPlatformResultInfo failure;
  failure.failedMsg = "resultStr is null!";
  return failure;
}

void IOSDocuments::GetUserInfo(UserInfoCallback callback) {
  if (!callback) return;
  _getCurrentLoginUserInfoCallback = std::move(callback);
  IOSInterface::GetCurrentLoginUserInfo();
}

void IOSDocuments::OnGetCurrentLoginUserInfoCallback(Text message) {
  const auto info = ReadRecord(message, "__OnGetCurrentLoginUserInfoCallback", ReadUser);
  // The member is emptied before the call, so the callback may start another GetUserInfo without
  // its new callback being wiped, and a repeated reply finds nothing to call.
  if (const auto callback = std::exchange(_getCurrentLoginUserInfoCallback, nullptr)) {
    callback(info ? &*info : nullptr);
  }
}

void IOSDocuments::GetStoreData(Text collectionName, Text key, GetDataCallback callback) {
  if (!callback) return;
  // Answered at once, without a native call; a callback stored by an earlier request stays in
  // place.
  if (collectionName.empty()) return callback({AccountResultType::Failed, nullptr});
  _getStoreDataCallback = std::move(callback);
  IOSInterface::GetStoreData(collectionName, key);
}

void IOSDocuments::OnGetStoreDataCallback(Text message) const {
  const auto data = ReadData(message, "__OnGetStoreDataCallback");
  _getStoreDataCallback({data ? AccountResultType::Success : AccountResultType::Failed, data});
}

void IOSDocuments::DeleteStoreData(Text collectionName, DeleteDataCallback callback) {
  _deleteStoreDataCallback = std::move(callback);
  IOSInterface::DeleteStoreData(collectionName);
}

void IOSDocuments::OnDeleteStoreDataCallback(Text error) {
  // The text is the error message, so an empty one means the deletion succeeded.
  std::exchange(_deleteStoreDataCallback, nullptr)({error.empty(), error});
}

void IOSDocuments::UpdateOrAddData(Text collectionName, Text key, const Json& value, bool valueIsJsonStr,
                                   Text customData, UpdateDataCallback callback) {
  if (collectionName.empty() || key.empty() || value.is_null())
    return callback({AccountResultType::Failed, ""});
  _updateOrAddDataCallback = std::move(callback);
  // The value is wrapped in an object, so a bare 5 travels as {"value":5} and the native side gets
  // an object whatever the kind.
  IOSInterface::UpdateOrAddData(collectionName, key, WriteJson(JsonObject{{"value", value}}), valueIsJsonStr,
                                customData);
}

void IOSDocuments::UpdateOrAddBatchData(Text collectionName, Text batchDataJson, Text customData,
                                        UpdateDataCallback callback) {
  if (collectionName.empty() || batchDataJson.empty()) return callback({AccountResultType::Failed, ""});
  _updateOrAddDataCallback = std::move(callback);
  IOSInterface::UpdateOrAddBatchData(collectionName, batchDataJson, customData);
}

void IOSDocuments::OnUpdateOrAddDataCallback(Text message) const {
  UpdateAccountResultInfo info;
  try {
    if (!message.empty()) {
      const NativeReply reply(message);
      const bool succeeded = reply.Text("result") == "1";
      info.customData = reply.Text("customData");
      // Set last, so a reply whose custom data cannot be read still counts as Failed.
      if (succeeded) info.Result = AccountResultType::Success;
    }
  } catch (const JsonError& error) {
    Log::Error("__OnUpdateOrAddDataCallback : json parse error! msg = {}", error.what());
  }
  m_onAnyWrite.Raise(info);
  _updateOrAddDataCallback(info);
}

void IOSDocuments::AddDocumentListener(Text collectionName, DocumentListener callback) {
  _documentListenerCallback = std::move(callback);
  IOSInterface::AddDocumentListener(collectionName);
}

void IOSDocuments::RemoveDocumentListener(Text collectionName) {
  // Cleared before the native call, so a push that arrives during it no longer reaches the old
  // listener.
  _documentListenerCallback = {};
  IOSInterface::RemoveDocumentListener(collectionName);
}

void IOSDocuments::OnDocumentListenerCallback(Text message) const {
  if (const auto data = ReadData(message, "__OnDocumentListenerCallback")) _documentListenerCallback({data});
}

}  // namespace hueloom
