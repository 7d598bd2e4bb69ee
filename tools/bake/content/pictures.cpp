/*
 * Cuts the listed pictures into puzzles on several threads, then sorts the results into two folder
 * layouts. Each picture goes through the cache, which runs the cutter through a callback, and
 * comes back as a catalogue entry with its files. BakePictures must run first: CatalogueFiles and
 * BuiltinFiles only rearrange what it returns, one for the server with categories checked, the
 * other for the game's own assets. A failing picture does not stop the others, but any failure
 * ends the bake.
 */
#include "bake/content/pictures.h"

#include <atomic>
#include <set>
#include <thread>

#include "bake/content/json_source.h"
#include "bake/puzzle/bake_puzzle.h"
#include "engine/codec/digest.h"

namespace hueloom::bake {
namespace {

// Upper bounds, inclusive, of levels 0 and 1. The level adds up the bounds exceeded: 50 pieces
// give 0, 51 give 1, and 130 exceed both and give 1 + 1 = 2.
constexpr int kMostEasyPieces = 50;
constexpr int kMostNormalPieces = 120;

struct PictureSource {
  std::string id;
  std::string file;
  std::string title;
  std::vector<int> categories;
  int pieces = 0;
  bool builtin = false;
};
BOOST_DESCRIBE_STRUCT(PictureSource, (), (id, file, title, categories, pieces, builtin))

struct CategorySource {
  int id = 0;
  std::string English;
};
BOOST_DESCRIBE_STRUCT(CategorySource, (), (id, English))

// As the game stores a picture record.
struct BuiltinRecord {
  std::string picName;
  int picDataType = 0;
  int picSelfType = 7;
  std::vector<int> classIdList;
  int picLevel = 0;
  int unlockType = 0;
};
BOOST_DESCRIBE_STRUCT(BuiltinRecord, (),
                      (picName, picDataType, picSelfType, classIdList, picLevel, unlockType))

BakedPicture BakePicture(const Path& folder, const PictureSource& source, const Cache& cache) {
  const Bytes svg = ReadSource(folder / source.file);
  const auto make = [&] {
    BakedPuzzle puzzle = BakePuzzle(ToText(svg), source.id, source.pieces);
    // The cache hands back only files, so the piece count travels as one more file and is taken
    // out again below.
    puzzle.files["pieces"] = ToBytes(std::to_string(puzzle.pieces));
    return puzzle.files;
  };
  FileSet files =
      cache.Get({{source.id + " " + std::to_string(source.pieces), svg}}, {"svg", "cutter", "puzzle"}, make);
  // extract removes the entry, so the helper file reaches neither the catalogue nor the game's
  // assets. The count is that of the finished puzzle, which can differ from source.pieces.
  const int pieces = std::stoi(ToText(files.extract("pieces").mapped()));

  const auto file = [&](const char* suffix) {
    return CatalogueFile{"pictures/" + source.id + suffix, Md5Hex(files.at(source.id + suffix))};
  };
  const CataloguePicture entry{
      .id = source.id,
      .title = source.title,
      .categories = source.categories,
      .pieces = pieces,
      .level = (pieces > kMostEasyPieces) + (pieces > kMostNormalPieces),
      .builtin = source.builtin,
      .assets = {file(".j"), file(".jpic"), file("_L.png"), file("_H.png"), file("_PL.png")},
  };
  return {entry, std::move(files)};
}

}  // namespace

std::vector<BakedPicture> BakePictures(const Path& content, const Cache& cache) {
  const auto sources = ReadJsonSource<std::vector<PictureSource>>(content / "pictures/pictures.json");
  std::set<std::string> ids;
  for (const PictureSource& source : sources) {
    if (!ids.insert(source.id).second) throw BakeError("two pictures have the id " + source.id);
  }

  // Sized before the threads start: each thread writes only to the slots whose index it took, so
  // no lock is needed, and the results keep the order of pictures.json.
  std::vector<BakedPicture> pictures(sources.size());
  std::vector<std::string> errors(sources.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < sources.size(); i = next++) {
      // An exception that left a helper thread would end the whole program, so it becomes text in
      // the picture's own slot.
      try {
        pictures[i] = BakePicture(content / "pictures", sources[i], cache);
      } catch (const std::exception& error) {
        errors[i] = "\n  " + sources[i].file + ": " + error.what();
      }
    }
  };
  std::vector<std::jthread> helpers;
  // Counts from 1 because the calling thread works too. hardware_concurrency may answer 0, and
  // then the calling thread does everything.
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) helpers.emplace_back(work);
  work();
  // Destroying the jthreads joins them; errors and pictures may not be read before that.
  helpers.clear();

  std::string failures;
  for (const std::string& error : errors) failures += error;
  if (!failures.empty()) throw BakeError("cannot cut" + failures);
  return pictures;
}

FileSet CatalogueFiles(const Path& content, const std::vector<BakedPicture>& pictures) {
  Catalogue catalogue;
  std::set<int> known;
  for (const auto& category :
       ReadJsonSource<std::vector<CategorySource>>(content / "pictures/categories.json")) {
    catalogue.categories.push_back({category.id, category.English});
    known.insert(category.id);
  }
  FileSet files;
  for (const BakedPicture& picture : pictures) {
    for (const int id : picture.entry.categories) {
      if (!known.contains(id))
        throw BakeError(picture.entry.id + ": no category has the id " + std::to_string(id));
    }
    catalogue.pictures.push_back(picture.entry);
    AddFiles(files, "pictures/", picture.files);
  }
  files[kCatalogueFileName] = ToJsonFile(catalogue);
  return files;
}

FileSet BuiltinFiles(const std::vector<BakedPicture>& pictures) {
  FileSet files;
  std::vector<BuiltinRecord> records;
  for (const auto& [entry, puzzleFiles] : pictures) {
    if (!entry.builtin) continue;
    records.push_back({.picName = entry.id, .classIdList = entry.categories, .picLevel = entry.level});
    for (const auto& [name, bytes] : puzzleFiles) {
      // Icons and puzzle data live in different asset folders, told apart by the file ending
      // alone.
      files[(name.ends_with(".png") ? "Builtin/picConfig/ImageIcons/" : "JigsawDatas/") + name] = bytes;
    }
  }
  files["Builtin/picConfig/config.json"] = ToJsonFile(records);
  return files;
}

}  // namespace hueloom::bake
