/*
 * Decodes PNG and JPEG bytes to RGBA pixels and encodes them again, with libpng and libjpeg. The
 * first bytes choose the decoder, and the size in the header is checked before pixels are decoded.
 * An image comes out whole or in bands, where the sink gets `begin` with the size and then the
 * bands from the top down, each moved to it. The encoders answer a failure with empty bytes.
 */
#include "engine/codec/image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/codec/failure.h"

namespace hueloom {
namespace {

constexpr char kTooLarge[] = "the image is too large";

// Works in two steps of libpng's simplified interface: the first reads the header, so that too
// large an image is refused before its pixels are allocated, and the second converts whatever the
// file holds to 8-bit RGBA. `cleanUp` serves the early returns; once finish_read has released the
// state itself, it does nothing.
std::optional<Bitmap> DecodePng(ByteView bytes, std::string* error, unsigned maxSide) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, &png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return Fail(error, png.message);
  }
  if (png.width > maxSide || png.height > maxSide) {
    return Fail(error, kTooLarge);
  }
  // Set after the header is read, because that step stores the file's own format here.
  png.format = PNG_FORMAT_RGBA;
  Bitmap image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    return Fail(error, png.message);
  }
  return image;
}

}  // namespace

// Decodes into rows that exist already, from `firstRow` down. The width must match exactly, since
// the rows are written without gaps, and the height must fit what is left: from row 300 of 512, a
// PNG of 212 rows fits and one of 213 is refused. These checks leave `image` untouched, but a
// failure while decoding can leave some rows written.
bool DecodePngInto(ByteView bytes, Bitmap& image, int firstRow) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, &png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
  if (firstRow < 0 || static_cast<int>(png.width) != image.width ||
      static_cast<int>(png.height) > image.height - firstRow) {
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  return png_image_finish_read(&png, nullptr, image.At(0, firstRow), 0, nullptr) != 0;
}

namespace {

// libjpeg reports errors by a call that must not return. The functions that set `exit` keep everything
// with a destructor in their caller, so that the jump skips none.
struct JpegErrors : jpeg_error_mgr {
  JpegErrors() {
    // Fills in all the callbacks, so our own two have to be set after it.
    jpeg_std_error(this);
    error_exit = &Abort;
    // Level -1 means corrupt data, which libjpeg would otherwise paper over with grey.
    emit_message = [](j_common_ptr codec, int level) {
      if (level < 0) {
        Abort(codec);
      }
    };
  }

  // `codec->err` points at the base of a JpegErrors, which is how the cast gets at the jump buffer
  // and the text. It may be called only while the function that set `exit` is still running.
  static void Abort(j_common_ptr codec) {
    auto* self = static_cast<JpegErrors*>(codec->err);
    self->format_message(codec, self->message);
    std::longjmp(self->exit, 1);
  }

  std::jmp_buf exit;
  char message[JMSG_LENGTH_MAX] = {};
};

// Reads the header and starts the decoder, past the caller's setjmp: a failure in here jumps to it, over
// nothing that needs destroying. The reason it will not start, or null.
const char* StartJpeg(jpeg_decompress_struct& codec, const ByteView& bytes, unsigned maxSide) {
  jpeg_create_decompress(&codec);
  jpeg_mem_src(&codec, bytes.data(), bytes.size());
  jpeg_read_header(&codec, TRUE);
  if (codec.image_width > maxSide || codec.image_height > maxSide) {
    return kTooLarge;
  }
  // Has to stand between the header, which sets a default here, and the start, which acts on it.
  // The fourth byte of each pixel comes out as 255.
  codec.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&codec);
  return nullptr;
}

