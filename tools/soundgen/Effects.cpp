/*
 * Builds the table of short game sounds: an entry pairs a name, a usage text and a length with a
 * function that adds voices to a Synth. Nothing is synthesised while the list is built; main later
 * sizes a Synth from seconds, runs make on it, applies the reverb mix and writes the samples under
 * the clip's name. Three helpers cover recurring shapes, and other recipes fill Tone and Noise or
 * call Bell, Mallet and Vowel directly. Voices are placed by start time in seconds, so layers may
 * overlap. Wav::Write is declared to normalise the peak, so amplitudes matter as a balance within
 * one clip.
 */
#include "Effects.h"

#include <cmath>
#include <string>

using W = Synth::Wave;

namespace {

// The decay rate scales with the length, so a blip of any duration falls to about e^-4, or 2
// percent, of its level by its end: 0.05 s gives a rate of 80 per second. dur must be above zero
// because it is a divisor.
void Blip(Synth& s, double t, double f0, double f1, double dur, double amp, W w = W::Sine) {
  Synth::Tone tone{t, dur, f0, f1, w, amp, 0.002, 4.0 / dur, 0.02};
  s.Add(tone);
}

// Decay keeps its default of 0, so the shape comes from attack and release alone. They take 45 and
// 50 percent of the length: 0.28 s rises for 0.126 s, holds for 0.014 s and fades for 0.14 s.
void Whoosh(Synth& s, double t, double dur, double f0, double f1, double amp) {
  Synth::Noise n;
  n.start = t;
  n.dur = dur;
  n.f0 = f0;
  n.f1 = f1;
  n.q = 2.5;
  n.amp = amp;
  n.attack = dur * 0.45;
  n.release = dur * 0.5;
  s.Add(n);
}

// base is a MIDI note number, not a frequency. Each bell is 5 percent of amp quieter than the one
// before, so the level reaches zero at i = 20 and count must stay at or below that; the calls here
// use 6 at most.
void Sparkle(Synth& s, double t, int count, double base, double amp, double gap = 0.045) {
  // Semitone offsets of a rising major chord; a count above 8 wraps round to the base note.
  const int steps[8] = {0, 4, 7, 12, 16, 19, 24, 28};
  for (int i = 0; i < count; ++i) s.Bell(t + i * gap, Midi(base + steps[i % 8]), amp * (1.0 - 0.05 * i), 0.5);
}

}  // namespace

