/*
 * Feeds three queues, for files, textures and bundles, and starts the routines that work them off.
 * A load call submits a request and hangs its callbacks on whichever request the queue answers,
 * the new one or one already there for that location. A worker then passes the request to the
 * matching routine, which leaves a result or an error text in it, and the queue runs the callbacks
 * once the routine has ended.
 */
#include "app/files/file_loader.h"

#include <filesystem>

#include "engine/assets/asset_bundle.h"
#include "engine/core/pending.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

// The routines here take their request by reference: its worker keeps it alive until they have ended. They
// look at the abort flag before each `isDone`, because an asset comes into being when it is seen done.
namespace hueloom {
namespace {

// Each worker holds one request at a time, so at most 2 files, 5 textures and 1 bundle are in
// progress at once.
constexpr int kFileWorkers = 2;
constexpr int kTextureWorkers = 5;
constexpr int kBundleWorkers = 1;

// Without bytes the read has failed and the error says why. The text set in StartRead stands if
// ReadFile gives none.
struct ReadResult {
  std::optional<Bytes> bytes;
  std::string error;
};

std::string PlainPath(std::string_view location) {
  constexpr std::string_view kScheme = "file://";
  return std::string(location.starts_with(kScheme) ? location.substr(kScheme.size()) : location);
}

Pending<ReadResult> StartRead(const std::string& location) {
  // The job owns a copy of the path, so it touches nothing of the request while it runs.
  return Pending<ReadResult>([path = PlainPath(location)] {
    ReadResult result{.bytes = std::nullopt, .error = "the file could not be read"};
    result.bytes = ReadFile(path, &result.error);
    return result;
  });
}

// Waits at least one frame, even for a job that is done at once. It ends for either reason, so
// callers must test the abort flag again before they touch the result. The job is a copy that
// shares its state with the caller's handle.
template <class Request, class Job>
Routine UntilDoneOrAborted(const Request& request, Job job) {
  do {
    co_await NextFrame{};
  } while (!request.isAbort() && !job.isDone());
}

Routine ReadBytes(FileLoadRequest& request) {
  const Pending<ReadResult> read = StartRead(request.filePath());
  co_await UntilDoneOrAborted(request, read);
  if (request.isAbort()) co_return request.SetError("www aborted");
  if (!read.result().bytes) co_return request.SetError(read.result().error);
  request.bytes = std::move(*read.result().bytes);
}

Routine ReadImage(TextureLoadRequest& request) {
  const Pending<ReadResult> read = StartRead(request.filePath());
  co_await UntilDoneOrAborted(request, read);
  if (request.isAbort()) co_return request.SetError("Request aborted");
  if (!read.result().bytes) co_return request.SetError("texture bytes is null!");

  const auto decode = AssetRequest::DecodeTexture(std::move(*read.result().bytes), request.markNonReadable);
  co_await UntilDoneOrAborted(request, decode);
  if (request.isAbort()) co_return request.SetError("Request aborted");
  request.texture = decode.asset<Texture2D>();
  if (!request.texture) request.SetError(TextureLoadRequest::kNotAnImage);
}

Routine ReadBundledImage(TextureLoadRequest& request) {
  constexpr const char* kAborted = "Texture AssetBundle Load Abort!";

  const AssetRequest open = AssetBundle::LoadFromFileAsync(PlainPath(request.filePath()));
  co_await UntilDoneOrAborted(request, open);
  if (request.isAbort()) co_return request.SetError(kAborted);
  const Ref<AssetBundle> bundle = open.asset<AssetBundle>();
  if (!bundle) co_return request.SetError("Texture AssetBundle Load Error!");

  // The asset is looked up by the file's name without folder and extension: "pics/cat_01.ab" asks
  // for "cat_01".
  const AssetRequest load = bundle->LoadAssetAsync(std::filesystem::path(request.srcPath()).stem());
  // From here an abort no longer cuts the wait short: the open bundle has to be unloaded below,
  // after its load has ended.
  co_await load.UntilDone();
  request.texture = load.asset<Texture2D>();
  // The flag is true only when nobody wants the texture any more; otherwise the texture has to
  // outlive its bundle.
  bundle->Unload(request.isAbort());
  if (request.isAbort()) request.SetError(kAborted);
}

Routine ReadTexture(TextureLoadRequest& request) {
  return request.isBundle ? ReadBundledImage(request) : ReadImage(request);
}

// The verb only words the errors, as in "load assetbundle failed" or "create assetbundle abort",
// which tells a bundle opened from its file from one opened from decoded bytes.
Routine OpenBundle(BundleLoadRequest& request, AssetRequest open, std::string verb) {
  co_await UntilDoneOrAborted(request, open);
  if (request.isAbort()) co_return request.SetError(verb + " assetbundle abort");
  request.assetbundle = open.asset<AssetBundle>();
  if (!request.assetbundle) request.SetError(verb + " assetbundle failed");
}

}  // namespace

void FileLoader::OnInit() {
  for (int i = 0; i < kFileWorkers; ++i) StartRoutine(m_FileLoadQueue.Work(ReadBytes));
  for (int i = 0; i < kTextureWorkers; ++i) StartRoutine(m_TextureLoadQueue.Work(ReadTexture));
  for (int i = 0; i < kBundleWorkers; ++i) {
    StartRoutine(m_AssetbundleLoadQueue.Work(std::bind_front(&FileLoader::LoadBundle, this)));
  }
}

void FileLoader::LoadFile(const std::string& path, FilePathType pathType, LoadPriority priority,
                          FileLoadRequest::FinishCallback onFinish, Callback<float> onProgress,
                          int callbackID) {
  m_FileLoadQueue.Submit(std::make_shared<FileLoadRequest>(path, pathType, priority))
      .AddCallbackListener(std::move(onFinish), std::move(onProgress), callbackID);
}

void FileLoader::LoadTexture(const std::string& path, FilePathType pathType, LoadPriority priority,
                             bool markNonReadable, bool isBundle, TextureLoadRequest::FinishCallback onFinish,
                             Callback<float> onProgress, int callbackID) {
  // If the queue already has a request for this location, this one is dropped along with its two
  // flags, and the flags of the earlier request decide how the file is read.
  const auto request = std::make_shared<TextureLoadRequest>(path, pathType, priority);
  request->markNonReadable = markNonReadable;
  request->isBundle = isBundle;
  m_TextureLoadQueue.Submit(request).AddCallbackListener(std::move(onFinish), std::move(onProgress),
                                                         callbackID);
}

void FileLoader::LoadAssetbundle(const std::string& path, FilePathType pathType, LoadPriority priority,
                                 bool isEncoded, BundleLoadRequest::FinishCallback onFinish,
                                 Callback<float> onProgress, int callbackID) {
  const auto request = std::make_shared<BundleLoadRequest>(path, pathType, priority);
  request->isBytesEncoded = isEncoded;
  m_AssetbundleLoadQueue.Submit(request).AddCallbackListener(std::move(onFinish), std::move(onProgress),
                                                             callbackID);
}

// Takes away one caller from the first match only, and looks at running requests of all three
// kinds before waiting ones. With two callers on a request the count falls from 2 to 1 and the
// load goes on. The path must be the one given to the load call, not the built location.
void FileLoader::AbortLoadRequest(const std::string& srcPath) {
  if (srcPath.empty()) return;
  if (m_TextureLoadQueue.AbortRunning(srcPath)) return;
  if (m_FileLoadQueue.AbortRunning(srcPath)) return;
  if (m_AssetbundleLoadQueue.AbortRunning(srcPath)) return;
  if (m_TextureLoadQueue.AbortWaiting(srcPath)) return;
  if (m_FileLoadQueue.AbortWaiting(srcPath)) return;
  m_AssetbundleLoadQueue.AbortWaiting(srcPath);
}

Routine FileLoader::LoadBundle(BundleLoadRequest& request) {
  if (!request.isBytesEncoded) {
    const Routine open =
        OpenBundle(request, AssetBundle::LoadFromFileAsync(PlainPath(request.filePath())), "load");
    co_await open;
    co_return;
  }

  // An encoded bundle can't be opened from its file, so it is read whole, decoded and then opened
  // from memory.
  const Pending<ReadResult> read = StartRead(request.filePath());
  co_await UntilDoneOrAborted(request, read);
  if (request.isAbort()) co_return request.SetError("load assetbundle file abort");
  const std::optional<Bytes>& encoded = read.result().bytes;
  if (!encoded) co_return request.SetError(read.result().error);
  if (encoded->empty()) co_return request.SetError("www.bytes is null");

  std::optional<Bytes> decoded;
  // With no decoder registered the result stays absent and the request ends in the decode error.
  if (m_FileLoadDecoder) decoded = m_FileLoadDecoder->DecodeBytes(*encoded, FileType::Assetbundle);
  if (!decoded) co_return request.SetError("assetbundle bytes decode failed!");
  // Callers of an encoded bundle see 0.5 here and 1 on success; the other loads report only the 1.
  request.OnTick(0.5f);
  const Routine open = OpenBundle(request, AssetBundle::LoadFromMemoryAsync(std::move(*decoded)), "create");
  co_await open;
}

}  // namespace hueloom
