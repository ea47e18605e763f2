#pragma once
#include <cstdint>
#include <vector>

// A mono sample buffer with a small set of synthesis voices that add into it.
class Synth {
 public:
  enum class Wave { Sine, Square, Triangle, Saw };

  // One enveloped oscillator note with an optional exponential pitch sweep.
  struct Tone {
    double start = 0, dur = 0.1;   // seconds
    double f0 = 440, f1 = 0;       // start and end frequency; f1 0 keeps f0
    Wave wave = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005;         // seconds to full level
    double decay = 0;              // exponential decay rate per second; 0 holds the level
    double release = 0.02;         // fade at the end of the note
    double vibratoHz = 0, vibratoSemis = 0;
  };

  // Band-passed noise whose centre frequency sweeps from f0 to f1.
  struct Noise {
    double start = 0, dur = 0.2;
    double f0 = 1000, f1 = 0;
    double q = 1.0;                // resonance: higher is narrower
    double amp = 0.5;
    double attack = 0.005, decay = 0, release = 0.05;
    bool crackle = false;          // sparse random clicks instead of steady hiss
  };

  explicit Synth(double seconds, int rate = 22050);

  // Adds one oscillator note.
  void Add(const Tone& t);
  // Adds a bell: a few inharmonic partials that ring out.
  void Bell(double start, double freq, double amp, double ring = 1.2);
  // Adds a mallet note (marimba-like): warm fundamental with a quick bright overtone.
  void Mallet(double start, double freq, double amp, double ring = 0.6);
  // Adds a soft pluck (for bass and arpeggios).
  void Pluck(double start, double freq, double amp, double dur, Wave wave = Wave::Triangle);
  // Adds filtered noise.
  void Add(const Noise& n);
  // Adds a sung vowel: a buzzing source through two formant filters that glide from
  // vowel (a1, a2) to vowel (b1, b2) while the pitch goes f0 -> f1.
  void Vowel(double start, double dur, double f0, double f1, double a1, double a2, double b1,
             double b2, double amp);
  // Adds a soft kick drum.
  void Kick(double start, double amp);
  // Adds a short closed hi-hat.
  void Hat(double start, double amp);
  // Mixes in a plain reverb (combs and all-passes).
  void Reverb(double mix, double room = 0.6);
  // Mixes in a feedback echo.
  void Echo(double delay, double feedback, double mix);
  // Adds the part past `length` seconds back to the start, so the buffer loops seamlessly,
  // and cuts it to `length`.
  void FoldLoop(double length);

  int rate() const { return rate_; }
  std::vector<float>& samples() { return s_; }
  const std::vector<float>& samples() const { return s_; }

 private:
  int rate_;
  std::vector<float> s_;
  uint32_t noiseState_ = 0x1234567u;
  double Rand();  // uniform in [-1, 1]
  double Envelope(double t, double dur, double attack, double decay, double release) const;
};

// Frequency of a MIDI note number.
double Midi(double note);
