/*
 * Feeds arbitrary bytes to the game's parsers and drops the results, since only a crash, a hang or
 * an escaping exception matters. Several entries read the input twice: as it stands, and wrapped
 * as an inner block of a well-formed file, so that mutations reach the deeper parsers. Where a
 * parser yields text or nested data, that is passed on to the next parser in line. The server
 * entry builds its routes once, turns the input into a request and aborts on a 5xx answer, because
 * the router would otherwise hide a throwing handler.
 */
#include "fuzz/readers.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "account/requests/as_data.h"
#include "engine/codec/bundle.h"
#include "engine/codec/compression.h"
#include "engine/codec/image.h"
#include "engine/codec/json.h"
#include "engine/codec/url.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/rich_text.h"
#include "formats/account_wire.h"
#include "formats/assetbundle_data_parser.h"
#include "formats/catalogue.h"
#include "formats/image_data_parser.h"
#include "formats/jigsaw_config_helper.h"
#include "formats/jigsaw_data_parser.h"
#include "formats/scrambled_blocks.h"
#include "net/api/net_config_data_json_parser.h"
#include "net/api/net_data_parser.h"
#include "server/server.h"

namespace hueloom::fuzz {
namespace {

// A damaged input is logged, and thousands of them a second would drown what matters.
void Quieten() {
  // A static's initialiser runs once, at the first call, so every later call costs next to
  // nothing.
  static const bool once = [] {
    Log::SetFilter(LogLevel::Exception);
    return true;
  }();
  (void)once;
}

// The mesh readers' own refusal.
template <class Read>
void ReadMesh(Read read, std::string_view text) {
  // Only this exception type counts as a refusal; any other leaves the reader and shows as a
  // fault.
  try {
    read(text);
  } catch (const std::invalid_argument&) {
  }
}

// Blocks behind a flags byte and a zero key, as the writers lay them out: a fuzzer's mutations then reach
// what lies within rather than break the compression around it.
Bytes FileOf(std::initializer_list<ByteView> blocks, std::uint8_t flags) {
  // The result starts with two bytes, the flags and the key, and the blocks follow in the order
  // given. FileOf({a, {}, {}}, 0) makes that header and three blocks, the last two empty.
  Bytes file{flags, 0};
  for (const ByteView block : blocks) AppendBlock(file, block, 0);
  return file;
}

void ReadPuzzleFile(ByteView bytes) {
  const std::optional<JigsawData> puzzle = JigsawDataParser::ToJigsawData(bytes);
  // Three separate ways to have nothing to read: the file was refused, it has no description, or
  // the description has no pieces.
  if (!puzzle || !puzzle->metaData || !puzzle->metaData->chunkDatas) return;
  for (const ChunkData& chunk : *puzzle->metaData->chunkDatas) {
    // Each mesh text gets a call of its own, so a refusal of one does not keep the others from
    // being read.
    ReadMesh(JigsawConfigHelper::StrToVertices, chunk.vertices_top);
    ReadMesh(JigsawConfigHelper::StrToTriangles, chunk.triangles_top);
    ReadMesh(JigsawConfigHelper::StrToUVs, chunk.uvs_top);
    ReadMesh(JigsawConfigHelper::StrToVertices, chunk.vertices_side);
    ReadMesh(JigsawConfigHelper::StrToTriangles, chunk.triangles_side);
    ReadMesh(JigsawConfigHelper::StrToColors, chunk.colors_side);
  }
}

}  // namespace

// An input that is no file is also tried as the description within one.
void ReadPuzzle(ByteView bytes) {
  Quieten();
  JigsawDataParser::ToJigsawImageData(bytes);
  ReadPuzzleFile(bytes);
  // A leading 0 is the flags byte that FileOf would write, so such input was already read as a
  // file. Everything else, empty input included, goes on to be wrapped.
  if (!bytes.empty() && bytes[0] == 0) return;
  // Compressing here makes the gzip layer valid, so the fuzzed bytes arrive intact at the
  // description's parser; the second block stays empty.
  ReadPuzzleFile(FileOf({Gzip(bytes, 1), {}}, 0));
}

void ReadImage(ByteView bytes) {
  DecodeImage(bytes);
}

void ReadPictureData(ByteView bytes) {
  Quieten();
  // Reads a whole file and then, if it holds region areas, those too, as the areas are not parsed
  // by the first call.
  const auto read = [](ByteView file) {
    if (const std::shared_ptr<ImageData> data = ImageDataParser::ToImageData(file)) {
      if (data->roomAreaDataBytes) ImageDataParser::RoomAreaDataFromBytes(*data->roomAreaDataBytes);
    }
  };
  read(bytes);
  ImageDataParser::RoomAreaDataFromBytes(bytes);
  // Also as the metadata within a file, and as its region areas.
  if (!bytes.empty() && bytes[0] <= 3) return;
  // The input is the first of three blocks, the metadata, and reaches its parser uncompressed.
  read(FileOf({bytes, {}, {}}, 0));
  // An empty JSON object stands in for the metadata so that reading gets as far as the fifth
  // block, the region areas, which holds the input gzipped.
  read(FileOf({AsBytes("{}"), {}, {}, {}, Gzip(bytes, 1)}, 0));
}

void ReadBundle(ByteView bytes) {
  Quieten();
  if (const std::optional<Bytes> bundle = AssetbundleDataParser::DecodeBundleBytes(bytes)) {
    // The namespace must be spelled out: a plain ReadBundle would find this function first and
    // call it without end.
    hueloom::ReadBundle(*bundle);
  }
  hueloom::ReadBundle(bytes);
  // The same bytes are tried under both compression formats, and whatever inflates is parsed as a
  // check reply.
  for (const bool isGZip : {true, false}) {
    if (const std::optional<std::string> text = NetDataParser::ParseCompressdBytes(bytes, isGZip)) {
      NetCheckDataParser::Parse(*text);
    }
  }
  NetCheckDataParser::ParseCompressdBytes(bytes);
}

void ReadConfigReply(ByteView bytes) {
  Quieten();
  using Parser = NetConfigDataJsonParser;
  NetLoadResponse response;
  Parser::ParseJsonToNetConfigDataResponse(AsText(bytes), response);
  // Success is not checked, so after a refused reply the parsers below work on whatever data the
  // response holds. All of them read the same value, so each also meets shapes meant for the
  // others.
  const Json& data = response.data;
  Parser::ParseToGalleryPicList_New(data);
  Parser::ParseToPicList(data);
  Parser::ParseToGroupConfig(data);
  Parser::ParseToLanaugeConfig(data);
  Parser::ParseToStringDataDic(data);
  Parser::ParseToIntDataDic(data);
}

void ReadAccountReply(ByteView bytes) {
  Quieten();
  const std::optional<Json> reply = ParseJson(AsText(bytes));
  if (!reply) return;
  const Json* const data = JsonFind(*reply, "data");
  // A reply with a "data" member is parsed from that member, and a document without one is parsed
  // whole.
  ASData_All::Parse(data ? *data : *reply);
}

void ReadRichText(ByteView bytes) {
  if (bytes.empty()) return;
  // The upper seven bits give a size from 0 to 127 and the lowest bit turns tags on: a first byte
  // of 81 means size 40 with tags.
  const float fontSize = static_cast<float>(bytes[0] >> 1);
  ParseRichText(AsText(bytes.subspan(1)), fontSize, bytes[0] & 1);
}

void ReadServerRequest(ByteView bytes) {
  Quieten();
  struct Route {
    const char* method;
    const char* path;  // Without it, the rest of the input is the path.
    bool isForm;
    bool isEnciphered;  // The input is the JSON within.
  };
  // The first input byte modulo ten picks the entry, so 9, 19 and 29 all choose the GET route.
  // Changing the order or the number of entries changes what a stored input tests. The sync path
  // appears twice, so deciphering is also fed raw bytes and not only bodies enciphered here.
  static constexpr Route kRoutes[] = {
      {"POST", "/qvx01/v1/gallery", true, false},
      {"POST", "/qvx01/v1/gItem", true, false},
      {"POST", "/qvx01/v1/config", true, false},
      {"POST", "/qvx01/v1/localization", true, false},
      {"POST", "/qvx01/v1/group", true, false},
      {"POST", "/userCenter/user/loginByThirdUuid", false, true},
      {"POST", "/userCenter/game-data", false, true},
      {"POST", "/userCenter/sync", false, true},
      {"POST", "/userCenter/sync", false, false},
      {"GET", nullptr, true, false},
  };
  static const server::Router router = [] {
    // Set inside this initialiser, which finishes before the first body is enciphered below.
    Settings::SetString("keys.accountBody", "0123456789abcdef");
    // The process id keeps fuzzers running side by side out of each other's folder. Being static,
    // the path can be used by the exit handler without a capture, and as it is constructed before
    // the handler is registered, it is still alive when the handler runs.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hueloom-fuzz-" + std::to_string(getpid()));
    std::atexit([] { std::filesystem::remove_all(folder); });
    Catalogue catalogue{.categories = {{2, "Animals"}, {6, "Fine Food"}}};
    for (int i = 0; i < 12; ++i) {
      // Pictures 0, 3, 6 and 9 go to category 6 and the other eight to category 2, so both
      // categories have entries. Only p0 gets a puzzle file below.
      catalogue.pictures.push_back({.id = "p" + std::to_string(i), .categories = {i % 3 ? 2 : 6}});
    }
    const std::string catalogueDir = (folder / "catalogue").string();
    WriteFileSafely(catalogueDir + "/" + kCatalogueFileName, AsBytes(ToJsonText(catalogue)));
    WriteFileSafely(catalogueDir + "/texts/English.json", AsBytes(R"({"Play":"Play!"})"));
    WriteFileSafely(catalogueDir + "/pictures/p0.j", AsBytes("abc"));
    return server::MakeRoutes({.catalogueDir = catalogueDir, .dataDir = (folder / "server").string()});
  }();

  if (bytes.empty()) return;
  const Route& route = kRoutes[bytes[0] % std::size(kRoutes)];
  const std::string text = ToText(bytes.subspan(1));
  server::Request request{.method = route.method};
  if (route.path) {
    request.path = route.path;
    request.body = route.isEnciphered ? EncipherAccountBody(text).value_or("") : text;
  } else {
    const std::size_t query = text.find('?');
    // Without a '?' the position is npos and the whole text becomes the path. "a%2Fb?x=1" gives
    // the path "/a/b" and the body "x=1", which is then decoded as a form.
    request.path = "/" + UrlDecode(text.substr(0, query));
    if (query != text.npos) request.body = text.substr(query + 1);
  }
  if (route.isForm) {
    // Assigning by name means that a later field replaces an earlier one with the same name.
    for (auto& [name, value] : DecodeForm(request.body)) request.params[name] = std::move(value);
  }
  // A handler that throws is answered with 500: the request should have been refused with a 4xx instead.
  if (const server::Response response = router.Answer(request); response.status >= 500) {
    std::fprintf(stderr, "%s %s made its handler throw\n", request.method.c_str(), request.path.c_str());
    // Turns an exception that the router has already caught into a crash that the fuzzer can
    // record.
    std::abort();
  }
}

}  // namespace hueloom::fuzz
