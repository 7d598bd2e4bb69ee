/*
 * Gathers everything a bake produces into one map from path to bytes and then brings the output
 * folder in line with it. Sprites, sounds and videos are made on threads of their own while texts
 * and pictures are made on the calling one. The results are written only after all of them are in,
 * so an error in any step leaves the earlier output standing.
 */
#include "bake/content/bake_all.h"

#include <future>
#include <sstream>

#include "bake/content/house_videos.h"
#include "bake/content/pictures.h"
#include "bake/content/sprites.h"
#include "bake/content/texts.h"
#include "bake/sound/bake_sounds.h"
#include "bake/svg/canvas.h"
#include "bake/svg/svg_document.h"
#include "engine/storage/files.h"

namespace hueloom::bake {
namespace {

constexpr char kManifestName[] = ".baked";

FileSet SoundFiles(const Path& content, const Path& out, const Cache& cache) {
  return cache.Get(ReadFolder(content / "sounds"), {"sound"}, [&] {
    const Path scratch = out / ".sounds";
    // Leftovers of an interrupted bake would otherwise be read back as if they were new sounds.
    std::filesystem::remove_all(scratch);
    BakeSounds(content, scratch);
    FileSet files = ReadFolder(scratch);
    std::filesystem::remove_all(scratch);
    return files;
  });
}

// Each drawing as a PNG of its own, at its own size.
FileSet TextureFiles(const Path& folder) {
  FileSet files;
  for (const Path& file : FilesBelow(folder, ".svg")) {
    const SvgDocument drawing(ToText(ReadSource(file)));
    const Canvas canvas(static_cast<int>(drawing.width()), static_cast<int>(drawing.height()));
    drawing.Render(canvas.context(), drawing.width(), drawing.height());
    // The path below `folder` is kept: a/b.svg becomes a/b.png.
    files[file.lexically_relative(folder).replace_extension(".png")] = EncodePng(canvas.ToBitmap());
  }
  return files;
}

// Compares with the manifest of the bake before, so files that no bake listed stay untouched.
// Without a manifest nothing is removed.
void RemoveStale(const FileSet& files, const Path& out) {
  std::istringstream before(ReadTextFile(out / kManifestName).value_or(""));
  for (std::string name; std::getline(before, name);) {
    if (!files.contains(name) && IsPlainRelativePath(name)) RemoveFile(out / name);
  }
  std::string manifest;
  for (const auto& [name, bytes] : files) manifest += name + "\n";
  // Written before the files it names, so that the next bake knows about them even if this one
  // stops half way.
  WriteFiles({{kManifestName, ToBytes(manifest)}}, out);
}

}  // namespace

void BakeAll(const Path& content, const Path& out, const Cache& cache) {
  // async copies its arguments, so the temporary paths live long enough. An exception in a job
  // comes out at its get(), and if this thread throws first, the futures wait for their jobs as
  // they are destroyed.
  auto sprites = std::async(std::launch::async, BakeSprites, content / "sprites");
  auto sounds = std::async(std::launch::async, SoundFiles, content, out, cache);
  auto videos = std::async(std::launch::async, BakeHouseVideos, content, out / ".clip.mp4", cache);
  const FileSet texts = BakeTexts(content);
  const std::vector<BakedPicture> pictures = BakePictures(content, cache);

  FileSet files;
  AddFiles(files, "assets/", ReadFolder(content / "assets"));
  AddFiles(files, "assets/shaders/", ReadFolder(content / "shaders"));
  AddFiles(files, "assets/sprites/", sprites.get());
  AddFiles(files, "assets/Textures/", TextureFiles(content / "textures"));
  AddFiles(files, "assets/", sounds.get());
  AddFiles(files, "assets/texts/", texts);
  AddFiles(files, "assets/", BuiltinFiles(pictures));
  AddFiles(files, "catalogue/texts/", texts);
  AddFiles(files, "catalogue/", CatalogueFiles(content, pictures));
  AddFiles(files, "catalogue/", videos.get());
  AddFiles(files, "catalogue/", ReadFolder(content / "pages"));
  RemoveStale(files, out);
  WriteFiles(files, out);
}

}  // namespace hueloom::bake
