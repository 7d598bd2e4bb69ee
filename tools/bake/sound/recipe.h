#pragma once

// What the files in content/sounds say. Times are in seconds, levels in decibels.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom::bake {

// One sine of an instrument or, given a width, one band of noise.
struct Partial {
  double ratio = 1;  // To the note's frequency.
  double level = 0;
  double decay = 0;  // The time to fall by 60 dB; 0 sustains.
  double width = 0;  // Of the band, as a share of its centre.
};
BOOST_DESCRIBE_STRUCT(Partial, (), (ratio, level, decay, width))

struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.003;
  double release = 0.05;  // Begins when the note ends.
  double glide = 0;       // Semitones by which the pitch moves until the release is over.
};
BOOST_DESCRIBE_STRUCT(Instrument, (), (partials, attack, release, glide))

using Instruments = std::map<std::string, Instrument>;

struct Track {
  std::string instrument;
  std::vector<std::string> notes;  // Lines of a score, played one after another: see ParseScore.
  double start = 0;
  double step = 0.1;
  double level = 0;
  double pan = 0;  // -1 is left, 1 is right.
};
BOOST_DESCRIBE_STRUCT(Track, (), (instrument, notes, start, step, level, pan))

struct Recipe {
  std::vector<Track> tracks;
  double length = 0;
  bool loop = false;      // Whatever rings on past the end is heard at the beginning.
  double loudness = -18;  // RMS of the loudest tenth of a second, relative to full scale.
  double reverb = 0;      // The share of the room's echo in the mix.
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (tracks, length, loop, loudness, reverb))

struct Note {
  double frequency = 0;
  int firstStep = 0;
  int steps = 1;
};

// One word is one step: a pitch ("F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to hold what came before, or "."
// to rest. "|" is a bar line and takes no time. Throws BakeError for any other word.
std::vector<Note> ParseScore(const std::vector<std::string>& lines);

}  // namespace hueloom::bake