// The list is made afresh on each call. Names must be unique, since main turns them into output
// paths, and the last number of an entry is its reverb mix.
std::vector<Effects::Clip> Effects::All() {
  std::vector<Clip> c;
  c.push_back({"click1", "spare soft tick (field click1; no operation plays it)", 0.08, [](Synth& s) {
    Blip(s, 0, 1400, 1000, 0.05, 0.6);
    Blip(s, 0, 2800, 2200, 0.02, 0.2);
  }, 0.05});
  c.push_back({"click2", "PlaySound_Click: any kit button is clicked; room dialog buttons", 0.12, [](Synth& s) {
    Blip(s, 0, 520, 1100, 0.07, 0.7);
    Blip(s, 0.005, 1040, 2200, 0.05, 0.2, W::Triangle);
  }, 0.08});
  c.push_back({"click3", "spare wooden tick (field click3; no operation plays it)", 0.1, [](Synth& s) {
    Blip(s, 0, 900, 700, 0.06, 0.6, W::Triangle);
    // Positional order is start, dur, f0, f1, q, amp, attack, decay, release, so reordering the
    // fields of Noise would change these recipes without a compile error.
    Synth::Noise n{0, 0.03, 2500, 1800, 3, 0.5, 0.001, 80, 0.01};
    s.Add(n);
  }, 0.05});
  c.push_back({"block_click", "PlaySound_BlockClick: a tile is touched", 0.12, [](Synth& s) {
    Blip(s, 0, 1250, 1150, 0.08, 0.6);
    Blip(s, 0, 620, 560, 0.09, 0.45, W::Triangle);
    Synth::Noise n{0, 0.015, 3000, 0, 2, 0.4, 0.001, 120, 0.005};
    s.Add(n);
  }, 0.06});
  c.push_back({"sfx_wind", "PlaySound_Wind: a tile starts flying to the slot bar", 0.3, [](Synth& s) {
    Whoosh(s, 0, 0.28, 500, 2600, 1.0);
  }, 0.1});
  c.push_back({"blockMoveFinish", "PlaySound_BlockMoveFinish: a tile lands in the slot bar", 0.14, [](Synth& s) {
    Blip(s, 0, 330, 200, 0.1, 0.8);
    Blip(s, 0, 990, 800, 0.04, 0.2, W::Triangle);
    Synth::Noise n{0, 0.02, 1800, 0, 1.5, 0.35, 0.001, 90, 0.005};
    s.Add(n);
  }, 0.06});
  // A match, and the same a whole tone higher for each further match of a combo.
  auto match = [](double semitones) {
    // Captured by value because the returned function runs long after match has returned.
    return [semitones](Synth& s) {
      // Blip takes hertz, so its pitches are multiplied by this ratio, while Sparkle takes note
      // numbers and adds semitones directly. Ten semitones give about 1.78, moving 300 Hz to about
      // 535 Hz.
      const double k = std::pow(2.0, semitones / 12);
      Blip(s, 0, 300 * k, 900 * k, 0.08, 0.5);
      Sparkle(s, 0.03, 4, 84 + semitones, 0.5, 0.05);
      Synth::Noise n{0.02, 0.3, 6000, 9000, 1.2, 0.12, 0.01, 8, 0.1};
      s.Add(n);
    };
  };
  c.push_back({"free_block", "PlaySound_FreeBlock: three equal tiles are matched and removed", 0.6, match(0), 0.2});
  // Starts at 2 because the first match uses free_block. Step 2 is raised 2 semitones and step 6
  // is raised 10.
  for (int step = 2; step <= 6; ++step)
    c.push_back({"free_block_" + std::to_string(step),
                 "PlaySound_FreeBlock_Combo: match number " + std::to_string(step) + (step == 6 ? " and on" : "") +
                     " of a combo, " + std::to_string(2 * (step - 1)) + " semitones up",
                 0.6, match(2.0 * (step - 1)), 0.2});
  c.push_back({"blockClear", "PlaySound_Clear: the level is won (board cleared)", 1.4, [](Synth& s) {
    const int up[8] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int i = 0; i < 8; ++i) s.Mallet(i * 0.05, Midi(up[i]), 0.4, 0.4);
    for (int n : {84, 88, 91, 96}) s.Bell(0.42, Midi(n), 0.3, 0.9);
    Synth::Noise sh{0.4, 0.8, 7000, 9000, 1.0, 0.1, 0.02, 4, 0.3};
    s.Add(sh);
  }, 0.25});
  c.push_back({"no_more_move", "PlaySound_NoMoreMove: the slot bar is full, the level is lost", 1.1, [](Synth& s) {
    const double notes[3] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
      // The first two notes last 0.2 s and hold their pitch, as an f1 of 0 keeps f0. The third
      // lasts 0.6 s and slides from note 65 down to 62 with deeper vibrato.
      Synth::Tone t{i * 0.22, i == 2 ? 0.6 : 0.2, Midi(notes[i]), i == 2 ? Midi(62) : 0, W::Triangle, 0.5,
                    0.01, 1.5, 0.12, 6, i == 2 ? 0.35 : 0.1};
      s.Add(t);
      Synth::Tone o = t;
      o.wave = W::Square;
      o.amp = 0.12;
      s.Add(o);
    }
  }, 0.2});
  c.push_back({"showBoard", "PlaySound_ShowBoard: the board moves in at level start", 0.7, [](Synth& s) {
    Whoosh(s, 0, 0.4, 300, 1800, 0.8);
    s.Mallet(0.3, Midi(79), 0.35, 0.4);
    s.Mallet(0.38, Midi(84), 0.35, 0.4);
  }, 0.2});
  c.push_back({"showView", "PlaySound_ShowView: the game screen's or level menu's views are shown", 0.35, [](Synth& s) {
    Whoosh(s, 0, 0.25, 600, 2400, 0.7);
    Blip(s, 0.18, 700, 1400, 0.1, 0.35);
  }, 0.15});
  c.push_back({"hideView", "PlaySound_HideView: the level menu hides before a level opens", 0.35, [](Synth& s) {
    Whoosh(s, 0, 0.28, 2400, 500, 0.7);
    Blip(s, 0.02, 1200, 600, 0.1, 0.3);
  }, 0.15});
  c.push_back({"sfx_popup", "PlaySound_Popup: shop, pause, settings, spin, chest, free-item or buy-item popup opens", 0.25, [](Synth& s) {
    Blip(s, 0, 380, 950, 0.12, 0.7);
    Blip(s, 0.07, 760, 1500, 0.1, 0.3);
  }, 0.15});
  c.push_back({"game_over", "PlaySound_GameOver: the lose popup opens", 1.6, [](Synth& s) {
    const double notes[4] = {72, 70, 67, 63};
    for (int i = 0; i < 4; ++i) {
      double t = i * 0.25;
      s.Mallet(t, Midi(notes[i]), 0.5, i == 3 ? 1.0 : 0.5);
      // The pad doubles the mallet an octave lower. The last one runs from 0.75 s to 1.85 s, which
      // is exactly the clip's 1.6 s plus the 0.25 s main adds when reverb is on, so shortening
      // either cuts it off.
      Synth::Tone pad{t, i == 3 ? 1.1 : 0.3, Midi(notes[i] - 12), 0, W::Triangle, 0.2, 0.02, 1.2, 0.15};
      s.Add(pad);
    }
  }, 0.3});
  c.push_back({"win", "PlaySound_Win: the win popup opens; room coin gain or spend animation starts", 1.6, [](Synth& s) {
    const double seq[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      double t = i * 0.12;
      double dur = i == 3 ? 0.9 : 0.14;
      Synth::Tone b{t, dur, Midi(seq[i]), 0, W::Square, 0.22, 0.01, i == 3 ? 1.5 : 4, 0.08, 5, i == 3 ? 0.08 : 0};
      s.Add(b);
      // Copying keeps pitch, timing and vibrato identical, so the two waves are heard as one
      // instrument.
      Synth::Tone tr = b;
      tr.wave = W::Triangle;
      tr.amp = 0.35;
      s.Add(tr);
    }
    for (int n : {60, 64, 67}) {
      // Starts at 0.36 s to land with the fourth melody note (3 * 0.12); change both together.
      Synth::Tone ch{0.36, 1.0, Midi(n), 0, W::Triangle, 0.18, 0.02, 1.6, 0.3};
      s.Add(ch);
    }
    Sparkle(s, 0.4, 5, 84, 0.18, 0.06);
  }, 0.3});
  c.push_back({"winstarPop", "PlaySound_WinStarPop: a star or reward item pops into view", 0.45, [](Synth& s) {
    Blip(s, 0, 600, 1800, 0.09, 0.6);
    s.Bell(0.06, Midi(93), 0.45, 0.35);
    Synth::Noise n{0.05, 0.25, 7000, 0, 1, 0.12, 0.005, 12, 0.05};
    s.Add(n);
  }, 0.2});
  c.push_back({"reward", "PlaySound_Reward: the reward popup opens", 1.1, [](Synth& s) {
    const int pent[10] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    for (int i = 0; i < 10; ++i) s.Bell(i * 0.055, Midi(pent[i]), 0.3, 0.5);
    for (int n : {84, 88, 91}) s.Bell(0.6, Midi(n), 0.25, 0.5);
  }, 0.3});
  c.push_back({"phaogiay", "PlaySound_PhaoGiay: the star chest bursts open (party popper)", 0.9, [](Synth& s) {
    Synth::Noise pop{0, 0.06, 1800, 600, 0.7, 1.0, 0.001, 40, 0.02};
    s.Add(pop);
    Blip(s, 0, 240, 80, 0.08, 0.6);
    // The final true selects crackle, giving scattered clicks instead of hiss.
    Synth::Noise conf{0.04, 0.8, 5000, 3000, 1.0, 0.35, 0.01, 3, 0.3, true};
    s.Add(conf);
    Sparkle(s, 0.1, 4, 91, 0.15, 0.07);
  }, 0.2});
  c.push_back({"blockCash", "PlaySound_Cash: coins or boosters are granted", 0.6, [](Synth& s) {
    s.Bell(0, Midi(83), 0.5, 0.3);
    s.Bell(0.07, Midi(88), 0.6, 0.5);
    Synth::Noise n{0, 0.12, 8000, 0, 1.5, 0.2, 0.001, 25, 0.03};
    s.Add(n);
  }, 0.15});
  // The explicit 0.0 overrides the default mix of 0.15, so main skips both the reverb and its
  // extra 0.25 s, keeping this tick at 0.06 s.
  c.push_back({"spin", "PlaySound_Spin: the spin wheel passes another sector", 0.06, [](Synth& s) {
    Blip(s, 0, 1800, 1500, 0.035, 0.6, W::Triangle);
    Synth::Noise n{0, 0.015, 4000, 0, 2, 0.3, 0.001, 150, 0.005};
    s.Add(n);
  }, 0.0});
  c.push_back({"notification", "PlaySound_Notification: a toast message is added", 0.6, [](Synth& s) {
    s.Bell(0, Midi(88), 0.45, 0.4);
    s.Bell(0.11, Midi(93), 0.45, 0.45);
  }, 0.2});
  c.push_back({"voice", "PlaySound_Voice: a room is picked in the room selection (cheerful 'yay')", 0.7, [](Synth& s) {
    s.Vowel(0, 0.55, 260, 420, 300, 2300, 850, 1250, 1.0);
  }, 0.15});
  c.push_back({"uhmm", "PlaySound_Uhmm: a locked room item is pressed without enough coins (thinking 'hmm')", 0.8, [](Synth& s) {
    s.Vowel(0, 0.25, 190, 175, 350, 900, 320, 800, 1.0);
    // Starts 0.05 s before the first vowel ends and takes over its final pitch (175) and formants
    // (320, 800), so the two join as one sound.
    s.Vowel(0.2, 0.5, 175, 215, 320, 800, 300, 700, 0.9);
  }, 0.1});
  c.push_back({"gold", "PlaySound_Gold: coin sparkle, from events wired in the scenes", 0.7, [](Synth& s) {
    // Alternates between notes 88 and 95.
    for (int i = 0; i < 6; ++i) s.Bell(i * 0.06, Midi(88 + (i % 2) * 7), 0.35, 0.35);
  }, 0.2});
  c.push_back({"horeo", "PlaySound_Horeo: a cheering 'hooray', from events wired in the scenes", 1.0, [](Synth& s) {
    s.Vowel(0, 0.3, 240, 260, 400, 800, 450, 850, 0.9);
    s.Vowel(0.26, 0.6, 300, 420, 700, 1800, 800, 1300, 1.0);
    Sparkle(s, 0.5, 4, 91, 0.12, 0.06);
  }, 0.2});
  // The celebration set that PlaySound_Random picks from.
  c.push_back({"hit1", "hitSound[0]: PlaySound_Random celebration in a room (sparkle chime)", 0.8, [](Synth& s) {
    Sparkle(s, 0, 6, 84, 0.35, 0.05);
  }, 0.25});
  c.push_back({"hit2", "hitSound[1]: PlaySound_Random celebration in a room (bubble pops)", 0.6, [](Synth& s) {
    const double f[4] = {500, 650, 800, 1000};
    for (int i = 0; i < 4; ++i) Blip(s, i * 0.09, f[i], f[i] * 2.2, 0.09, 0.6);
  }, 0.15});
  c.push_back({"hit3", "hitSound[2]: PlaySound_Random celebration in a room (magic wand)", 0.9, [](Synth& s) {
    Synth::Tone g{0, 0.5, Midi(72), Midi(96), W::Sine, 0.25, 0.02, 1, 0.1, 9, 0.3};
    s.Add(g);
    Synth::Noise n{0, 0.6, 3000, 9000, 2, 0.15, 0.1, 2, 0.3};
    s.Add(n);
    // Rings on note 96, the target of the glide, shortly before the glide ends at 0.5 s.
    s.Bell(0.45, Midi(96), 0.4, 0.45);
  }, 0.3});
  c.push_back({"hit4", "hitSound[3]: PlaySound_Random celebration in a room (ta-da)", 1.0, [](Synth& s) {
    // The short pickup; the full chord follows at 0.15 s.
    for (int n : {67, 72}) s.Mallet(0, Midi(n), 0.4, 0.15);
    for (int n : {72, 76, 79, 84}) {
      Synth::Tone t{0.15, 0.8, Midi(n), 0, W::Triangle, 0.25, 0.01, 2.2, 0.2, 5, 0.06};
      s.Add(t);
    }
  }, 0.25});
  return c;
}
