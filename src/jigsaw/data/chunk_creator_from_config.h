#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/codec/image.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "formats/jigsaw_data_parser.h"
#include "jigsaw/data/chunk_object_data.h"

namespace hueloom {

// Turns a puzzle's two files, which are untrusted, into what the board is built from. It serves one start.
// Make it with std::make_shared; it keeps itself alive until it has answered.
class ChunkCreator_FromConfig : public std::enable_shared_from_this<ChunkCreator_FromConfig> {
 public:
  ChunkCreator_FromConfig(Bytes jigsawDataBytes, Bytes jigsawImageBytes);
  ~ChunkCreator_FromConfig();

  // Main thread. The work is done on a pool thread; `onFinish` is called once, on the main thread, in a later
  // frame. The fields may be read only after it was given true.
  void Process(std::function<void(bool)> onFinish);

  // The caller owns what it takes. A texture that nobody took is destroyed with the creator.
  Ref<Texture2D> TakeBgTexture();
  Ref<Texture2D> TakeColorTexture();

  std::optional<JigsawData> m_JigsawData;
  // In the file's order; no two have the same id.
  std::vector<std::shared_ptr<const ChunkObjectData>> m_ChunkObjectDatas;
  Color m_SideTopColor;
  Color m_SideBottomColor;
  int m_ImageWidth = 0;
  int m_ImageHeight = 0;
  bool m_IsBorderBg = false;
  float m_SideThickness = 0;
  float m_SideOffset = 0;
  int m_glowIterations = 0;
  Color m_glowGlobalColor = Color::Black();
  float m_glowIntensity = 0;
  float m_glowExposure = 1;
  // Empty for a puzzle without glow.
  std::vector<ChunkGlowGroupData> m_ChunkGlowGroupDatas;

 private:
  bool ReadFiles();
  void CreateChunkObjectDatas(const JigsawMetaData& metaData);
  void CreateGlowData(const JigsawMetaData& metaData);
  // With `again`, the bytes kept for decoding the largest level again, the texture's storage leaves it out
  // until a draw needs it.
  std::future<bool> StreamPicture(ByteView bytes, TextureFormat format,
                                  Ref<Texture2D> ChunkCreator_FromConfig::*texture,
                                  std::shared_ptr<const Bytes> again = nullptr);
  void CreateTextures();

  // Rows of a picture sent to the main thread at a time: 1 MB of a board's.
  static constexpr int kBandRows = 128;

  Bytes m_JigsawDataBytes;
  Bytes m_JigsawImageBytes;
  // As the board opens, read on the main thread.
  int m_ScreenWidth = 0;
  bool m_bgDecoded = false;
  Ref<Texture2D> m_BgTexture;
  Ref<Texture2D> m_ColorTexture;
};

}  // namespace hueloom
