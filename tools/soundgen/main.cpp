// Synthesises every sound effect and the background music of the game as WAV files.
// Usage: soundgen [ASSETS_DIR]
#include <cstdio>
#include <fstream>
#include <string>

#include "Effects.h"
#include "Music.h"
#include "Synth.h"
#include "Wav.h"

#ifndef TN_SOURCE_ASSETS
// A relative default, resolved against the working directory.
#define TN_SOURCE_ASSETS "assets"
#endif

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  // A leading dash is refused so that an option such as --help prints the usage instead of
  // becoming a directory name.
  if (argc > 2 || dir.empty() || dir[0] == '-') {
    std::fprintf(stderr, "usage: soundgen [ASSETS_DIR]\n");
    return 2;
  }
  bool ok = true;
  std::string catalogue =
      "Sound clips of the game, 16-bit PCM mono 22050 Hz, made by tools/soundgen.\n"
      "Each line: file, then the sound manager operation that plays it and when.\n\n";
  for (const auto& clip : Effects::All()) {
    // A clip of 0.5 s with reverb asks for 0.75 s; the clip is made first, so the reverb works on
    // finished sound.
    Synth s(clip.seconds + (clip.reverb > 0 ? 0.25 : 0.0));
    clip.make(s);
    if (clip.reverb > 0) s.Reverb(clip.reverb, 0.4);
    std::string file = "Sound/" + clip.name + ".wav";
    if (!Wav::Write(dir + "/" + file, s.samples(), s.rate())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      // The failure is only remembered: the remaining clips are still written, this one still gets
      // its catalogue line, and the exit code reports it at the end.
      ok = false;
    }
    catalogue += file + "\t" + clip.usage + "\n";
  }
  catalogue += "\nhitSound set (PlaySound_Random picks one): Sound/hit1.wav Sound/hit2.wav Sound/hit3.wav Sound/hit4.wav\n\n";
  catalogue += "Background music (MusicManager listBgMusic; PlayMusicBG picks one, loops it):\n";
  for (const auto& track : Music::Tracks()) {
    Synth s = Music::Render(track);
    std::string file = "Music/" + track.name + ".wav";
    // A loop needs no fades: its end runs straight into its start.
    if (!Wav::Write(dir + "/" + file, s.samples(), s.rate(), -3.0, 0, 0)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      ok = false;
    }
    char line[160];
    // Duration is sample count over rate: 441000 samples at 22050 Hz print as 20.0 s.
    std::snprintf(line, sizeof line, "%s\tseamless loop, %.1f s, %g bpm\n", file.c_str(),
                  s.samples().size() / static_cast<double>(s.rate()), track.bpm);
    catalogue += line;
  }
  // Opening a stream creates no directories, so this must follow the effects loop, where
  // Wav::Write creates Sound.
  std::ofstream out(dir + "/Sound/CATALOGUE.txt");
  out << catalogue;
  if (!out || !ok) {
    std::fprintf(stderr, "soundgen: some files were not written under %s\n", dir.c_str());
    return 1;
  }
  std::printf("soundgen: sounds written under %s\n", dir.c_str());
  return 0;
}
