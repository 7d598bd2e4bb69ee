/*
 * Exchanges text with SDL's clipboard while its video subsystem runs, and with g_ownText
 * otherwise.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

namespace hueloom {
namespace {

std::string g_ownText;

}  // namespace

std::string Clipboard::text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return g_ownText;
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  g_ownText = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace hueloom
