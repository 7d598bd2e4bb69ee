#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace hueloom {

class Texture;

// What stays on the GPU for what is not drawn now. What asks textures to give up their storage, or to have it
// back ahead of a draw, on behalf of a screen that is not seen comes through here, so that no screen decides
// it: the window manager does.
//
// Who owns what: each texture owns its storage and its pixels, and the engine owns each texture until
// Destroy. Only a texture that can have its pixels again heeds any of this (one loaded on demand or decoded
// from its bytes; see Texture2D for how each kind comes back once it is held again). This owner only decides
// when storage may go and when it is wanted back ahead of a draw; it owns nothing but the holds it takes.
//
// The rule: something that draws a texture holds it for as long as it may draw it (an enabled image does).
// What nothing holds keeps its storage, unless it is put away (PutAway): then its storage goes before the
// next frame is drawn, unless something holds it by then. A set of textures held ahead (HeldAhead) comes back
// in the frames before its first draw, decoded on the pool and sent one a frame, so that the draw does not
// wait for them; it holds them until it is let go. What keeps textures that nothing shows, as a cache of
// pictures does for a while, listens to onRoomWanted and lets them go when it is raised.
//
// It has no state of its own but the one request for room, and so lives as long as the program; a HeldAhead
// lives as long as whoever keeps it (a window keeps its own). Main thread only, as every texture is.
class Residency {
 public:
  // Textures held ahead together, each once, until Release or the set's end. Move only.
  class HeldAhead {
   public:
    HeldAhead() = default;
    HeldAhead(const HeldAhead&) = delete;
    HeldAhead& operator=(const HeldAhead&) = delete;
    HeldAhead(HeldAhead&& other) noexcept;
    HeldAhead& operator=(HeldAhead&& other) noexcept;
    ~HeldAhead() { Release(); }

    // Nothing for a texture already in the set, or none.
    void Add(Texture* texture);
    // Ends each hold: what nothing else holds goes as any texture does.
    void Release();
    bool empty() const { return m_held.empty(); }
    int size() const { return static_cast<int>(m_held.size()); }

   private:
    std::vector<Ref<Texture>> m_held;
  };

  // Asks each texture to let its storage go before the next frame is drawn, unless something holds it by
  // then. A texture held now keeps it; to have it go with its last holder, put it away again then.
  static void PutAway(std::span<Texture* const> textures);

  // Asks for room now, as a screen that covers the others comes: onRoomWanted is raised before the next
  // frame is drawn, once however often it was asked.
  static void WantRoom();
  // Whatever keeps textures that nothing shows lets them go now.
  static inline Event<> onRoomWanted;
};

}  // namespace hueloom
