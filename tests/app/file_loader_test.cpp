/*
 * Loads files, textures and bundles through the shared FileLoader and compares what the callers
 * hear. Each request is queued with a callback and an id, frames are run until the work has
 * settled, and the callbacks leave their results in one string. That string shows at once who was
 * answered, with what and in which order. Files are written to the temporary folder first, so a
 * missing one is simply a name that was not written.
 */
#include "app/files/file_loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

constexpr FilePathType kFull = FilePathType::www_Persistent_full;

class FileLoading : public EngineTest, public Object {
 public:
  void OnFile(const FileLoadRequest& request, int id) {
    // An answer for "a" with id 1 adds "a1 ", a failed one "error1 ", so the order of the calls
    // can be compared as text.
    heard += (request.error().empty() ? ToText(request.bytes) : "error") + std::to_string(id) + " ";
  }

 protected:
  static std::string Write(const std::string& name, ByteView bytes) {
    std::string path = TempDir() / name;
    WriteFileSafely(path, bytes);
    return path;
  }
  // The file holds its own name.
  std::string Load(const std::string& name, int id, LoadPriority priority = LoadPriority::Normal) {
    std::string path = Write(name, AsBytes(name));
    loader->LoadFile(path, kFull, priority, {this, &FileLoading::OnFile}, {}, id);
    return path;
  }
  std::string Settle() {
    RunFrames(30);
    // Taking the text out leaves it empty, so the next Settle tells only of what came after this
    // one.
    return std::exchange(heard, {});
  }

  FileLoader* loader = FileLoader::Instance();
  std::string heard;
};

TEST_F(FileLoading, CallersOfOneFileShareALoadUntilTheLastAborts) {
  Load("a", 1);
  Load("a", 1);
  // Three requests were made for "a" and one is taken back, yet both ids are answered. The
  // repeated id 1 is heard once.
  loader->AbortLoadRequest(Load("a", 2));
  EXPECT_EQ(Settle(), "a1 a2 ");

  loader->AbortLoadRequest(Load("queued", 1));
  const std::string running = Load("running", 1);
  // One frame lets the request leave the queue, so this abort meets a load under way, where the
  // one above met a load still waiting.
  RunFrames(1);
  loader->AbortLoadRequest(running);
  EXPECT_EQ(Settle(), "");

  loader->AbortLoadRequest(Load("revived", 1));
  // Asking again before a frame has run brings the aborted load back together with its first
  // caller, so id 1 is answered too.
  Load("revived", 2);
  EXPECT_EQ(Settle(), "revived1 revived2 ");
}

TEST_F(FileLoading, PrioritiesOrderTheQueue) {
  // All six wait before the first frame, so the order of the answers is that of the queue and not
  // of the calls. Equal priorities keep the order of asking: "high" comes before "higher".
  Load("normal", 1);
  Load("high", 1, LoadPriority::High);
  Load("background", 1, LoadPriority::Background);
  Load("higher", 2, LoadPriority::High);
  Load("top", 1, LoadPriority::Top);
  Load("immediate", 1, LoadPriority::Immediate);
  EXPECT_EQ(Settle(), "immediate1 top1 high1 higher2 normal1 background1 ");
}

TEST_F(FileLoading, NeitherAMissingFileNorAFailingCallerStopsAWorker) {
  for (const char* name : {"x", "y", "z"}) {
    loader->LoadFile(TempDir() / name, kFull, LoadPriority::Normal,
                     [](const FileLoadRequest&, int) { throw std::runtime_error("a caller's fault"); });
  }
  // This caller joins the load of "z" whose first callback throws, and must still hear of the
  // error. The load of "a" then shows that the loader goes on after three throwing callbacks.
  // Without an id the answer carries 0.
  loader->LoadFile(TempDir() / "z", kFull, LoadPriority::Normal, {this, &FileLoading::OnFile});
  Load("a", 1);
  EXPECT_EQ(Settle(), "error0 a1 ");
}

TEST_F(FileLoading, TexturesAreDecodedOrTheFailureIsNamed) {
  const std::pair<std::string, const char*> cases[] = {
      {Write("good.png", Texture2D::Create(3, 2)->EncodeToPNG()), "3 wide"},
      {Write("bad.png", AsBytes("no image")), "LoadImage() failed!"},
      {TempDir() / "missing.png", "texture bytes is null!"},
  };
  for (const auto& [path, outcome] : cases) {
    loader->LoadTexture(
        path, kFull, LoadPriority::Normal, true, false, [this](const TextureLoadRequest& request, int) {
          // This assigns where OnFile appends, so each case sees its own outcome alone.
          heard = request.texture ? std::to_string(request.texture->width()) + " wide" : request.error();
        });
    EXPECT_EQ(Settle(), outcome);
  }
}

TEST_F(FileLoading, AnEncodedBundleNeedsADecoder) {
  // The file exists and can be read, so the error comes from the decoding step, for which this
  // test sets up nothing.
  loader->LoadAssetbundle(Write("scene.aba", AsBytes("wrapped")), kFull, LoadPriority::Normal, true,
                          [this](const BundleLoadRequest& request, int) { heard = request.error(); });
  EXPECT_EQ(Settle(), "assetbundle bytes decode failed!");
}

}  // namespace
}  // namespace hueloom::test
