#pragma once
#include <string>
#include <vector>

#include "Synth.h"

// A small sequencer for the looping background tracks: a chord per bar, a melody written
// as note names, and fixed accompaniment patterns.
class Music {
 public:
  struct Track {
    std::string name;
    double bpm;
    std::vector<std::string> chords;   // one chord name per bar ("C", "Am", "Bb" ...)
    std::vector<std::string> melody;   // one bar each: "E5/2 G5/1 r/1 ..." in eighths
    int style;                         // 0: mallet arpeggios; 1: bass and chord stabs
  };
  // The two background tracks.
  static std::vector<Track> Tracks();
  // Renders a track as a seamless loop.
  static Synth Render(const Track& t);
  // MIDI number of a note name such as "C5", "Bb4", "F#5"; -1 for a rest or bad name.
  static int Note(const std::string& name);
};
