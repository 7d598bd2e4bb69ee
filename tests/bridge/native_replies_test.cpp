/*
 * Feeds messages, as the native side would send them, into SDKManager and notes what its listeners
 * and pending callbacks hear. One table holds the expected notes for both platforms. The fixture
 * first attaches a listener to the events and makes the requests whose replies are to be tested,
 * then delivers the rows one by one, so callbacks used up by an early row stay silent in later
 * ones. Two further tests cover the reading of deep links and the sharing of document reads on
 * Android.
 */
#include <gmock/gmock.h>

#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "formats/string_encrypt.h"
#include "support/error_capture.h"
#include "support/scripted_native.h"

namespace hueloom {
namespace {

using testing::ElementsAre;

// What a message becomes on each platform; "E" is an error line. Enumerations appear as their numbers.
struct Row {
  // The name decides which handler runs. An unknown name is logged as an error, and so are the
  // names that begin with two underscores when they arrive on Android.
  std::string message;
  // The payload in the form of its sender: JSON, a bare number, a link or nothing. Matching is
  // strict in places: for onUMPConsentComplete "1" means true while "true" means false, and for
  // OnUpdateOrAddData on Android "true" and "True" give different results.
  std::string text;
  // Notes are joined by "; " and an empty text means that nobody heard anything and nothing was
  // logged. The same facts may need other member names on each platform: the revenue message is
  // read from adunit_format and publisher_revenue here, but from adFormat and revenue on iOS, and
  // each rejects the other's form.
  std::string android;
  // Codes are mapped separately for each platform. A saved picture answered with "1" is noted as 1
  // on Android but as 2 here, and for a shared picture "0" gives 1 there and 0 here.
  std::string ios;
};

// The name is a number on purpose: the rows expect it to come out empty, with the id and the photo
// still read, as "u//p".
const std::string kIosUser = R"("userID":"u","userName":7,"userPhotoURL":"p")";

// clang-format off
const Row kRows[] = {
    {"OnRewaredVideoCompleted", "", "ready", "ready"},
    {"onVideoComplete", "x", "watched", "watched"},
    {"onVideoFailed", "x", "failed", "failed"},
    {"DisplayAdFailed", "x", "hidden", "hidden"},
    {"onUMPConsentComplete", "1", "consent true", "consent true"},
    {"onUMPConsentComplete", "true", "consent false", "consent false"},
    {"OnADRevenueMsg",
     R"({"adunit_format":"f","currency":"USD","publisher_revenue":"0.5","netWorkName":"n","adType":"3"})",
     "revenue f USD 0.5 3 n", "E"},
    {"OnADRevenueMsg", R"({"adFormat":"f","currency":"USD","revenue":0.5,"netWorkName":"n","adType":3})",
     "E", "revenue f USD 0.5 3 n"},
    {"OnADRevenueMsg", "", "", ""},
    {"GetAdServerConfig", R"({"a":"b"})", "config 1", "config 1"},
    {"GetAdServerConfig", "{", "config -1; E", "config -1; E"},
    {"OnAppsflyerData", "{}", "attribution {}", "attribution {}"},
    {"OnAppsflyerData", "", "", ""},
    {"OnApplicationReceiveMemoryWarning", "", "memory", "memory"},
    {"OnApplicationReceiveTrimMemory", "80", "trim 0", "trim 0"},
    {"OnNativeLogWCallback", "{}", "", ""},
    {"OnNativeLogECallback", "{}", "E", "E"},
    {"NoSuchMessage", "", "E", "E"},

    {"TurnFromFbCallBack", "x://hueloom", "E", "E"},
    {"TurnFromFbCallBack", "x://hueloom?c_Event_id=a", "E", "E"},
    {"TurnFromFbCallBack", "x://hueloom?a=b&c=d", "E", "E"},
    {"TurnFromFbCallBack", "x://hueloom?", "", ""},
    {"TurnFromFirebaseCallBack", "open_deeplink,v", "link v/", "link v/"},
    {"TurnFromFirebaseCallBack", "open_deeplink,v,w", "", ""},
    {"DeferredDeepLinkCallBack", "v", "link v/", "E"},

    {"OnLoginResultMessage",
     R"({"LoginResult":"Success","LoginPlatform":"Facebook","UserId":"u","UserName":"n","UserPhoto":"p"})",
     "login 1 0 [] u/n/p", "E"},
    {"OnLoginResultMessage", R"({"LoginResult":"Cancel","LoginPlatform":"Google"})", "login 2 2 [] //", "E"},
    {"OnLoginResultMessage", R"({"resultType":1,"platformType":3,"loginErrorMsg":null,)" + kIosUser + "}",
     "login -1 1 [] //", "login 3 0 [] u//p"},
    {"OnLoginResultMessage", R"({"resultType":0,"platformType":2,"loginErrorMsg":"m",)" + kIosUser + "}",
     "login -1 1 [] //", "login 2 1 [m] u//p"},
    {"OnLoginResultMessage", "", "login -1 1 [] //", "login -1 1 [resultStr is null!] //"},
    {"OnLoginResultMessage", "[1]", "E", "E"},

    {"OnGetUserInfo", "nonsense", "E", "E"},
    {"OnGetUserInfo", R"({"LoginResult":"Cancel","UserId":"u"})", "user 1 u", "E"},
    {"OnGetUserInfo", R"({"LoginResult":"Success"})", "", "E"},
    {"__OnGetCurrentLoginUserInfoCallback", R"({"userID":"u"})", "E", "no user; E"},
    {"OnGetStoreData", "{", "E", "E"},
    {"OnGetStoreData", R"({"fireKey":"other","fireFlag":"Success"})", "", "E"},
    {"OnGetStoreData", R"({"fireKey":"k","fireFlag":"No","fireData":[1]})", "read 3 [1]", "E"},
    {"OnGetStoreData", R"({"fireKey":"k","fireFlag":"Success"})", "", "E"},
    {"__OnGetStoreDataCallback", R"({"data":{"a":1}})", "E", R"(read 0 {"a":1})"},
    {"__OnGetStoreDataCallback", "{", "E", "read 1 null; E"},
    {"OnUpdateOrAddData", "true", "write 0 ; any write", ""},
    {"OnUpdateOrAddData", "True", "write 1 ; any write", ""},
    {"__OnUpdateOrAddDataCallback", R"({"result":"1","customData":"x"})", "E", "any write; write 0 x"},
    {"__OnUpdateOrAddDataCallback", R"({"result":"1"})", "E", "any write; write 1 ; E"},
    {"__OnDeleteStoreDataCallback", "why", "E", "delete false why"},
    {"__OnDeleteStoreDataCallback", "", "E", ""},
    {"OnRecieveDocInfoChanged", R"({"fireKey":"c","fireData":2})", "change 2", "E"},
    {"OnRecieveDocInfoChanged", R"({"fireKey":"c","fireData":null})", "", "E"},
    {"OnRecieveTargetKeyChanged", R"({"fireKey":"ck","fireData":2})", "key 2; E", "E"},
    {"__OnDocumentListenerCallback", R"({"data":2})", "E", "change 2"},

    {"OnSaveToPhotoAlbumResultMessage", "", "picture -1", "picture 0"},
    {"OnSaveToPhotoAlbumResultMessage", "0", "picture 0", ""},
    {"OnSaveToPhotoAlbumResultMessage", "1", "picture 1", "picture 2"},
    {"OnSaveToPhotoAlbumResultMessage", "2", "picture 2", "picture 1"},
    {"OnSaveVideoToAlbumResultMessage", "", "video 0", "video 0"},
    {"OnSaveVideoToAlbumResultMessage", "1", "video 2", "video 2"},
    {"OnSaveVideoToAlbumResultMessage", "3", "", ""},
    {"OnSharePictureResult", "0", "shared picture 1", "shared picture 0"},
    {"OnSharePictureResult", "", "shared picture 0", "shared picture 1"},
    {"OnSharePictureResult", "2", "shared picture 2", "shared picture 2"},
    {"OnShareVideoResult", "0", "shared video 1", "shared video 0"},
    {"OnShareVideoResult", "1", "shared video 0", "shared video 1"},
    {"OnCreateVideoResult", "1", "built true", "built true"},
    {"OnCreateVideoProgress", "0.25", "progress 0.25", "progress 0.25"},
    {"OnCreateVideoProgress", "soon", "", ""},
    {"OnImagePickerMessage", R"({"resultCode":"2","filePath":"f","thumbnailFilePath":"t","fileType":"3"})",
     "picked 0 / 3", "picked 2 f/t 2"},
    {"OnImagePickerMessage", R"({"resultCode":"0"})", "picked 0 / 3", "E"},
    {"OnRequestADPermissionResultMessage", "1", "", "tracking true"},
    {"OnRequestADPermissionResultMessage", "1", "", ""},
};
// clang-format on

class NativeReplies : public testing::Test {
 protected:
  // Listeners and requests are set up once for the whole table, so the order of the rows matters.
  // The last two rows show it: the same tracking reply is heard the first time on iOS and finds no
  // callback the second time.
  void ExpectResults(RuntimePlatform platform, std::string Row::*column) {
    test::TestPhone phone(platform);
    test::ErrorCapture errors;
    SDKManager& sdk = *SDKManager::Instance();
    // Comes before the requests, because on Android a document read made earlier would not be
    // sent.
    sdk.InitSDKManager();
    ListenToEvents(sdk);
    MakeRequests(sdk);

    for (const Row& row : kRows) {
      // Leaves only what this one message causes, as the row is compared right after
      // ReceiveMessage returns.
      m_heard.clear();
      sdk.ReceiveMessage(row.message, row.text);
      // Grows the list by one "E" for each logged error. Errors therefore stand behind the notes
      // whatever the real order was: one note and one error give "config -1; E".
      m_heard.resize(m_heard.size() + errors.Take().size(), "E");
      EXPECT_EQ(fmt::to_string(fmt::join(m_heard, "; ")), row.*column) << row.message << ' ' << row.text;
    }
  }

