/*
 * Bakes the video clips listed in a JSON source, together with the list that names them by app.
 * Each clip goes through the cache, so it is encoded again only when something that shapes it has
 * changed.
 */
#include "bake/content/house_videos.h"

#include "bake/clip/assembly_clip.h"
#include "bake/content/json_source.h"
#include "engine/storage/files.h"
#include "formats/catalogue.h"
#include "formats/reward_video_config.h"

namespace hueloom::bake {
namespace {

struct ClipSource {
  std::string name;
  // In content/pictures.
  std::string picture;
  int pieces = 0;
};
// Boost.Describe exposes only the members named here, so a new one has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(ClipSource, (), (name, picture, pieces))

struct AdvertisedApp {
  std::string package;
  std::string link;
  std::vector<ClipSource> clips;
};
BOOST_DESCRIBE_STRUCT(AdvertisedApp, (), (package, link, clips))

FileSet BakeClip(const Path& content, const ClipSource& clip, const Path& scratch, const Cache& cache) {
  if (!IsPlainFileName(clip.name)) throw BakeError("\"" + clip.name + "\" cannot name a file");
  const Bytes picture = ReadSource(content / "pictures" / clip.picture);
  const Bytes logo = ReadSource(content / "sprites/brand/logo_mark.svg");
  // The name and piece count are part of an input's name, which the cache hashes along with the
  // bytes. Changing 40 pieces to 50 therefore makes a new clip.
  const FileSet inputs{{clip.name + " " + std::to_string(clip.pieces), picture}, {"logo", logo}};
  return cache.Get(inputs, {"svg", "cutter", "clip"}, [&] {
    CreateFolder(scratch.parent_path());
    // The encoder writes to a file, so the clip takes a detour over `scratch`. All clips share
    // that path, which works because they are made one after another.
    WriteAssemblyClip(ToText(picture), clip.pieces, ToText(logo), scratch);
    FileSet files{{clip.name + ".mp4", ReadSource(scratch)}};
    RemoveFile(scratch);
    return files;
  });
}

}  // namespace

FileSet BakeHouseVideos(const Path& content, const Path& scratch, const Cache& cache) {
  const Path source = content / "house_videos.json";
  if (!FileExists(source)) return {};

  FileSet files;
  std::vector<RewardVideoConfig> list;
  for (const AdvertisedApp& app : ReadJsonSource<std::vector<AdvertisedApp>>(source)) {
    list.push_back({app.package, app.link, {}});
    for (const ClipSource& clip : app.clips) {
      AddFiles(files, kHouseVideosFolder, BakeClip(content, clip, scratch, cache));
      list.back().reward_video_resource_name.push_back(clip.name);
    }
  }
  files[kHouseVideosFileName] = ToJsonFile(list);
  return files;
}

}  // namespace hueloom::bake