// The reason of a failure, or null.
const char* ReadJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, const ByteView& bytes,
                     unsigned maxSide, Bitmap& image) {
  // Set first, as creating the decoder can already fail; jpeg_create_decompress keeps this pointer
  // when it clears the rest of the struct.
  codec.err = &errors;
  // Answers 0 when called and 1 when Abort jumps back. The message can be returned because
  // `errors` belongs to the caller.
  if (setjmp(errors.exit)) {
    return errors.message;
  }
  if (const char* refusal = StartJpeg(codec, bytes, maxSide)) {
    return refusal;
  }
  image = Bitmap(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
  while (codec.output_scanline < codec.output_height) {
    JSAMPROW row = image.At(0, static_cast<int>(codec.output_scanline));
    // Moves output_scanline on by the row it wrote, which ends the loop. Data that runs out is a
    // warning of level -1, and so ends in Abort.
    jpeg_read_scanlines(&codec, &row, 1);
  }
  return nullptr;
}

std::optional<Bitmap> DecodeJpeg(ByteView bytes, std::string* error, unsigned maxSide) {
  JpegErrors errors;
  jpeg_decompress_struct codec{};
  Bitmap image;
  const char* failure = ReadJpeg(codec, errors, bytes, maxSide, image);
  // Needed after a success too, since the decoder is never finished, only destroyed. `codec`
  // starts zeroed, so this also works when its creation failed.
  jpeg_destroy_decompress(&codec);
  if (failure) {
    return Fail(error, failure);
  }
  return image;
}

// Starts with a null pointer, which makes jpeg_mem_dest allocate with malloc; hence `free` here.
struct JpegOutput {
  ~JpegOutput() { std::free(data); }

  unsigned char* data = nullptr;
  unsigned long size = 0;
};

bool WriteJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Bitmap& image, int quality,
               JpegOutput& output) {
  codec.err = &errors;
  if (setjmp(errors.exit)) {
    return false;
  }
  jpeg_create_compress(&codec);
  jpeg_mem_dest(&codec, &output.data, &output.size);
  codec.image_width = image.width;
  codec.image_height = image.height;
  codec.input_components = Bitmap::kChannels;
  // The fourth byte is skipped, so a transparent pixel is stored with whatever colour it holds.
  codec.in_color_space = JCS_EXT_RGBA;
  // Derives its settings from the colour space above, and would overwrite the quality and sampling
  // below if it came after them.
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  // Full-resolution colour: subsampling smears the edges between flat shapes.
  codec.comp_info[0].h_samp_factor = 1;
  codec.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&codec, TRUE);
  while (codec.next_scanline < codec.image_height) {
    // libjpeg only reads the row, but its type for one is not const.
    auto* row = const_cast<JSAMPROW>(image.At(0, static_cast<int>(codec.next_scanline)));
    jpeg_write_scanlines(&codec, &row, 1);
  }
  jpeg_finish_compress(&codec);
  return true;
}

// Hands `image` over in bands, for a decoder that could not go row by row.
bool SendInBands(const Bitmap& image, int bandRows, const RowSink& sink) {
  sink.begin(image.width, image.height);
  for (int top = 0; top < image.height; top += bandRows) {
    // The last band may be shorter: 10 rows in bands of 4 give 4, 4 and 2.
    Bitmap band(image.width, std::min(bandRows, image.height - top));
    std::copy_n(image.At(0, top), band.pixels.size(), band.pixels.data());
    sink.rows(top, std::move(band));
  }
  return true;
}

// As ReadJpeg, a band at a time into `band`, which the caller holds so that a jump skips no destructor.
const char* ReadJpegRows(jpeg_decompress_struct& codec, JpegErrors& errors, const ByteView& bytes,
                         unsigned maxSide, int bandRows, const RowSink& sink, Bitmap& band) {
  codec.err = &errors;
  if (setjmp(errors.exit)) {
    return errors.message;
  }
  if (const char* refusal = StartJpeg(codec, bytes, maxSide)) {
    return refusal;
  }
  const int width = static_cast<int>(codec.output_width);
  const int height = static_cast<int>(codec.output_height);
  sink.begin(width, height);
  for (int top = 0; top < height; top += bandRows) {
    // The last band was moved to the sink, so each round needs a new bitmap.
    band = Bitmap(width, std::min(bandRows, height - top));
    for (int row = 0; row < band.height; ++row) {
      JSAMPROW into = band.At(0, row);
      jpeg_read_scanlines(&codec, &into, 1);
    }
    sink.rows(top, std::move(band));
  }
  return nullptr;
}