 private:
  // Turns a value into something that fmt can print. The branches return different types, which
  // works because if constexpr drops those that do not apply.
  template <class T>
  static auto Shown(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<const Json>>) {
      // Data may be absent, as after an unreadable reply, and is then written as "null" instead of
      // being dereferenced.
      return value ? WriteJson(*value) : "null";
    } else {
      return value;
    }
  }

  // A listener that notes its arguments, or the named members of its record.
  auto Note(const char* format, auto... members) {
    // The format and the member pointers are copied into the listener, because it is called long
    // after Note has returned. The fixture itself is held by pointer.
    return [=, this](const auto&... args) {
      if constexpr (sizeof...(members) == 0) {
        // The format is known only at run time here, so fmt::runtime takes it out of the
        // compile-time check. A wrong number of placeholders would show only when the listener
        // runs.
        m_heard.push_back(fmt::format(fmt::runtime(format), Shown(args)...));
      } else {
        // Folding over the comma yields the last argument, which is the record itself for
        // listeners that get just one. Its named members fill the placeholders in order: EventID
        // "v" with an empty EventType gives "link v/".
        const auto& record = (args, ...);
        m_heard.push_back(fmt::format(fmt::runtime(format), Shown(record.*members)...));
      }
    };
  }

  void ListenToEvents(SDKManager& sdk) {
    using Login = LoginPlatformResultInfo;
    using Revenue = ADRevenueInfo;
    using Pick = ImagePickItemInfo;
    sdk.VideoReady.Add(Note("ready"));
    sdk.PlayVideoComplete.Add(Note("watched"));
    sdk.VideoPlayFailed(Note("failed"));
    sdk.onDisplayAdFailed.Add(Note("hidden"));
    sdk.UMPShowComplete.Add(Note("consent {}"));
    sdk.onADRevenue.Add(Note("revenue {} {} {} {} {}", &Revenue::adFormat, &Revenue::currency,
                             &Revenue::revenue, &Revenue::adType, &Revenue::netWorkName));
    // A map that could not be read is noted as -1, which keeps it apart from an empty one with 0
    // entries. The text {"a":"b"} gives 1.
    sdk.onSDKReceiveServerConfig.Add(
        [this](const std::optional<TextMap>& map) { Note("config {}")(map ? std::ssize(*map) : -1); });
    sdk.onAppsflyerData.Add(Note("attribution {}"));
    sdk.onApplicationReceiveMemoryWarning.Add(Note("memory"));
    sdk.onApplicationReceiveTrimMemory.Add(Note("trim {}"));
    sdk.onRecieveMsgFromFb.Add(Note("link {}/{}", &SDKFbReturnMsg::EventID, &SDKFbReturnMsg::EventType));
    sdk.onLoginResult.Add(Note("login {} {} [{}] {}/{}/{}", &Login::platformType, &Login::result,
                               &Login::failedMsg, &Login::userID, &Login::userName, &Login::userPortraitUrl));
    // Hears about writes in general, next to the callback of the single request. The rows fix the
    // order too: after that callback on Android, before it on iOS.
    sdk.onUpdateOrAddDataGlobalCallback.Add([this] { m_heard.push_back("any write"); });
    sdk.onSaveToPhotoAlbumResult.Add(Note("picture {}"));
    sdk.onSaveVideoToAlbumResult.Add(Note("video {}"));
    sdk.CreateVideoResultCallback.Add(Note("built {}"));
    sdk.CreateVideoProgressCallback.Add(Note("progress {}"));
    sdk.onImagePickResult.Add(Note("picked {} {}/{} {}", &Pick::resultType, &Pick::filePath,
                                   &Pick::thumbnailFilePath, &Pick::fileType));
  }

