/*
 * Turns the lines of a score into notes with a frequency, a first step and a length in steps. The
 * step count runs on from line to line, so a hold at the start of a line can lengthen notes of the
 * line before.
 */
#include "bake/sound/recipe.h"

#include <cmath>
#include <sstream>

#include "bake/bake_error.h"

namespace hueloom::bake {
namespace {

double FrequencyOf(const std::string& pitch) {
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool sharp = pitch.size() == 3 && pitch[1] == '#';
  const bool flat = pitch.size() == 3 && pitch[1] == 'b';
  const bool wellFormed = (pitch.size() == 2 || sharp || flat) && pitch.front() >= 'A' &&
                          pitch.front() <= 'G' && pitch.back() >= '0' && pitch.back() <= '8';
  if (!wellFormed) throw BakeError("\"" + pitch + "\" is not a pitch");

  // A letter's place in kOctave is its semitone above C. "Bb3" gives 36 + 11 - 1 = 46, which is 11
  // below concert A, or about 233 Hz.
  const int semitone =
      (pitch.back() - '0') * 12 + static_cast<int>(kOctave.find(pitch.front())) + sharp - flat;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

}  // namespace

std::vector<Note> ParseScore(const std::vector<std::string>& lines) {
  std::vector<Note> notes;
  int step = 0;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      if (word == "-") {
        for (Note& note : notes) {
          // Lengthens only notes that reach right up to this step: a whole chord, but nothing
          // after a rest.
          if (note.firstStep + note.steps == step) ++note.steps;
        }
      } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string pitch; std::getline(chord, pitch, '+');) {
          notes.push_back({.frequency = FrequencyOf(pitch), .firstStep = step});
        }
      }
      ++step;
    }
  }
  return notes;
}

}  // namespace hueloom::bake
