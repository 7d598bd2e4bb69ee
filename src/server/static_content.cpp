/*
 * Answers GET requests with files from one folder. The handler turns the request path into a file
 * path, ReadInside refuses whatever lies outside the folder, and the extension decides the content
 * type.
 */
#include "server/static_content.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace hueloom::server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, const char*> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".jpg", "image/jpeg"},
    {".json", "application/json"},
    {".mp4", "video/mp4"},
    {".png", "image/png"},
};

const char* ContentTypeOf(std::string_view path) {
  for (const auto& [extension, type] : kContentTypes) {
    if (path.ends_with(extension)) return type;
  }
  // The generic type for bytes of unknown kind.
  return "application/octet-stream";
}

// Empty when the path is refused or does not resolve, which the caller answers with 404.
std::optional<Bytes> ReadInside(const fs::path& root, const std::string& path) {
  if (!path.starts_with('/') || !IsPlainRelativePath(path.substr(1))) return std::nullopt;
  // A plain path could still lead out through a symbolic link.
  std::error_code error;
  const std::string file = fs::canonical(root / path.substr(1), error);
  // Appending "" gives the root a trailing separator. Without it, a root of "/srv/art" would also
  // match "/srv/art-old/x.png".
  return !error && file.starts_with((root / "").string()) ? ReadFile(file) : std::nullopt;
}

}  // namespace

void AddStaticContentRoute(Router& router, const std::string& folder) {
  // Resolved once, since ReadInside compares against resolved paths. It throws if the folder does
  // not exist, so that shows at startup.
  router.Get("/*", [root = fs::canonical(folder)](const Request& request) {
    // Pages are addressed without their extension.
    const bool isPage = request.path.starts_with("/topic/") && !fs::path(request.path).has_extension();
    // "/topic/cats" reads "/topic/cats.html", while "/topic/cats.jpg" is left alone.
    const std::string path = isPage ? request.path + ".html" : request.path;
    const std::optional<Bytes> bytes = ReadInside(root, path);
    if (!bytes) return Response::Error(404, "Not found");
    return Response{.contentType = ContentTypeOf(path), .body = ToText(*bytes)};
  });
}

}  // namespace hueloom::server
