#pragma once

#include <vector>

#include "engine/codec/image.h"
#include "engine/render/storage_shelf.h"

// What the files of Texture2D share: its own parts are in texture_2d.cpp (pixels and uploads),
// texture_2d_rows.cpp (textures given as rows or bands) and texture_2d_on_demand.cpp (pages held and let go).
namespace hueloom::texture_2d {

// The storages of board-sized textures kept for the next of their shape.
StorageShelf& Shelf();

// A new storage of this many texels or more (4 MiB) is worth more than keeping the shelf beside it.
constexpr int kEmptiesShelf = 1024 * 1024;

// Deletes a texture's storage. The driver may go on holding a deleted storage for a long while (see
// StorageShelf::ReleaseDeleted), so for a texture of a board picture's size it is made to let go of it at the
// next trim. Not for smaller ones: the first time, that makes the driver add some 1.6 MiB of its own for
// good.
void DeleteStorage(unsigned handle, bool large);

// Rows `top` (from the top) onwards of a texture of that size.
bool FitsAt(const Bitmap& rows, int top, int width, int height);
// The levels below the largest of a texture of that size, all of them.
bool FitsBelow(const std::vector<Bitmap>& levels, int width, int height);

}  // namespace hueloom::texture_2d
