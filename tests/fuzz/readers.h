#pragma once

// The game's readers of bytes from outside, each behind one entry that takes any bytes at all. The fuzzers
// feed them, and the replay test feeds them every input that once went wrong. An entry returns normally for
// every input; a fault shows as a crash, a sanitizer's report or a hang.

#include <span>
#include <string_view>

#include "engine/core/bytes.h"

namespace hueloom::fuzz {

// A ".j" and a ".jpic" file, and the meshes of the pieces the first one describes.
void ReadPuzzle(ByteView bytes);
// A PNG or JPEG, as puzzles, picture data and bundles hold them.
void ReadImage(ByteView bytes);
// A picture-data file and the region areas kept beside it.
void ReadPictureData(ByteView bytes);
// A downloaded bundle, wrapped or not, and the compressed configuration files beside it.
void ReadBundle(ByteView bytes);
// A reply of the config API, read as each of its calls reads it.
void ReadConfigReply(ByteView bytes);
// A reply of the account server, and a document of the cloud store.
void ReadAccountReply(ByteView bytes);
// A text with rich tags; its first byte picks the font size and whether tags are read.
void ReadRichText(ByteView bytes);
// A request's body as the server's routes read it; its first byte picks the route.
void ReadServerRequest(ByteView bytes);

struct Reader {
  std::string_view name;  // Also the folder of its fixtures.
  void (*read)(ByteView bytes);
};

inline constexpr Reader kReaders[] = {
    {"puzzle", ReadPuzzle},
    {"image", ReadImage},
    {"picture_data", ReadPictureData},
    {"bundle", ReadBundle},
    {"config_reply", ReadConfigReply},
    {"account_reply", ReadAccountReply},
    {"rich_text", ReadRichText},
    {"server_request", ReadServerRequest},
};

}  // namespace hueloom::fuzz
