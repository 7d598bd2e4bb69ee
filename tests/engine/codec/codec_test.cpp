/*
 * Exercises the codecs with known pairs, round trips, and input that is cut, altered or over a
 * limit. Most decoders report refusal through an empty optional, so a valid but empty result still
 * has to be told apart from a failure. The image tests share one gradient, and check band-wise
 * decoding by putting the bands back together and comparing the result with the image decoded in
 * one go.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "engine/codec/aes.h"
#include "engine/codec/base64.h"
#include "engine/codec/bundle.h"
#include "engine/codec/compression.h"
#include "engine/codec/digest.h"
#include "engine/codec/hex.h"
#include "engine/codec/image.h"
#include "engine/codec/number_text.h"
#include "engine/codec/url.h"
#include "engine/codec/utf8.h"

namespace hueloom {
namespace {

// Every proper prefix of the bytes must be refused.
void ExpectCutsRefused(const Bytes& whole, const auto& decode, size_t optionalTail = 0) {
  // Starts at 0, so empty input must be refused too. With 100 bytes and a tail of 12 it tries
  // lengths 0 to 87; a tail longer than the input would wrap the unsigned subtraction.
  for (size_t size = 0; size < whole.size() - optionalTail; ++size) {
    EXPECT_FALSE(decode(ByteView(whole).first(size))) << "cut at " << size;
  }
}

// The largest red is 23 * 10 = 230, the largest green 15 * 15 = 225 and the smallest alpha 255 -
// 23 = 232, so each value fits a byte. Only column 0 is fully opaque, which makes lost alpha
// visible.
Bitmap Gradient() {
  Bitmap bitmap(24, 16);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x)
      std::ranges::copy(std::array{x * 10, y * 15, 80, 255 - x}, bitmap.At(x, y));
  }
  return bitmap;
}

TEST(Codec, Base64AndHexRefuseMalformedText) {
  // One byte left over takes two padding signs, two take one, and a multiple of three takes none.
  for (const auto& [plain, encoded] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(plain));
  }
  // Line breaks between groups and at the end are skipped, not counted as digits.
  EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), ToBytes("foob"));
  // In turn: padding left out, a single digit too short for a byte, a digit after padding, data
  // after a finished text, a sign outside the alphabet, and the dash of the URL alphabet.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm9*", "Zm9v----"})
    EXPECT_FALSE(Base64Decode(text)) << text;
  // An odd length, a letter past f, and a sign that a general number parser would let through.
  for (const char* text : {"a", "0g", "-1"}) EXPECT_FALSE(HexDecode(text)) << text;
}

TEST(Codec, DigestAndCipherMatchPublishedVectors) {
  EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");

  const Bytes key = *HexDecode("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = *HexDecode("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = *HexDecode("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cbc = AesCbcEncrypt(plain, key, iv).value();
  const Bytes ecb = AesEcbEncrypt(plain, key).value();
  // The plain text is one block of 16 bytes, or 32 hex digits, so only the first block is compared
  // here. Anything after it is checked by the round trip below.
  EXPECT_EQ(HexEncode(cbc).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(HexEncode(ecb).substr(0, 32), "3ad77bb40d7a3660a89ecaf32466ef97");
  EXPECT_EQ(AesCbcDecrypt(cbc, key, iv), plain);
  EXPECT_EQ(AesEcbDecrypt(ecb, key), plain);

  // The iv has a valid key length, so this refusal has to come from what the wrong key decrypts
  // to, not from a length check.
  EXPECT_FALSE(AesCbcDecrypt(cbc, iv, iv));
  EXPECT_FALSE(AesCbcEncrypt(plain, AsBytes("short"), iv));
  ExpectCutsRefused(cbc, [&](ByteView cut) { return AesCbcDecrypt(cut, key, iv); });
}

TEST(Codec, BrokenUtf8IsReplaced) {
  EXPECT_EQ(Utf8ToUtf32("aé猫🐈"), U"aé猫🐈");
  EXPECT_EQ(Utf32ToUtf8(U"aé猫🐈"), "aé猫🐈");
  // In turn: a continuation byte alone, an overlong slash, a three-byte character missing its last
  // byte, a surrogate, and a value just past U+10FFFF.
  for (const char* broken : {"\x80", "\xC0\xAF", "\xE7\x8C", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // A broken sequence becomes one replacement character however many bytes it has, both before
    // more text and at the very end, and the x after it must not be swallowed.
    EXPECT_EQ(RepairUtf8(broken + std::string("x") + broken), "\uFFFDx\uFFFD");
    // Runs of ASCII of every length around a word, before, between and after what is broken or wide.
    for (const size_t length : {0, 1, 7, 8, 9, 16, 17}) {
      const std::string ascii(length, 'a');
      // Builds both the input and the expected text, so the two differ only in the middle part.
      // The two bytes added after it are a valid é that must survive.
      const auto join = [&ascii](std::string_view middle) {
        std::string text = ascii;
        text.append(middle).append(ascii).append("\xC3\xA9").append(ascii);
        return text;
      };
      EXPECT_EQ(RepairUtf8(join(broken)), join("\uFFFD")) << length;
    }
  }
  // The length is passed because a plain literal would end at the zero byte, which is a valid
  // character and must be kept.
  EXPECT_EQ(RepairUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Codec, UrlsAndNumbers) {
  // A space becomes %20 and not a plus, é is escaped as its two UTF-8 bytes, and an empty value
  // keeps its equals sign.
  EXPECT_EQ(EncodeForm({{"a b", "x&y=é"}, {"n", ""}}), "a%20b=x%26y%3D%C3%A9&n=");
  // Decoding is more lenient than encoding: a plus is a space, lower-case digits count, and an
  // escape without two hex digits stays as it was written.
  EXPECT_EQ(UrlDecode("a+b%26%c3%a9%zz%4%"), "a b&é%zz%4%");
  EXPECT_TRUE(IsLoopbackHost("127.8.0.1"));
  // Starting with a loopback address is not enough; this is an ordinary name under another domain.
  EXPECT_FALSE(IsLoopbackHost("127.0.0.1.example.com"));
  // A path names a page of the host, and without a host names nothing, least of all a file.
  EXPECT_EQ(LinkOnHost("/topic/a?b=1", "http://127.0.0.1:9/"), "http://127.0.0.1:9/topic/a?b=1");
  // A bare host gets https, while the full address above keeps its own scheme and port and is
  // joined with a single slash.
  EXPECT_EQ(LinkOnHost("/topic/a", "host"), "https://host/topic/a");
  EXPECT_EQ(LinkOnHost("/topic/a", ""), "");
  EXPECT_EQ(LinkOnHost("https://a/b", "host"), "https://a/b");

  EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
  // The last text is one more than the largest 32-bit int, so it must fail and not wrap to a
  // negative number.
  for (const char* text : {"", "1.5", "+-1", "1 2", "2147483648"})
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_FALSE(ParseNumber<float>("nan"));
}

TEST(Codec, ArchivesRoundTripWithinTheirLimit) {
  const Bytes content(100000, 'x');
  const Bytes gzip = Gzip(content);
  const Bytes zip = Zip(content, "猫.json");
  // The limit counts unpacked bytes and is inclusive: 100000 passes here and 99999 fails below.
  EXPECT_EQ(Gunzip(gzip, nullptr, content.size()), content);
  EXPECT_EQ(UnzipFirst(zip, nullptr, content.size()), content);
  // Empty content is a success holding no bytes, not the empty optional that stands for failure.
  EXPECT_EQ(Gunzip(Gzip({}, 0)), Bytes());
  EXPECT_FALSE(Gunzip(gzip, nullptr, content.size() - 1));
  EXPECT_FALSE(UnzipFirst(zip, nullptr, content.size() - 1));
  EXPECT_FALSE(UnzipFirst(Zip(content, "")));

  ExpectCutsRefused(gzip, [](ByteView cut) { return Gunzip(cut); });
  Bytes damaged = Zip(content, "a", 0);
  // A single flipped bit leaves the archive's length unchanged, yet the content must not be handed
  // out.
  damaged[500] ^= 1;
  EXPECT_FALSE(UnzipFirst(damaged));
}

TEST(Codec, BundlesAreReadWholeOrNotAtAll) {
  const Bundle bundle{"fox", {{"a.png", {1, 2, 3}}, {"empty.txt", {}}}};
  Bytes bytes = WriteBundle(bundle);
  EXPECT_EQ(ReadBundle(bytes), bundle);
  ExpectCutsRefused(bytes, ReadBundle);
  // A count of all ones claims far more files than the bytes behind it can hold. The offset is
  // fixed, so a change to what is written before the count must be matched here.
  std::fill_n(bytes.begin() + 11, 4, 0xFF);  // The number of files.
  EXPECT_FALSE(ReadBundle(bytes));
}

TEST(Codec, ImagesRoundTripAndDamageIsRefused) {
  const Bitmap original = Gradient();
  const Bytes png = EncodePng(original);
  const Bytes jpeg = EncodeJpeg(original);
  EXPECT_EQ(DecodeImage(png), original);
  // Written as it grows, a file is byte for byte what the encoder writes into memory of the largest size.
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = 24,
                   .height = 16,
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // Starts as an upper bound for the buffer; the write then replaces it with the number of bytes
  // used, which is why the buffer is resized afterwards.
  png_alloc_size_t largest = PNG_IMAGE_PNG_SIZE_MAX(header);
  Bytes inMemory(largest);
  ASSERT_TRUE(
      png_image_write_to_memory(&header, inMemory.data(), &largest, 0, original.pixels.data(), 0, nullptr));
  inMemory.resize(largest);
  EXPECT_EQ(png, inMemory);
  const Bitmap lossy = DecodeImage(jpeg).value();
  const std::optional<ImageSize> size = ReadPngSize(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(std::pair(size->width, size->height), std::pair(original.width, original.height));
  EXPECT_FALSE(ReadPngSize(jpeg));
  // Signature, chunk length, chunk type and width take 8 + 4 + 4 + 4 = 20 bytes, so the height is
  // missing.
  EXPECT_FALSE(ReadPngSize(ByteView(png).first(20)));  // Cut inside the header.
  // The gradient holds 20 * 10 = 200 red and 2 * 15 = 30 green here. JPEG may shift them a little,
  // and it has no alpha, so the original 235 comes back as 255.
  EXPECT_NEAR(lossy.At(20, 2)[0], 200, 6);
  EXPECT_NEAR(lossy.At(20, 2)[1], 30, 6);
  EXPECT_EQ(lossy.At(20, 2)[3], 255);

  // A PNG's closing chunk is 4 + 4 + 4 = 12 bytes and carries no pixels. Cuts within the last 12
  // bytes are left untested, since the picture may already be complete by then.
  constexpr size_t kEndMarkerSize = 12;
  for (const Bytes& encoded : {png, jpeg}) {
    // The width of 24 is over this limit while the height of 16 is not, so one side is enough for
    // refusal.
    EXPECT_FALSE(DecodeImage(encoded, nullptr, 23));
    ExpectCutsRefused(
        encoded, [](ByteView cut) { return DecodeImage(cut); }, kEndMarkerSize);
  }
}

// The image that DecodeImageRows hands over, put together again; nothing when it fails or a band is amiss.
std::optional<Bitmap> Reassembled(ByteView encoded, int bandRows) {
  Bitmap image;
  int next = 0;
  bool inOrder = true;
  const RowSink sink{
      .begin =
          [&](int width, int height) {
            image = Bitmap(width, height);
            next = 0;
          },
      .rows =
          [&](int top, Bitmap rows) {
            // Bands must follow each other without gap or overlap. For 16 rows in bands of 5, tops
            // 0, 5, 10 and 15 with heights 5, 5, 5 and 1 pass. Once false, the flag stays false.
            inOrder = inOrder && top == next && rows.width == image.width && rows.height <= bandRows &&
                      rows.height <= image.height - top;
            // Leaving here keeps the copy below inside the image, since a band of the wrong size
            // could write past its end.
            if (!inOrder) return;
            std::ranges::copy(rows.pixels, image.At(0, top));
            next += rows.height;
          },
  };
  // The row count catches a decoder that reports success but stops before the last band.
  if (!DecodeImageRows(encoded, bandRows, sink) || !inOrder || next != image.height) return std::nullopt;
  return image;
}

TEST(Codec, ImagesDecodedInBandsAreTheWholeImageDecoded) {
  const Bitmap original = Gradient();
  Bitmap opaque = original;
  for (size_t alpha = 3; alpha < opaque.pixels.size(); alpha += 4) opaque.pixels[alpha] = 255;
  // Grey goes through the whole-image reader and is then handed over in bands all the same.
  png_image header{.version = PNG_IMAGE_VERSION, .width = 24, .height = 16, .format = PNG_FORMAT_GRAY};
  Bytes grey(PNG_IMAGE_PNG_SIZE_MAX(header));
  std::vector<uint8_t> levels(size_t{24} * 16);
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<uint8_t>(i);
  png_alloc_size_t greySize = grey.size();
  ASSERT_TRUE(png_image_write_to_memory(&header, grey.data(), &greySize, 0, levels.data(), 0, nullptr));
  grey.resize(greySize);

  for (const Bytes& encoded : {EncodePng(original), EncodePng(opaque), EncodeJpeg(original), grey}) {
    // A single row, a size that leaves a remainder of one row, exactly the height, and more than
    // the height.
    for (const int bandRows : {1, 5, 16, 100}) {
      EXPECT_EQ(Reassembled(encoded, bandRows), DecodeImage(encoded)) << bandRows;
    }
    ExpectCutsRefused(
        encoded, [](ByteView cut) { return Reassembled(cut, 4).has_value(); }, 12);
    EXPECT_FALSE(DecodeImageRows(encoded, 4, {[](int, int) {}, [](int, const Bitmap&) {}}, nullptr, 15));
  }
}

// An RGB image whose tRNS chunk makes one colour, every third pixel here, transparent.
Bytes ColourKeyedPng() {
  constexpr int kWidth = 6;
  constexpr int kHeight = 5;
  Bytes encoded;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The callback is a plain C function pointer and cannot capture, so the output travels as
  // libpng's io pointer.
  png_set_write_fn(
      png, &encoded,
      [](png_structp codec, png_bytep data, size_t length) {
        auto& into = *static_cast<Bytes*>(png_get_io_ptr(codec));
        into.insert(into.end(), data, data + length);
      },
      nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color_16 key{.red = 10, .green = 20, .blue = 30};
  // Has to be set before the info is written, because the transparency chunk must come ahead of
  // the pixel data.
  png_set_tRNS(png, info, nullptr, 0, &key);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) {
    std::vector<uint8_t> row;
    for (int x = 0; x < kWidth; ++x) {
      // Pixel (0, 0) gets exactly the key colour, while (1, 0) gets 17, 27, 37 and stays opaque.
      // The test below relies on these two.
      const bool keyed = (x + y) % 3 == 0;
      for (const int channel : {10, 20, 30})
        row.push_back(static_cast<uint8_t>(keyed ? channel : channel + x * 7));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return encoded;
}

TEST(Codec, ColourKeyedImagesDecodedInBandsKeepTheirTransparency) {
  const Bytes keyed = ColourKeyedPng();
  const std::optional<Bitmap> whole = DecodeImage(keyed);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->At(0, 0)[3], 0);
  EXPECT_EQ(whole->At(1, 0)[3], 255);
  // Five rows in bands of two leave a last band of one row, and transparency must hold in each
  // band.
  EXPECT_EQ(Reassembled(keyed, 2), whole);
}

}  // namespace
}  // namespace hueloom
