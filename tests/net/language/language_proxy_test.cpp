#include "net/language/language_proxy.h"

#include "engine/storage/files.h"
#include "net/net_test.h"

namespace hueloom::test {
namespace {

class LanguageProxyTest : public NetTest {
 protected:
  // As at the start of a launch.
  LanguageProxy& Start(const char* language) {
    Application::SetSystemLanguage(language);
    m_proxy.emplace().Init();
    m_proxy->Load();
    RunFrames(5);
    return *m_proxy;
  }

  static void Store(std::string_view json) {
    WriteFileSafely(PathDefine::GetNetConfigPath(LanguageProxy::fileKey), AsBytes(json));
  }

 private:
  std::optional<LanguageProxy> m_proxy;
};

TEST_F(LanguageProxyTest, TextsAreKeptAcrossLaunchesAndPatchedByKey) {
  ServeData("localization", R"({"version":"v1","language":{"Play":"Jouer","Quit":"Partir","Blank":""}})");
  EXPECT_EQ(Start("French").GetText("Play"), "Jouer");
  EXPECT_EQ(LastParam("language_key") + LastParam("language_version") + LastParam("force_get"), "French-11");

  ServeData("localization", R"({"version":"v2","language":{"Quit":"Quitter"}})");
  const LanguageProxy& proxy = Start("French");
  EXPECT_EQ(LastParam("language_version") + LastParam("force_get"), "v10");
  EXPECT_EQ(proxy.GetText("Play") + proxy.GetText("Quit") + proxy.GetText("Blank"), "JouerQuitterBlank");

  ServeData("localization", R"({"version":"v3","language":{}})");
  Start("French");
  Start("French");
  EXPECT_EQ(LastParam("language_version"), "v2");
}

TEST_F(LanguageProxyTest, FallsBackToEnglishAndThenToTheKey) {
  Store(R"({"version":3,"languageDic":{"English":{"dic":{"Hi":"Hello\\nthere"}}}})");
  const LanguageProxy& proxy = Start("French");
  EXPECT_EQ(proxy.GetText("Hi"), "Hello\nthere");
  EXPECT_EQ(proxy.GetText("a\\n\\nb"), "a\n\nb");

  for (const char* unusable :
       {R"({"version":2,"languageDic":{"English":{"dic":{"Hi":"Old"}}}})", "{broken"}) {
    Store(unusable);
    EXPECT_EQ(Start("English").GetText("Hi"), "Hi");
  }
}

TEST_F(LanguageProxyTest, TheShippedTextsServeUntilTheServerSendsOthers) {
  EXPECT_EQ(Start("ChineseSimplified").GetText("Animals"), "动物");
  EXPECT_EQ(LastParam("language_version"), "-1");

  Store(R"({"version":3,"languageDic":{"ChineseSimplified":{"dic":{"Animals":"兽"}},
                                       "English":{"dic":{"Birds":"Fowl"}}}})");
  const LanguageProxy& proxy = Start("ChineseSimplified");
  EXPECT_EQ(proxy.GetText("Animals"), "兽");
  EXPECT_EQ(proxy.GetText("Birds"), "鸟类");
}

TEST_F(LanguageProxyTest, AsksAgainSoonWithoutNetworkAndLaterAfterAFailure) {
  Serve(ApiPath("localization"), {.status = 503});
  Application::SetReachability(Reachability::NotReachable);
  const LanguageProxy& proxy = Start("French");
  Application::SetReachability(Reachability::LocalNetwork);
  RunSeconds(4.5);
  EXPECT_EQ(CallsOf("localization"), 0);
  RunSeconds(29);
  EXPECT_EQ(CallsOf("localization"), 6);

  ServeData("localization", R"({"language":{"Play":"Jouer"}})");
  RunSeconds(100);
  EXPECT_EQ(CallsOf("localization"), 7);
  EXPECT_EQ(proxy.GetText("Play"), "Jouer");
}

}  // namespace
}  // namespace hueloom::test