  // No frame runs, so the desktop's own replies to these never arrive.
  void MakeRequests(SDKManager& sdk) {
    // The callback gets a pointer that may be null, as when iOS sends a user without the expected
    // members, so it is tested before use.
    sdk.GetUserInfo([this](const LoginPlatformResultInfo* user) {
      user ? Note("user {} {}")(user->result, user->userID) : Note("no user")();
    });
    // On Android a reply is matched by its fireKey: one for "other" is ignored, and one for "k"
    // reaches this callback.
    sdk.GetStoreData("c", "k",
                     Note("read {} {}", &GetAccountResultInfo::Result, &GetAccountResultInfo::Data));
    sdk.UpdateOrAddData(
        "c", "k", 1, false, "",
        Note("write {} {}", &UpdateAccountResultInfo::Result, &UpdateAccountResultInfo::customData));
    sdk.DeleteStoreData(
        "c", Note("delete {} {}", &DeleteAccountResultInfo::success, &DeleteAccountResultInfo::msg));
    // On Android a change is matched by name, so this listener hears the changes whose fireKey is
    // "c".
    sdk.AddDocumentListener("c", Note("change {}", &AccountDocPushInfo::Data));
    // Listens under the collection and the key joined together: the row that reaches it has the
    // fireKey "ck".
    sdk.AddTargetKeyListener("c", "k", Note("key {}", &AccountTargetKeyPushInfo::Data));
    sdk.SharePicture("p", Note("shared picture {}"));
    sdk.ShareVideo("v", Note("shared video {}"));
    // Only iOS has this request, so the reply is silent on Android.
    sdk.RequestADPermission(Note("tracking {}"));
  }

