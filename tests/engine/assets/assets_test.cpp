/*
 * Checks asset loading against real files that the tests write under a temporary root. The fixture
 * moves the root before a test body runs, so the files put there and the lookups that follow meet
 * in one directory. A small encoded picture serves as texture, atlas page and bundle entry, while
 * a hand-built WAV tests what is known of a sound before its samples are read. Asynchronous loads
 * finish as frames run, so the tests run frames until a request is done before they look at its
 * asset.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/codec/image.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

class AssetsTest : public EngineTest {
 protected:
  AssetsTest() { Assets::SetRoot(TempDir() / "assets"); }

  static void Put(const std::string& path, ByteView bytes) {
    WriteFileSafely(Assets::root() + "/" + path, bytes);
  }

  const Bytes m_png = EncodePng(Bitmap(8, 4));
};

// The asynchronous load starts first and is still held when the direct load asks for the same file
// with its extension. Both must end at one texture, hence the count of 1.
TEST_F(AssetsTest, AFileIsOneResourceHoweverItIsAskedFor) {
  Put("art/fox.png", m_png);
  const AssetRequest request = Assets::LoadAsync("art/fox");
  const Ref<Texture2D> fox = Assets::Load<Texture2D>("art/fox.png");
  ASSERT_TRUE(RunUntil([&] { return request.isDone(); }));
  ASSERT_TRUE(fox);
  EXPECT_EQ(fox->name(), "fox");
  EXPECT_EQ(request.asset<Texture2D>(), fox);
  EXPECT_EQ(Resource::Count<Texture2D>(), 1);
  // The path exists but holds a texture, so asking for another type gives null.
  EXPECT_EQ(Assets::Load<TextAsset>("art/fox"), nullptr);

  // Once the texture is destroyed, a folder load must give a usable one again, 8 pixels wide like
  // the source bitmap.
  DestroyImmediate(fox);
  EXPECT_EQ(Assets::LoadAll<Texture2D>("art").at(0)->width(), 8);
}

TEST_F(AssetsTest, MissingDamagedAndOutsideFilesGiveNothing) {
  Put("broken.png", AsBytes("not an image"));
  // This lands beside the root, not in it. The file therefore exists, and the null results for its
  // relative and absolute paths come from where it lies.
  Put("../secret.txt", AsBytes("secret"));
  for (const std::string& path : {std::string("missing"), std::string("broken"), std::string("../secret"),
                                  (TempDir() / "secret.txt").string()}) {
    EXPECT_EQ(Assets::LoadResource(path), nullptr) << path;
  }
}

TEST_F(AssetsTest, SpritesComeFromTheAtlasIndex) {
  Put("sprites/page.png", m_png);
  // The index has one page, number 0. The first sprite names no page and is found on it; the
  // second names page 1, which does not exist, and gives null.
  Put("sprites/atlas.json", AsBytes(R"({"pages":["page.png"],"sprites":[
      {"name":"pill","x":2,"y":1,"width":5,"height":3,"border":[1,2,3,4]},{"name":"lost","page":1}]})"));
  const Sprite* pill = Assets::GetSprite("pill");
  ASSERT_TRUE(pill);
  EXPECT_EQ(pill->rect(), (Rect{2, 1, 5, 3}));
  EXPECT_EQ(pill->border(), Vec4(1, 2, 3, 4));
  EXPECT_EQ(Assets::GetSprite("lost"), nullptr);
}

// A WAV of 8-bit mono samples at 8 kHz, with `chunks` before its samples.
Bytes Wav(size_t samples, const std::string& chunks = "fmt ") {
  Bytes wav;
  const auto put = [&wav](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&wav](std::string_view name) {
    for (const char letter : name) wav.push_back(static_cast<uint8_t>(letter));
  };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for the kind, 24 for the format chunk with
  // its header, 8 for the data header, then the samples.
  put(static_cast<uint32_t>(4 + 24 + 8 + samples), 4);
  tag("WAVE");
  // Any other four-letter tag keeps the layout intact but hides the format from a reader.
  tag(chunks);
  put(16, 4);
  for (const uint32_t field : {1u, 1u}) put(field, 2);
  put(8000, 4);
  put(8000, 4);
  for (const uint32_t field : {1u, 8u}) put(field, 2);
  tag("data");
  put(static_cast<uint32_t>(samples), 4);
  // Unsigned 8-bit samples rest at 128, so this is silence.
  wav.resize(wav.size() + samples, 128);
  return wav;
}

TEST_F(AssetsTest, ASoundOnDiskIsMeasuredFromItsHeaderAndReadOnlyWhenItPlays) {
  Put("music.wav", Wav(size_t{8000} * 12));
  // A header that tells nothing is read whole, to be decoded.
  Put("odd.wav", Wav(800, "junk"));
  int reads = 0;
  // The first function reads a whole file and counts it; the second just names the file on disk. A
  // streamed sound should need the second alone, so the count stays 0.
  AssetSource source(
      [&reads](const std::string& file) {
        ++reads;
        return Assets::ReadBytes(file);
      },
      [](const std::string& file) { return Assets::root() + "/" + file; });

  auto* music = dynamic_cast<AudioClip*>(source.Load("music.wav"));
  ASSERT_TRUE(music);
  EXPECT_EQ(music->name(), "music");
  EXPECT_FLOAT_EQ(music->length(), 12);
  EXPECT_EQ(music->streamFile(), Assets::root() + "/music.wav");
  EXPECT_EQ(reads, 0);

  EXPECT_EQ(source.Load("odd.wav"), nullptr);
  EXPECT_EQ(reads, 1);
}

TEST_F(AssetsTest, UnloadingABundleKeepsOrDestroysItsAssets) {
  const Bytes bytes = WriteBundle({"pack", {{"Fox.png", m_png}}});
  // The first pass leaves the texture alive after the unload, the second destroys it with the
  // bundle. Either way the bundle itself goes, which its reference shows by turning null.
  for (const bool destroyAssets : {false, true}) {
    const AssetRequest opening = AssetBundle::LoadFromMemoryAsync(bytes);
    ASSERT_TRUE(RunUntil([&] { return opening.isDone(); }));
    const Ref<AssetBundle> bundle = opening.asset<AssetBundle>();
    const Ref<Texture2D> fox = bundle->LoadAsset<Texture2D>("fox");
    ASSERT_TRUE(fox);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("owl"), nullptr);

    bundle->Unload(destroyAssets);
    RunFrames();
    EXPECT_FALSE(bundle);
    EXPECT_EQ(fox == nullptr, destroyAssets);
  }
  EXPECT_EQ(AssetBundle::LoadFromMemory(m_png), nullptr);
}

}  // namespace
}  // namespace hueloom::test
