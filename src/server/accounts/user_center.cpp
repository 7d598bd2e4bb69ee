/*
 * Answers the three account calls. Serve deciphers and parses the body, passes it to SignIn, Fetch
 * or Sync, and wraps their result as the reply. Those check the fields and leave the question of
 * who is signed in to the shared AccountStore. Sync and Fetch both walk kKinds, so that table
 * decides which parts of a save are taken in and given back.
 */
#include "server/accounts/user_center.h"

#include <memory>

#include "engine/codec/json.h"
#include "server/accounts/account_store.h"
#include "server/store_error.h"

namespace hueloom::server {
namespace {

constexpr std::size_t kLongestId = 256;

// The parts of a save. One with an id key is a list of records; the others are one record each.
struct Kind {
  const char* name;
  const char* idKey;
};
// The names are both the JSON keys and the stored kinds, so renaming one would cut players off
// from the rows saved under it.
constexpr Kind kKinds[] = {
    {"user_info", nullptr}, {"picture", "pic_id"}, {"achievement", "id"}, {"inventory", nullptr}};

// Its text goes to the client as "msg".
struct BadRequest : std::runtime_error {
  using runtime_error::runtime_error;
};

JsonObject Success(Json data = JsonObject()) {
  return {{"code", 200}, {"data", std::move(data)}};
}
JsonObject Unauthorized() {
  return {{"code", 401}, {"msg", "not signed in on this device"}};
}

std::string IdIn(const Json& json, const char* key) {
  const Json* const value = JsonFind(json, key);
  // Objects and arrays are no ids; other values are taken as their text.
  std::string id = value && !value->is_structured() ? JsonText(*value) : "";
  if (id.empty() || id.size() > kLongestId) throw BadRequest(std::string("bad ") + key);
  return id;
}

Session SessionOf(const Json& body) {
  // Only the device id is checked here. Whether the uuid names an account is for the store to say,
  // and the answer is then 401, not 400.
  return {JsonGet<std::string>(body, "uuid", ""), IdIn(body, "fpid")};
}

CloudRecord ListedRecord(const Kind& kind, const Json& entry) {
  const std::string id = IdIn(entry, kind.idKey);
  const Json* const data = JsonFind(entry, "data");
  const int compareType = JsonGet<int>(entry, "compare_type", 0);
  // The range is checked before the cast below, as the number goes on into the store's comparison.
  if (!data || !data->is_string() || compareType < 0 || compareType > 2) throw BadRequest("bad record");

  // This is the form that Fetch hands back. The compare fields stay out of it, since they only
  // decide whether the record replaces the stored one.
  JsonObject kept{{kind.idKey, id}, {"data", *data}};
  if (const Json* pieces = JsonFind(entry, "record_data")) kept["record_data"] = JsonText(*pieces);
  return {kind.name, id, WriteJson(kept), static_cast<ASDataCompareType>(compareType),
          JsonGet<double>(entry, "compare_value", 0)};
}

JsonObject SignIn(AccountStore& store, const Json& body) {
  // The default of -1 makes a missing type fail the check below.
  const int loginType = JsonGet<int>(body, "login_type", -1);
  if (loginType != 1 && loginType != 2 && loginType != 4) throw BadRequest("bad login_type");
  return Success(JsonObject{{"uuid", store.SignIn(loginType, IdIn(body, "third_uuid"), IdIn(body, "fpid"))}});
}

JsonObject Fetch(AccountStore& store, const Json& body) {
  const auto records = store.Fetch(SessionOf(body));
  if (!records) return Unauthorized();
  JsonObject data;
  for (const Kind& kind : kKinds) {
    JsonArray found;
    for (const CloudRecord& record : *records) {
      if (record.kind == kind.name) found.push_back(ParseJson(record.json).value());
    }
    // Two pictures come back as an array of two, but "inventory" as a bare object. A kind with no
    // records is left out.
    if (!found.empty()) data[kind.name] = kind.idKey ? Json(found) : found.front();
  }
  return Success(std::move(data));
}

JsonObject Sync(AccountStore& store, const Json& body) {
  std::vector<CloudRecord> records;
  for (const Kind& kind : kKinds) {
    const Json* const part = JsonFind(body, kind.name);
    // A part that is not sent keeps its stored records.
    if (!part) continue;
    if (kind.idKey ? !part->is_array() : !part->is_object())
      throw BadRequest(std::string("bad ") + kind.name);
    if (!kind.idKey) {
      // With no compare type, the latest copy replaces the stored one.
      records.push_back({kind.name, "", WriteJson(*part)});
      continue;
    }
    for (const Json& entry : part->get_array()) records.push_back(ListedRecord(kind, entry));
  }
  // All parts have been read by now, so one malformed entry refuses the whole sync before anything
  // is written.
  return store.Store(SessionOf(body), records) ? Success() : Unauthorized();
}

using Method = JsonObject (*)(AccountStore&, const Json& body);

// Only BadRequest becomes a reply here; a database error passes on to the caller.
Response Serve(const std::shared_ptr<AccountStore>& store, Method method, const Request& request) {
  try {
    const std::optional<Json> body = ParseJson(DecipherAccountBody(request.body).value_or(""));
    if (!body || !body->is_object()) throw BadRequest("unreadable body");
    return Response::Json(WriteJson(method(*store, *body)));
  } catch (const BadRequest& error) {
    return Response::Json(WriteJson(JsonObject{{"code", 400}, {"msg", error.what()}}));
  }
}

}  // namespace

void AddUserCenterRoutes(Router& router, const std::string& dataDir) {
  const std::string path = dataDir + "/accounts.db";
  std::shared_ptr<AccountStore> store;
  try {
    store = std::make_shared<AccountStore>(path);
  } catch (const std::exception& error) {
    throw StoreError("cannot open " + path + ": " + error.what());
  }
  const std::pair<const char*, Method> methods[] = {
      {ASDefine::kLoginMethod, &SignIn}, {ASDefine::kFetchMethod, &Fetch}, {ASDefine::kSyncMethod, &Sync}};
  // This `path` is the method's route and hides the file path above. Each route holds a share of
  // the store, which keeps it open as long as the routes exist.
  for (const auto& [path, method] : methods) {
    router.Post(std::string(ASDefine::kBasePath) + path, std::bind_front(&Serve, store, method));
  }
}

}  // namespace hueloom::server
