/*
 * Translates SDL events into posts to Input, state changes of Application and requests to draw
 * again. DispatchSdlEvent chooses by event type and leaves fingers, keys and window changes to a
 * helper each; types without a case are dropped. Mouse and finger positions both become fractions
 * of the window and then pass through ToScreen, so Input gets them in one coordinate system.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <utility>

#include "engine/application/application.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/render_loop.h"

namespace hueloom {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_BACKQUOTE, Key::Console},
};

// The pointer's last position, kept by the mouse cases for wheel events, which are posted there.
Vec2 g_mouse{0};

// `fraction` counts from the window's top left corner.
Vec2 ToScreen(Vec2 fraction) {
  // Flips y, as the screen counts from the bottom: (0.25, 0.25) on a screen of 1000 by 2000 gives
  // (250, 1500).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::size());
}

void OnFinger(const SDL_TouchFingerEvent& finger) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The low 24 bits of SDL's 64-bit id fit an int, and the added 1 keeps finger 0 apart from the
  // mouse.
  const int id = Input::kMouseFinger + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
  const Vec2 position = ToScreen({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) {
    Input::PostTouchDown(id, position);
  } else if (finger.type == SDL_FINGERUP) {
    Input::PostTouchUp(id, position);
  } else {
    Input::PostTouchMove(id, position);
  }
}

void OnKey(const SDL_KeyboardEvent& keyboard) {
  const bool isDown = keyboard.state == SDL_PRESSED;
  // Control is a held state, so its release is posted too; this must come before the return that
  // drops all other releases.
  if (keyboard.keysym.sym == SDLK_LCTRL) Input::PostLeftControl(isDown);
  if (!isDown) return;
  for (const auto& [code, key] : kKeys) {
    // A held Escape must not back out of every screen.
    if (code == keyboard.keysym.sym && !(keyboard.repeat && key == Key::Back)) Input::PostKey(key);
  }
}

void OnWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return RenderLoop::Invalidate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a touch may go elsewhere once the focus is gone, so touches under way end
      // here.
      Input::PostCancelTouches();
      return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
      return Application::SetPaused(false);
  }
}

}  // namespace

void DispatchSdlEvent(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      g_mouse = ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize);
      return Input::PostTouchMove(Input::kMouseFinger, g_mouse);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The right button acts as a key, on its press only, and leaves g_mouse as it was.
      if (event.button.button == SDL_BUTTON_RIGHT && event.button.state == SDL_PRESSED)
        Input::PostKey(Key::RightButton);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      g_mouse = ToScreen(Vec2(event.button.x, event.button.y) / windowSize);
      return event.type == SDL_MOUSEBUTTONDOWN ? Input::PostTouchDown(Input::kMouseFinger, g_mouse)
                                               : Input::PostTouchUp(Input::kMouseFinger, g_mouse);
    case SDL_MOUSEWHEEL:
      return Input::PostWheel(g_mouse, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return Application::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::SetPaused(false);
    case SDL_APP_LOWMEMORY:
      return Application::onLowMemory.Raise();
    case SDL_QUIT:
      return Application::Quit();
  }
}

}  // namespace hueloom
