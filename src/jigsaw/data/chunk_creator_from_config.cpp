#include "jigsaw/data/chunk_creator_from_config.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/mip_chain.h"
#include "engine/render/texture.h"
#include "formats/jigsaw_config_helper.h"
#include "framework/core/main_loop.h"
#include "framework/core/task_helper.h"
#include "framework/util/color_tools.h"
#include "jigsaw/board/background_renderer.h"

namespace hueloom {
namespace {

// Bands on their way to the main thread, which writes them into their texture at its next frame. A decode
// that ran ahead of the frames would hold every band at once beside the storage that they go into, while the
// main thread clears that storage: some 20 MiB at the opening of a big board.
class BandsInFlight {
 public:
  // Waits until fewer than a few are on their way, for a while at most. On a stepped clock a frame waits for
  // the decode instead, so that it never waits for a frame.
  void WaitForRoom() {
    constexpr size_t kAhead = 4;
    constexpr auto kPatience = std::chrono::milliseconds(50);
    std::unique_lock lock(m_mutex);
    if (!Time::isStepped()) m_taken.wait_for(lock, kPatience, [this] { return m_count < kAhead; });
    ++m_count;
  }

  void Taken() {
    const std::scoped_lock lock(m_mutex);
    --m_count;
    m_taken.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_taken;
  size_t m_count = 0;  // Guarded by the mutex.
};

void Require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(fault);
}

Color RequireColor(const std::string& text) {
  const std::optional<Color> color = ColorTools::ParseColor24(text);
  Require(color.has_value(), "a colour is missing or too short");
  return *color;
}

std::vector<int> RequireTriangles(const std::string& text, int vertexCount) {
  std::vector<int> indices = JigsawConfigHelper::StrToTriangles(text);
  Require(indices.size() % 3 == 0, "a triangle is incomplete");
  const auto [lowest, highest] = std::ranges::minmax(indices);
  Require(lowest >= 0 && highest < vertexCount, "a triangle names a vertex that does not exist");
  return indices;
}

// The part of the range that lies among the vertices.
std::optional<ChunkObjectData::OutlineVertexInfo> OutlineOf(const ChunkData& chunk, int vertexCount) {
  if (!chunk.outlineVertexInfo) return std::nullopt;
  const int start = std::max(chunk.outlineVertexInfo->vStart, 0);
  const int end = std::min(chunk.outlineVertexInfo->vEnd, vertexCount - 1);
  if (start > end) return std::nullopt;
  return ChunkObjectData::OutlineVertexInfo{start, end};
}

ChunkObjectData ToChunkObjectData(const ChunkData& chunk) {
  Require(chunk.chunkTransform.has_value(), "a piece has no transform");
  const ChunkTransformData& transform = *chunk.chunkTransform;
  ChunkObjectData data{
      .sortOrder = chunk.number,
      .chunkId = chunk.chunkId,
      .number = chunk.number,
      .number_gx = chunk.number_gx,
      .number_gy = chunk.number_gy,
      .number_centerGridRadius = chunk.number_centerGridRadius,
      .number_pos = chunk.number_pos.ToVec3(),
      .number_size = chunk.number_size,
      .transformData_fromConfig = {transform.chunkLocalPosition.ToVec3(),
                                   transform.chunkLocalEulerAngles.ToVec3(),
                                   transform.topAndSideLocalEulerAngles.ToVec3(),
                                   transform.topAndSideLocalScale.ToVec3()},
  };

  data.vertices_top = JigsawConfigHelper::StrToVertices(chunk.vertices_top);
  data.triangles_top = RequireTriangles(chunk.triangles_top, static_cast<int>(data.vertices_top.size()));
  data.uvs_top = JigsawConfigHelper::StrToUVs(chunk.uvs_top);
  Require(data.uvs_top.size() >= data.vertices_top.size(), "a piece has too few uvs");
  data.uvs_top.resize(data.vertices_top.size());
  data.normals_top.assign(data.vertices_top.size(), {0, 0, -1});
  data.outlineVertexInfo = OutlineOf(chunk, static_cast<int>(data.vertices_top.size()));

  data.vertices_side = JigsawConfigHelper::StrToVertices(chunk.vertices_side);
  data.triangles_side = RequireTriangles(chunk.triangles_side, static_cast<int>(data.vertices_side.size()));
  data.colors_side = JigsawConfigHelper::StrToColors(chunk.colors_side);
  Require(data.colors_side.size() >= data.vertices_side.size(), "a piece has too few side colours");
  data.colors_side.resize(data.vertices_side.size());
  return data;
}

}  // namespace

ChunkCreator_FromConfig::ChunkCreator_FromConfig(Bytes jigsawDataBytes, Bytes jigsawImageBytes)
    : m_JigsawDataBytes(std::move(jigsawDataBytes)), m_JigsawImageBytes(std::move(jigsawImageBytes)) {}

ChunkCreator_FromConfig::~ChunkCreator_FromConfig() {
  Destroy(m_BgTexture);
  Destroy(m_ColorTexture);
}

void ChunkCreator_FromConfig::Process(std::function<void(bool)> onFinish) {
  MainLoop::Init();
  m_ScreenWidth = Screen::width();
  TaskHelper::DispatchThread([self = shared_from_this(), onFinish = std::move(onFinish)]() mutable {
    const bool success = self->ReadFiles();
    // Moved, so that the creator and whatever the callback holds are released on the main thread.
    TaskHelper::DispatchMainQueue([self = std::move(self), onFinish = std::move(onFinish), success] {
      if (success) self->CreateTextures();
      if (onFinish) onFinish(success);
    });
  });
}

Ref<Texture2D> ChunkCreator_FromConfig::TakeBgTexture() {
  return std::exchange(m_BgTexture, nullptr);
}

Ref<Texture2D> ChunkCreator_FromConfig::TakeColorTexture() {
  return std::exchange(m_ColorTexture, nullptr);
}

bool ChunkCreator_FromConfig::ReadFiles() try {
  // Each image takes about as long as all the rest, so the three go side by side.
  const std::optional<JigsawImageData> picture = JigsawDataParser::ToJigsawImageData(m_JigsawImageBytes);
  std::future<bool> colorPixels =
      StreamPicture(picture ? picture->imageBytes : ByteView(), TextureFormat::RGB24,
                    &ChunkCreator_FromConfig::m_ColorTexture);
  m_JigsawData = JigsawDataParser::ToJigsawData(m_JigsawDataBytes);
  if (!m_JigsawData || !picture) return false;
  // The drawing of the cuts is drawn with its largest level only once the board is zoomed in. The pieces'
  // tops read the colour picture's largest level at their rims at any zoom.
  const ByteView bg = m_JigsawData->bgImageBytes;
  auto bgPixels = StreamPicture(bg, TextureFormat::RGBA32, &ChunkCreator_FromConfig::m_BgTexture,
                                std::make_shared<const Bytes>(bg.begin(), bg.end()));

  Require(m_JigsawData->metaData.has_value(), "the description is empty");
  const JigsawMetaData& metaData = *m_JigsawData->metaData;
  CreateChunkObjectDatas(metaData);
  CreateGlowData(metaData);
  m_SideTopColor = RequireColor(metaData.sideTopColor);
  m_SideBottomColor = RequireColor(metaData.sideBottomColor);
  m_ImageWidth = metaData.imageWidth;
  m_ImageHeight = metaData.imageHeight;
  m_IsBorderBg = metaData.isBorderBg;
  m_SideThickness = metaData.sideThickness;
  m_SideOffset = metaData.sideOffset;

  Require(colorPixels.get(), "the colour picture does not decode");
  m_bgDecoded = bgPixels.get();
  return true;
} catch (const std::exception& error) {
  Log::Warning("ChunkCreator_FromConfig: Process() failed! msg = {0}", error.what());
  return false;
}

std::future<bool> ChunkCreator_FromConfig::StreamPicture(ByteView bytes, TextureFormat format,
                                                         Ref<Texture2D> ChunkCreator_FromConfig::*texture,
                                                         std::shared_ptr<const Bytes> again) {
  // The rows go to the GPU on the main thread as they are decoded, so that neither picture is ever whole in
  // memory beside the textures. Their mipmaps are made here too, which on the main thread would hold up the
  // first frame of the board: the level below the largest from each band, the rest from that at the end. A
  // storage that leaves out the largest level is given the level below it, band by band.
  return std::async(std::launch::async, [self = shared_from_this(), bytes, format, texture, again] {
    const auto onMain = [&self, texture](auto act) {
      TaskHelper::DispatchMainQueue([self, texture, act = std::move(act)]() mutable {
        if (Texture2D* target = (*self).*texture) act(*target);
      });
    };
    Bitmap half;
    int halfRows = 0;
    bool leftOut = false;
    const auto inFlight = std::make_shared<BandsInFlight>();
    const RowSink sink{
        .begin =
            [&](int width, int height) {
              half = width > 1 || height > 1 ? Bitmap(std::max(width / 2, 1), std::max(height / 2, 1))
                                             : Bitmap();
              halfRows = 0;
              // A window so wide that the board at rest may read the largest level has it from the start,
              // rather than decoding it again at the first frame.
              leftOut = again && !half.pixels.empty() &&
                        static_cast<float>(self->m_ScreenWidth) <=
                            BackgroundRenderer::kAhead * static_cast<float>(width);
              Texture2D::Decode whole;
              if (leftOut) {
                whole = [again, size = Vec2i(width, height)](const std::shared_ptr<RowStream>& stream) {
                  Jobs::Run([again, size, stream] { stream->Decode(*again, size, kBandRows); });
                };
              }
              TaskHelper::DispatchMainQueue([self, texture, width, height, format, whole = std::move(whole)] {
                Destroy((*self).*texture);
                (*self).*texture = Texture2D::ForRows(width, height, format, whole);
              });
            },
        .rows =
            [&](int top, Bitmap rows) {
              if (!half.pixels.empty()) {
                const Bitmap smaller = HalveOnce(rows);
                const int count = std::min(smaller.height, half.height - halfRows);
                const size_t size = static_cast<size_t>(count) * smaller.width * Bitmap::kChannels;
                std::copy_n(smaller.pixels.data(), size, half.At(0, halfRows));
                if (leftOut && count > 0) {
                  Bitmap band(smaller.width, count);
                  std::copy_n(smaller.pixels.data(), size, band.pixels.data());
                  rows = std::move(band);
                  top = halfRows;
                }
                halfRows += count;
              }
              if (leftOut && rows.width != half.width) return;
              inFlight->WaitForRoom();
              TaskHelper::DispatchMainQueue([self, texture, inFlight, top, rows = std::move(rows)]() mutable {
                if (Texture2D* target = (*self).*texture) target->WriteRows(top, std::move(rows));
                rows = Bitmap();
                inFlight->Taken();
              });
            },
    };
    if (!DecodeImageRows(bytes, kBandRows, sink)) return false;
    if (!half.pixels.empty()) {
      std::vector<Bitmap> levels = SmallerLevels(half);
      if (!leftOut) levels.insert(levels.begin(), std::move(half));
      onMain([levels = std::move(levels)](Texture2D& target) mutable {
        target.WriteSmallerLevels(std::move(levels));
      });
    }
    return true;
  });
}

void ChunkCreator_FromConfig::CreateChunkObjectDatas(const JigsawMetaData& metaData) {
  // With nothing to place, a puzzle would count as finished the moment it opened.
  Require(metaData.chunkDatas.has_value() && !metaData.chunkDatas->empty(),
          "the description lists no pieces");
  std::unordered_set<int> ids;
  for (const ChunkData& chunk : *metaData.chunkDatas) {
    Require(ids.insert(chunk.chunkId).second, "two pieces have the same id");
    m_ChunkObjectDatas.push_back(std::make_shared<ChunkObjectData>(ToChunkObjectData(chunk)));
  }
}

void ChunkCreator_FromConfig::CreateGlowData(const JigsawMetaData& metaData) {
  if (!metaData.glowData) return;
  const JigsawGlowConfigData& glow = *metaData.glowData;
  m_glowIterations = glow.iterations;
  m_glowGlobalColor = RequireColor(glow.globalColor);
  m_glowIntensity = glow.intensity;
  m_glowExposure = glow.exposure;
  Require(glow.chunkGlowGroups.has_value(), "the glow data lists no groups");
  for (const ChunkGlowGroupConfigData& group : *glow.chunkGlowGroups) {
    Require(group.chunkIDs.has_value(), "a glow group lists no pieces");
    m_ChunkGlowGroupDatas.push_back({RequireColor(group.color), *group.chunkIDs});
  }
}

void ChunkCreator_FromConfig::CreateTextures() {
  // The numbers alone make a puzzle playable, so a background that does not decode just stays blank.
  if (!m_bgDecoded || !m_BgTexture) {
    Destroy(m_BgTexture);
    m_BgTexture = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  }
  m_BgTexture->SetFilterMode(FilterMode::Trilinear);
}

}  // namespace hueloom
