#pragma once

#include "bake/content/cache.h"
#include "bake/file_set.h"
#include "formats/catalogue.h"

namespace hueloom::bake {

struct BakedPicture {
  CataloguePicture entry;
  // As BakePuzzle names them.
  FileSet files;
};

// Cuts every picture of content/pictures/pictures.json, on all cores. The error names each picture that
// failed.
std::vector<BakedPicture> BakePictures(const Path& content, const Cache& cache);

// The server's folder, but for its texts.
FileSet CatalogueFiles(const Path& content, const std::vector<BakedPicture>& pictures);

// What the game's assets hold of the built-in pictures.
FileSet BuiltinFiles(const std::vector<BakedPicture>& pictures);

}  // namespace hueloom::bake
