#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/codec/image.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/resource.h"

namespace hueloom {

// RGB24 reads as opaque. Alpha8 samples as white with that alpha, so glyphs need no shader of their own.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

// Anything a shader can sample. Row 0 is the bottom one. Main thread only; lives until Destroy.
class Texture : public Resource {
 public:
  ~Texture() override;

  int width() const { return m_width; }
  int height() const { return m_height; }
  Vec2 size() const { return Vec2(m_width, m_height); }
  // How many of the largest levels of its mip chain the storage leaves out, for now: its size is still the
  // whole one's, and a sample with a level given has to count from the storage's largest.
  int levelsLeftOut() const { return m_levelsLeftOut; }
  FilterMode filterMode() const { return m_filterMode; }
  void SetFilterMode(FilterMode mode);
  WrapMode wrapMode() const { return m_wrapMode; }
  void SetWrapMode(WrapMode mode);

  // Changes whenever sampling could give another result; never shared by two textures.
  uint64_t revision() const { return m_revision; }

  // For the render layer: brings the GPU copy up to date and binds it to the active texture unit.
  void Bind();

  // Said by whatever shows the texture, while it is shown. Only a texture loaded on demand heeds them.
  virtual void Hold() {}
  virtual void LetGo() {}
  // Ends a hold as LetGo does, but does not ask for the storage to go.
  virtual void LetGoKeepingStorage() {}
  // Asks for the storage to go before the next frame is drawn, unless something holds the texture by then.
  virtual void LetStorageGo() {}
  // A hold ahead of any draw, such as a press on what will show it: the frames until the draw make it ready.
  virtual void HoldAhead() { Hold(); }

  // How many textures exist, render textures included.
  static int LiveCount();

 protected:
  Texture(int width, int height);
  void ReleaseContents() override;

  // Called with the texture bound; sends whatever the GPU does not have yet.
  virtual void Upload() = 0;
  void Touch();
  // After Upload has replaced the handle.
  void ForgetSampler() { m_samplerStale = true; }

  // A board picture's size or more. Freeing a texture this large deserves care.
  bool isLarge() const { return m_width * m_height >= 2048 * 2048; }

  int m_width;
  int m_height;
  bool m_mipmaps = false;
  int m_levelsLeftOut = 0;
  unsigned m_handle = 0;

 private:
  FilterMode m_filterMode = FilterMode::Bilinear;
  WrapMode m_wrapMode = WrapMode::Clamp;
  bool m_samplerStale = true;
  uint64_t m_revision;
};

// Pixels decoded elsewhere, with the smaller levels of their mip chain if they were made there too.
struct DecodedImage {
  Bitmap image;
  std::vector<Bitmap> smallerLevels;  // Top row first, as SmallerLevels makes them.
};

// The bands of a texture's largest level as another thread decodes them, top first, then the levels below it:
// any thread gives them, and the main thread writes them into the texture (Texture2D::Streamed).
class RowStream {
 public:
  // Rows `top` (counted from the top) onwards, of the texture's width. Off a stepped clock, while the frames
  // have not yet taken the bands given before, it waits a little for them: bands that pile up stand beside
  // the storage.
  void Give(int top, Bitmap rows);
  // After the last band, with every level below the largest as SmallerLevels makes them; nothing when the
  // pixels failed.
  void End(std::optional<std::vector<Bitmap>> smallerLevels);
  // Decodes `bytes` in bands of `bandRows` into the stream, making the level below the largest from each band
  // and the rest from it at the end, and ends it. False, the stream ended with nothing, when they do not
  // decode to `size`. Any thread but the main one.
  bool Decode(ByteView bytes, Vec2i size, int bandRows);
  // After the bands given so far: `next` runs on the main thread once the frames have taken them. A decode in
  // parts starts each part so, and no part waits beside the storage for the one before, on a stepped clock
  // as well, where Give does not wait for the frames.
  void Then(std::function<void()> next);

 private:
  friend class Texture2D;
  // Whatever comes after this is dropped, and a Give that waits returns.
  void Abandon();

  struct Band {
    int top;
    Bitmap rows;
  };

