/*
 * Draws every number from one shared generator, so Seed makes the whole later sequence repeatable.
 */
#include "engine/core/random.h"

#include <random>

namespace hueloom {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

float Random::Value() {
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
  return static_cast<float>(Generator()() >> 8) * 0x1p-24f;
}

float Random::Range(float low, float high) {
  return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
  return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(Generator());
}

}  // namespace hueloom
