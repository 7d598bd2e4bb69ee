/*
 * Hands each input from libFuzzer to ReadImage as a byte view.
 */
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hueloom::fuzz::ReadImage({data, size});
  return 0;
}