  std::mutex m_mutex;
  std::condition_variable m_given;
  std::condition_variable m_taken;
  std::vector<Band> m_bands;
  std::function<void()> m_next;
  bool m_ended = false;
  bool m_abandoned = false;
  std::optional<std::vector<Bitmap>> m_smallerLevels;
};

// A texture filled from memory. It reaches the GPU when first drawn, so it can exist without one.
class Texture2D : public Texture {
 public:
  // Starts transparent black (opaque black for RGB24), bilinear and clamped.
  static Ref<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                               bool mipmaps = false);
  static Ref<Texture2D> FromBitmap(Bitmap image, TextureFormat format = TextureFormat::RGBA32,
                                   bool mipmaps = false);
  // A mipmapped texture whose largest level comes in bands of rows (WriteRows), each sent to the GPU as it
  // comes, so that no whole decoded copy need sit beside its storage; then its smaller levels. It is not
  // readable, and until they have all come it shows what has.
  //
  // Given `whole`, its storage leaves out the picture's largest level until MakeWhole, and the rows and the
  // smaller levels that it is given are the storage's (the picture's second level and those below it); its
  // size is still the picture's. `whole` decodes the picture again, on another thread, into the stream it is
  // given, for MakeWhole.
  using Decode = std::function<void(std::shared_ptr<RowStream>)>;
  static Ref<Texture2D> ForRows(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                Decode whole = {});
  // Rows `top` (counted from the top, as decoded) onwards, of the storage's width.
  void WriteRows(int top, Bitmap rows);
  // For a texture whose storage leaves out the largest level: from now on a draw may need it. Its decode
  // starts (if it has not), into a storage of its own, whose bands the frames write; the storage takes the
  // place of the one without the largest level once every level has come. With `now`, or on a stepped clock,
  // this waits for the rest. Main thread.
  void MakeWhole(bool now);
  // Back to a storage without the largest level, copied from this one's smaller levels on the GPU, and the
  // whole storage let go. Nothing while the whole one is still on its way.
  void LeaveOutLargest();
  // Whether the storage may leave out the largest level and has it, or will soon have it.
  bool isBecomingWhole() const { return m_wholeDecode && (m_levelsLeftOut == 0 || m_wholeStream); }
  // A mipmapped texture that `decode` fills, on another thread, through the stream it is given. The frames
  // after the first make its storage and then start the decode, and write each band as it comes, so that no
  // whole decoded copy sits beside the storage; the first draw waits for what has not come. It is not
  // readable. Should the pixels fail, it is transparent; a band that does not fit is left out.
  static Ref<Texture2D> Streamed(int width, int height, Decode decode);
  // Every level below the largest, as SmallerLevels makes them.
  void WriteSmallerLevels(std::vector<Bitmap> levels);
  // For the render layer, once a frame: frees the storage of large textures that was kept for a texture of
  // the same shape and has not been taken for a few seconds.
  static void TrimStorageShelf();
  // Has the driver let go now of the storage of every texture deleted so far, which it may otherwise hold for
  // a while (as long as a pass that drew into it or sampled it sits in a slot not used again; see
  // StorageShelf). A few milliseconds on the main thread: for a moment that needs the room at once. Not
  // inside a draw: it draws passes of its own.
  static void LetDeletedStorageGo();
  // A texture whose pixels `load` decodes each time they are needed: from the first Hold (or a draw) until
  // the frame after the last LetGo, when its storage goes. It is not readable. Should the pixels fail or
  // differ in size, it stays transparent.
  //
  // Given `inBands`, a mipmapped page whose hold was put off (DecodePutOff) is decoded through it instead, as
  // a streamed texture is, into a storage made first: nothing draws it for a while, and so no whole decoded
  // copy need stand beside its storage. `inBands` may be called again for each hold.
  using Loader = std::function<std::future<std::optional<DecodedImage>>()>;
  static Ref<Texture2D> OnDemand(int width, int height, Loader load, bool mipmaps = false,
                                 Decode inBands = {});
  // Pixels decoded from `encoded`, which it keeps, with no smaller levels: not readable. Its storage stays
  // as any texture's does until a LetGo or LetStorageGo leaves nothing holding it; the next hold (or draw)
  // decodes it again from its bytes, on the pool.
  static Ref<Texture2D> Decoded(Bitmap image, Bytes encoded);
  // Shared one-texel textures; never destroy them.
  static Texture2D* White();
  static Texture2D* Clear();

  Texture2D(int width, int height, TextureFormat format, bool mipmaps);
  ~Texture2D() override;

  TextureFormat format() const { return m_format; }
  bool isReadable() const { return m_readable; }

  // Replace size and pixels, and apply them. LoadImage takes PNG or JPEG bytes and answers false,
  // leaving the texture as it was, when they do not decode.
  bool LoadImage(std::span<const uint8_t> encoded, bool markNonReadable = false);
  void SetBitmap(Bitmap image, bool markNonReadable = false);
  // With the mipmap levels below it (SmallerLevels), which then need not be made on the main thread.
  void SetBitmap(Bitmap image, std::vector<Bitmap> smallerLevels, bool markNonReadable = false);