  // Notes of the current message, in the order heard. The listeners write to it through the
  // fixture, and the loop empties it before each row.
  std::vector<std::string> m_heard;
};

TEST_F(NativeReplies, Android) {
  ExpectResults(RuntimePlatform::Android, &Row::android);
}

TEST_F(NativeReplies, Ios) {
  ExpectResults(RuntimePlatform::Ios, &Row::ios);
}

TEST(DeepLinks, ValuesAreDecipheredWherePossibleAndThenForgotten) {
  test::TestPhone phone;
  SDKManager& sdk = *SDKManager::Instance();
  std::vector<std::string> links;
  sdk.onRecieveMsgFromFb.Add(
      [&](const SDKFbReturnMsg& link) { links.push_back(link.EventID + '/' + link.EventType); });

  // Encrypted with the key that the bridge's own configuration supplies, so the test does not
  // depend on a fixed cipher text.
  const std::string secret = StringEncrypt::Encrypt("spring", SConfig::STRINGENCRYPTIONKEY());
  // The separator arrives in its HTML form and must still split the two parameters.
  sdk.ReceiveMessage("TurnFromFbCallBack", "x://hueloom?c_Event_id=" + secret + "&amp;c_type=aaohiajb");
  // An id that cannot be deciphered is passed on as it stands. This link has no type, so the empty
  // type in its note proves that the one from the link before was not carried over.
  sdk.ReceiveMessage("TurnFromFbCallBack", "x://hueloom?c_Event_id=abc&other");
  EXPECT_THAT(links, ElementsAre("spring/a+b", "abc/"));
}

TEST(AndroidDocuments, ReadsOfOneKeyShareARequestAndACallbackMayReadAgain) {
  test::TestPhone phone;
  SDKManager& sdk = *SDKManager::Instance();
  sdk.InitSDKManager();
  std::vector<std::string> heard;
  // Kept as one object, because the test needs to pass the very same callback twice.
  const GetDataCallback first = [&](const GetAccountResultInfo&) { heard.push_back("first"); };
  sdk.GetStoreData("c", "k", first);
  sdk.GetStoreData("c", "k", first);
  // Reads the same key again from inside its own callback, while the reply to the first request is
  // still being handed out.
  sdk.GetStoreData("c", "k", [&](const GetAccountResultInfo&) {
    heard.push_back("second");
    sdk.GetStoreData("c", "k", first);
  });
  // Three reads of one key were made, yet a single request went to the Java side, and its reply
  // serves them all.
  EXPECT_EQ(phone.native.CallsOf("getFirebaseDocData").size(), 1u);

  test::RunFrames();
  // The callback that was registered twice is heard once. The read made from inside the second
  // callback is not answered by this reply.
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  test::RunFrames();
  // The inner read had to start a request of its own, whose reply comes a frame later and reaches
  // "first" again.
  EXPECT_THAT(heard, ElementsAre("first", "second", "first"));
}

}  // namespace
}  // namespace hueloom
