// Synthesises every sound effect and the background music of the game as Ogg Vorbis
// (through oggenc of vorbis-tools: a tenth of the size of the WAV, and the Vorbis
// set-up the files share packs away in the browser's gzipped download).
// Usage: soundgen [ASSETS_DIR]
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "Synth.h"
#include "Wav.h"

#ifndef TN_SOURCE_ASSETS
// A relative default, resolved against the working directory.
#define TN_SOURCE_ASSETS "assets"
#endif

extern char** environ;

namespace {

// Encodes a WAV file as Ogg Vorbis with oggenc (run without a shell); false when it
// could not be run or failed.
bool EncodeOgg(const std::string& wav, const std::string& ogg) {
  // Quality 3: clicks and chimes keep their edges; lower ones smear them. A fixed
  // stream serial: the same sounds make the same files.
  std::vector<std::string> args = {"oggenc", "--quiet", "--quality", "3", "--serial", "1", "--output", ogg, wav};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "soundgen: cannot run oggenc (Debian package vorbis-tools)\n");
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writes the synthesised samples as the Ogg file `file` under `dir` (through a WAV
// beside it, removed after); false, said on stderr, when it failed.
bool WriteOgg(const Synth& s, const std::string& dir, const std::string& file, double fadeIn = 0.004,
              double fadeOut = 0.015) {
  std::string ogg = dir + "/" + file;
  std::string wav = ogg.substr(0, ogg.size() - 4) + ".wav";
  bool ok = Wav::Write(wav, s.samples(), s.rate(), -3.0, fadeIn, fadeOut) && EncodeOgg(wav, ogg);
  std::error_code ec;
  std::filesystem::remove(wav, ec);
  if (!ok) std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  if (argc > 2 || dir.empty() || dir[0] == '-') {
    std::fprintf(stderr, "usage: soundgen [ASSETS_DIR]\n");
    return 2;
  }
  bool ok = true;
  std::string catalogue =
      "Sound clips of the game, Ogg Vorbis mono 22050 Hz, made by tools/soundgen.\n"
      "Each line: file, then the sound manager operation that plays it and when.\n\n";
  for (const auto& clip : Effects::All()) {
    Synth s(clip.seconds + (clip.reverb > 0 ? 0.25 : 0.0));
    clip.make(s);
    if (clip.reverb > 0) s.Reverb(clip.reverb, 0.4);
    std::string file = "Sound/" + clip.name + ".ogg";
    if (!WriteOgg(s, dir, file)) ok = false;
    catalogue += file + "\t" + clip.usage + "\n";
  }
  catalogue += "\nhitSound set (PlaySound_Random picks one): Sound/hit1.ogg Sound/hit2.ogg Sound/hit3.ogg Sound/hit4.ogg\n\n";
  catalogue += "Background music (MusicManager listBgMusic; PlayMusicBG picks one, loops it):\n";
  for (const auto& track : Music::Tracks()) {
    Synth s = Music::Render(track);
    std::string file = "Music/" + track.name + ".ogg";
    // A loop needs no fades: its end runs straight into its start.
    if (!WriteOgg(s, dir, file, 0, 0)) ok = false;
    char line[160];
    std::snprintf(line, sizeof line, "%s\tseamless loop, %.1f s, %g bpm\n", file.c_str(),
                  s.samples().size() / static_cast<double>(s.rate()), track.bpm);
    catalogue += line;
  }
  std::ofstream out(dir + "/Sound/CATALOGUE.txt");
  out << catalogue;
  if (!out || !ok) {
    std::fprintf(stderr, "soundgen: some files were not written under %s\n", dir.c_str());
    return 1;
  }
  std::printf("soundgen: sounds written under %s\n", dir.c_str());
  return 0;
}
