#pragma once

// The asset bundle format: named files in one. "HLB1", the bundle's name, the number of files, then each
// file's name and content. Numbers are 32-bit little-endian; every name and content follows its length.

#include <optional>

#include "engine/core/bytes.h"

namespace hueloom {

struct BundleFile {
  std::string name;  // With its extension, which decides what kind of asset it is.
  Bytes bytes;

  bool operator==(const BundleFile&) const = default;
};

struct Bundle {
  std::string name;
  std::vector<BundleFile> files;

  bool operator==(const Bundle&) const = default;
};

Bytes WriteBundle(const Bundle& bundle);
// Takes untrusted bytes: nothing unless they are exactly one whole bundle.
std::optional<Bundle> ReadBundle(ByteView bytes);

}  // namespace hueloom