  // The setters are ignored, and the getters answer nothing, once the texture is no longer readable.
  // Changes show after Apply.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(std::span<const Color32> pixels);
  // Tightly packed rows, bottom first: one byte a texel for Alpha8, four otherwise.
  void SetRegion(int x, int y, int width, int height, std::span<const uint8_t> texels);
  // For a texture that is no longer readable and has no mipmaps, such as an atlas that is only ever added to:
  // the region goes to the GPU with the next draw, and no copy of the whole stays in memory. The same rows
  // as SetRegion.
  void WriteRegion(int x, int y, int width, int height, std::vector<uint8_t> texels);
  // For such a texture that has filled up: a new one of a larger size that holds the same texels at the same
  // places, copied on the GPU as they are, and is transparent elsewhere. This one is left as it was, for the
  // draws that already use it.
  Ref<Texture2D> Enlarged(int width, int height);
  // Copies `source` (in pixels) of the active render texture, or of the screen when there is none.
  void ReadPixels(const Rect& source, int destX = 0, int destY = 0);
  void Apply(bool makeNoLongerReadable = false);

  void Hold() override;
  void LetGo() override;
  void LetGoKeepingStorage() override;
  void LetStorageGo() override;
  // Until the first draw, the frames make the storage while the pixels decode, then send them
  // (UploadDecoded). Only ahead: a window's own images may be drawn later than they hold, after what it
  // replaces has gone.
  void HoldAhead() override;
  // Whether the pixels are on the GPU or on their way there.
  bool isResident() const { return m_allocated || m_pending.valid() || m_decode || m_stream; }
  // Gives up the storage of the textures loaded on demand that nothing holds. Runs before each frame is
  // drawn.
  static void LetUnheldGo();
  // Starts the decode of the pages whose hold came beside another texture of a board picture's size, once
  // that storage has gone or they have waited long enough. Runs before each frame is drawn.
  static void DecodePutOff();
  // For the pages held ahead: makes the storage of one being decoded, or sends to the GPU one whose decode
  // has ended, before anything draws it. One a frame. Runs before each frame is drawn.
  static void UploadDecoded();
  // For the textures streamed: writes the bands given since the last frame, or makes the storage of one and
  // starts its decode. Runs before each frame is drawn, from the second on.
  static void WriteStreamed();
  // For the textures becoming whole: writes the bands given since the last frame, and puts the storage in
  // place once it has every level. Runs before each frame is drawn.
  static void WriteWhole();

  // These also work when the texture is not readable, by reading it back from the GPU.
  Bitmap ToBitmap();
  std::vector<uint8_t> EncodeToPNG();
  std::vector<uint8_t> EncodeToJPG(int quality = 90);

 private:
  void Upload() override;
  void ReleaseContents() override;
  int TexelSize() const { return m_format == TextureFormat::Alpha8 ? 1 : 4; }
  uint8_t* TexelAt(int x, int y);
  bool CanWrite(int x, int y, int width, int height) const;
  void StoreRow(int x, int y, const uint8_t* rgba, int count);
  void MarkRows(int first, int count);
  void TakePendingBitmap();
  void StartDecode();
  // For a page on demand given `inBands`: its storage, then its bands, in the frames to come.
  void StartInBands();
  // Whether another texture of a board picture's size or more has its storage.
  bool isLargeStorageBeside() const;
  // Its size, less the levels left out.
  Vec2i StorageSize() const;
  // Binds the texture and gives it every level at once, or storage of its shape that another left.
  void AllocateLevels();
  // The storage of a page being decoded, before its pixels.
  void AllocateEarly();
  // The storage's largest level from rows `top` (from the top) down, bound, its storage made.
  void SendRows(int top, Bitmap& rows);
  void SendSmallerLevels(std::vector<Bitmap>& levels);
  // Sends the bands that `stream` has given since the last take into the bound storage; with `toEnd`, waits
  // for the rest. Whether the stream has ended.
  bool SendBands(RowStream& stream, bool toEnd);
  // Writes what the stream has given since the last take; with `toEnd`, waits for the rest, its decode
  // started if it had not been.
  void TakeStreamed(bool toEnd);
  // What the whole storage's stream has given; with `toEnd`, the rest too, and then it takes the place of the
  // one without the largest level.
  void TakeWhole(bool toEnd);
  void Evict();

  struct Region {
    int x, y, width, height;
    std::vector<uint8_t> texels;
  };

  TextureFormat m_format;
  std::vector<uint8_t> m_texels;
  std::vector<Region> m_writes;
  std::future<std::optional<DecodedImage>> m_pending;
  std::vector<Bitmap> m_smallerLevels;  // Bottom row first, until the first upload.
  Loader m_load;
  Decode m_decode;
  Decode m_inBands;
  std::shared_ptr<RowStream> m_stream;
  Decode m_wholeDecode;
  std::shared_ptr<RowStream> m_wholeStream;
  unsigned m_wholeHandle = 0;
  int m_holds = 0;
  bool m_readable = true;
  bool m_allocated = false;
  bool m_fixedStorage = false;
  bool m_uploadDue = true;
  int m_staleBegin = 0;
  int m_staleEnd = 0;
};

}  // namespace hueloom