// What the read callback draws from. `offset` never passes the size of `bytes`, so the subtraction
// that gives the rest cannot wrap round.
struct PngReader {
  ByteView bytes;
  size_t offset = 0;
  const char* message = nullptr;
};

// Row by row only for what the whole-image reader would hand over untouched: 8-bit colour, not interlaced,
// with no gamma of its own and no colour made transparent by a tRNS chunk. Answers false, having handed
// nothing over, for anything else; and false too when the file fails part-way, after which the whole-image
// reader says why.
bool ReadPngRows(png_structp png, png_infop info, PngReader& reader, unsigned maxSide, int bandRows,
                 const RowSink& sink, Bitmap& band) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_read_fn(png, &reader, [](png_structp codec, png_bytep into, size_t length) {
    auto* from = static_cast<PngReader*>(png_get_io_ptr(codec));
    // png_error does not return, so the copy below never reads past the input.
    if (length > from->bytes.size() - from->offset) png_error(codec, "the image is cut short");
    std::copy_n(from->bytes.data() + from->offset, length, into);
    from->offset += length;
  });
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colour = png_get_color_type(png, info);
  double gamma = 0;
  // A gamma of 0.45455 is within 0.01 of 1 / 2.2 and counts as ordinary; 1.0, for linear light,
  // does not, and goes to the whole-image reader to be converted.
  const bool ownGamma = png_get_gAMA(png, info, &gamma) && std::abs(gamma - 1 / 2.2) > 0.01;
  if (width > maxSide || height > maxSide || png_get_bit_depth(png, info) != 8 ||
      png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || ownGamma ||
      png_get_valid(png, info, PNG_INFO_tRNS) ||
      (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA)) {
    return false;
  }
  // Gives opaque pixels of 4 bytes, like those of the other colour type. It must be asked for
  // before png_read_update_info, which settles the layout of a row.
  if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  sink.begin(static_cast<int>(width), static_cast<int>(height));
  for (int top = 0; top < static_cast<int>(height); top += bandRows) {
    band = Bitmap(static_cast<int>(width), std::min(bandRows, static_cast<int>(height) - top));
    for (int row = 0; row < band.height; ++row) png_read_row(png, band.At(0, row), nullptr);
    sink.rows(top, std::move(band));
  }
  // Reads on to the end of the file, so damage after the last row is a failure too, although the
  // sink has all the bands by then.
  png_read_end(png, nullptr);
  return true;
}

// Tries the row reader, then falls back on the whole image, which also supplies the error text.
// Should the fallback succeed after bands were handed over, the sink gets `begin` again and the
// rows from 0.
bool DecodePngRows(ByteView bytes, std::string* error, unsigned maxSide, int bandRows, const RowSink& sink) {
  // The first callback jumps without printing, and the second drops warnings.
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp codec, png_const_charp) { png_longjmp(codec, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  PngReader reader{bytes};
  Bitmap band;
  const bool streamed = info && ReadPngRows(png, info, reader, maxSide, bandRows, sink, band);
  // Copes with null pointers, so it also covers a failed creation.
  png_destroy_read_struct(&png, &info, nullptr);
  if (streamed) return true;
  std::optional<Bitmap> image = DecodePng(bytes, error, maxSide);
  return image && SendInBands(*image, bandRows, sink);
}

}  // namespace

