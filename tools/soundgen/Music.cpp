/*
 * Turns tables of chord names and note names into looping background music. Render takes one track
 * and goes through it bar by bar, four beats each: it resolves the chord, lays a pad, adds the
 * accompaniment of the track's style and then reads the melody text. All parts are added to one
 * Synth buffer that is longer than the loop. Reverb and folding come after the last bar, in that
 * order, so that the ringing tail ends up under the start of the loop.
 */
#include "Music.h"

#include <cstdio>
#include <sstream>

namespace {

struct Chord {
  int root;                 // MIDI of the root in octave 3
  std::vector<int> tones;   // semitones above the root
};

// Splits off the root with its optional sharp or flat and looks only at the next character: "Am"
// gives root 57 with 0, 3, 7, while "Bb" gives 58 with 0, 4, 7. Any other suffix is ignored, so
// "C7" would sound as plain C. An unreadable root falls back to 48, the C of octave 3.
Chord ChordOf(const std::string& name) {
  std::string rootName = name.substr(0, name.size() > 1 && (name[1] == 'b' || name[1] == '#') ? 2 : 1);
  bool minor = name.size() > rootName.size() && name[rootName.size()] == 'm';
  int root = Music::Note(rootName + "3");
  if (root < 0) root = 48;
  return {root, minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7}};
}

}  // namespace

int Music::Note(const std::string& name) {
  if (name.empty() || name[0] == 'r') return -1;
  // Octave numbers change at C, not at A, so A and B hold the highest offsets.
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  int n = base[letter - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == 'b') { --n; ++i; }
  if (i < name.size() && name[i] == '#') { ++n; ++i; }
  if (i >= name.size() || name[i] < '0' || name[i] > '9') return -1;
  // C4 is 60; "Bb4" gives 12 * 5 + 10 = 70. One octave digit is read and anything after it is
  // ignored.
  return 12 * (name[i] - '0' + 1) + n;
}

// Every melody bar here adds up to eight eighths. Nothing enforces this: a longer bar would run
// into the next one, a shorter one would end in silence.
std::vector<Music::Track> Music::Tracks() {
  return {
      {"bg1", 112,
       {"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "C", "C"},
       {"E5/2 G5/2 C6/3 G5/1", "A5/2 C6/1 B5/1 A5/2 E5/2", "F5/2 A5/2 C6/2 A5/2",
        "G5/3 F5/1 E5/2 D5/2", "E5/2 G5/2 C6/2 D6/2", "E6/3 D6/1 C6/2 A5/2", "F5/2 A5/2 D6/2 C6/2",
        "B5/4 r/2 G5/2", "A5/2 C6/2 F6/2 E6/1 D6/1", "D6/2 B5/2 G5/2 A5/1 B5/1", "C6/4 G5/2 E5/2",
        "D5/2 E5/2 G5/4"},
       0},
      {"bg2", 100,
       {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C", "Bb", "C"},
       {"C5/1 F5/1 A5/2 G5/1 F5/1 A5/2", "D5/2 F5/1 A5/1 D6/2 C6/2", "Bb5/3 A5/1 G5/2 F5/2",
        "G5/2 E5/2 C5/2 r/2", "A5/1 C6/1 F6/2 E6/1 D6/1 C6/2", "D6/2 A5/2 F5/2 A5/2",
        "Bb5/2 D6/2 G5/2 Bb5/2", "C6/3 Bb5/1 A5/2 G5/2", "F5/2 G5/2 A5/2 Bb5/2", "C6/4 E5/2 G5/2"},
       1},
  };
}

Synth Music::Render(const Track& t) {
  // At 100 beats per minute a beat is 0.6 s and a bar 2.4 s, so ten chords make a 24 s loop.
  const double beat = 60.0 / t.bpm, eighth = beat / 2, bar = beat * 4;
  const double length = bar * t.chords.size();
  // The extra 3 s catch notes and reverb that outlast the final bar.
  Synth s(length + 3.0);
  for (size_t b = 0; b < t.chords.size(); ++b) {
    double t0 = b * bar;
    Chord c = ChordOf(t.chords[b]);
    // Soft sustained pad under everything.
    for (int tone : c.tones) {
      // Runs 0.05 s into the next bar so that chords blend.
      Synth::Tone pad{t0, bar + 0.05, Midi(c.root + 12 + tone), 0, Synth::Wave::Triangle, 0.035, 0.25, 0, 0.3};
      s.Add(pad);
    }
    if (t.style == 0) {
      s.Pluck(t0, Midi(c.root - 12), 0.32, beat * 1.8);
      s.Pluck(t0 + 2 * beat, Midi(c.root - 12 + 7), 0.26, beat * 1.8);
      const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
      for (int i = 0; i < 8; ++i) {
        int idx = order[i];
        // Index 3 stands for the octave above the root, since a chord has only three tones: C
        // plays 72, 76, 79, 84 and so on.
        int note = c.root + 24 + (idx < 3 ? c.tones[idx] : 12);
        s.Mallet(t0 + i * eighth, Midi(note), i % 2 ? 0.09 : 0.12, 0.5);
      }
      s.Kick(t0, 0.32);
      s.Kick(t0 + 2 * beat, 0.26);
      for (int i = 0; i < 4; ++i) s.Hat(t0 + i * beat + eighth, 0.12);
    } else {
      for (int q = 0; q < 4; ++q) {
        double tq = t0 + q * beat;
        // Beats 0 and 2 carry bass and kick, the bass moving up a fifth on beat 2; the other two
        // carry the chord.
        if (q % 2 == 0) {
          s.Pluck(tq, Midi(c.root - 12 + (q == 2 ? 7 : 0)), 0.34, beat * 0.9);
          s.Kick(tq, 0.25);
        } else {
          for (int tone : c.tones) s.Mallet(tq, Midi(c.root + 12 + tone), 0.07, 0.35);
        }
        for (int e = 0; e < 2; ++e) s.Hat(tq + e * eighth, e ? 0.1 : 0.06);
      }
    }
    // Melody.
    std::istringstream in(b < t.melody.size() ? t.melody[b] : "");
    std::string tok;
    double at = t0;
    while (in >> tok) {
      auto slash = tok.find('/');
      // A token without a slash lasts one eighth.
      int eighths = slash == std::string::npos ? 1 : std::atoi(tok.c_str() + slash + 1);
      int note = Note(tok.substr(0, slash));
      double dur = eighths * eighth;
      if (note >= 0) {
        if (t.style == 0) {
          s.Mallet(at, Midi(note), 0.3, dur + 0.4);
          s.Bell(at, Midi(note + 12), 0.05, dur + 0.3);
        } else {
          Synth::Tone lead{at, dur + 0.1, Midi(note), 0, Synth::Wave::Triangle, 0.2, 0.01, 2.5 / (dur + 0.1),
                           0.06, 5.0, 0.08};
          s.Add(lead);
          s.Bell(at, Midi(note + 12), 0.07, dur + 0.4);
        }
      }
      // Rests and unreadable notes also move the time on, which keeps the rest of the bar in
      // place.
      at += dur;
    }
  }
  s.Reverb(0.25, 0.7);
  s.FoldLoop(length);
  return s;
}