// Swaps rows from the outside in through one spare row. With 5 rows, 0 and 4 change places, then 1
// and 3, and row 2 stays.
void Bitmap::FlipRows() {
  Bytes row(static_cast<size_t>(width) * kChannels);
  for (int y = 0; y < height / 2; ++y) {
    std::copy_n(At(0, y), row.size(), row.data());
    std::copy_n(At(0, height - 1 - y), row.size(), At(0, y));
    std::copy_n(row.data(), row.size(), At(0, height - 1 - y));
  }
}

ImageFormat DetectImageFormat(ByteView bytes) {
  if (AsText(bytes).starts_with("\x89PNG\r\n\x1A\n")) {
    return ImageFormat::Png;
  }
  return AsText(bytes).starts_with("\xFF\xD8\xFF") ? ImageFormat::Jpeg : ImageFormat::Unknown;
}

std::optional<Bitmap> DecodeImage(ByteView bytes, std::string* error, int maxSide) {
  switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png:
      return DecodePng(bytes, error, maxSide);
    case ImageFormat::Jpeg:
      return DecodeJpeg(bytes, error, maxSide);
    case ImageFormat::Unknown:
      break;
  }
  return Fail(error, "neither a PNG nor a JPEG image");
}

// May answer false after `begin` and some bands, when the file fails part-way, so a band is no
// proof that the image is whole.
bool DecodeImageRows(ByteView bytes, int bandRows, const RowSink& sink, std::string* error, int maxSide) {
  // A step of 0 would keep the band loops from ever advancing.
  bandRows = std::max(bandRows, 1);
  switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png:
      return DecodePngRows(bytes, error, maxSide, bandRows, sink);
    case ImageFormat::Jpeg: {
      JpegErrors errors;
      jpeg_decompress_struct codec{};
      Bitmap band;
      const char* failure = ReadJpegRows(codec, errors, bytes, maxSide, bandRows, sink, band);
      jpeg_destroy_decompress(&codec);
      if (failure) Fail(error, failure);
      return !failure;
    }
    case ImageFormat::Unknown:
      break;
  }
  Fail(error, "neither a PNG nor a JPEG image");
  return false;
}

// Reads the header alone, so the pixels may still turn out to be damaged.
std::optional<ImageSize> ReadPngSize(ByteView bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, &png_image_free);
  if (DetectImageFormat(bytes) != ImageFormat::Png ||
      !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return std::nullopt;
  }
  return ImageSize{static_cast<int>(png.width), static_cast<int>(png.height)};
}

Bytes EncodePng(const Bitmap& image) {
  return EncodePngRows(image.pixels.data(), image.width, image.height, image.width * Bitmap::kChannels);
}

// `stride` is the distance between rows in bytes and may exceed the width's own, for rows with
// padding.
Bytes EncodePngRows(const uint8_t* rows, int width, int height, int stride) {
  if (!rows || width <= 0 || height <= 0) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // Into a buffer that grows as the encoder writes: one of the largest size that these pixels could take,
  // as writing to memory needs, is as large as the pixels themselves.
  char* data = nullptr;
  size_t size = 0;
  FILE* const stream = open_memstream(&data, &size);
  if (!stream) return {};
  const bool written = png_image_write_to_stdio(&png, stream, 0, rows, stride, nullptr);
  // open_memstream settles `data` and `size` only on a flush or close, so the stream is closed
  // before either is used.
  const bool closed = std::fclose(stream) == 0;
  const std::unique_ptr<char, decltype(&std::free)> owned(data, &std::free);
  if (!written || !closed) return {};
  return Bytes(data, data + size);
}

Bytes EncodeJpeg(const Bitmap& image, int quality) {
  JpegErrors errors;
  jpeg_compress_struct codec{};
  JpegOutput output;
  const bool written = WriteJpeg(codec, errors, image, quality, output);
  jpeg_destroy_compress(&codec);
  return written ? Bytes(output.data, output.data + output.size) : Bytes();
}

}  // namespace hueloom
