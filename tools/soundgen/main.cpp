// Synthesises every sound effect of the game as WAV files and the background music
// as Ogg Vorbis (through oggenc of vorbis-tools: a tenth of the size of the WAV).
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
#define TN_SOURCE_ASSETS "assets"
#endif

extern char** environ;

namespace {

// Encodes a WAV file as Ogg Vorbis with oggenc (run without a shell); false when it
// could not be run or failed.
bool EncodeOgg(const std::string& wav, const std::string& ogg) {
  std::vector<std::string> args = {"oggenc", "--quiet", "--quality", "3", "--output", ogg, wav};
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

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  if (argc > 2 || dir.empty() || dir[0] == '-') {
    std::fprintf(stderr, "usage: soundgen [ASSETS_DIR]\n");
    return 2;
  }
  bool ok = true;
  std::string catalogue =
      "Sound clips of the game, 16-bit PCM mono 22050 Hz, made by tools/soundgen.\n"
      "Each line: file, then the sound manager operation that plays it and when.\n\n";
  for (const auto& clip : Effects::All()) {
    Synth s(clip.seconds + (clip.reverb > 0 ? 0.25 : 0.0));
    clip.make(s);
    if (clip.reverb > 0) s.Reverb(clip.reverb, 0.4);
    std::string file = "Sound/" + clip.name + ".wav";
    if (!Wav::Write(dir + "/" + file, s.samples(), s.rate())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      ok = false;
    }
    catalogue += file + "\t" + clip.usage + "\n";
  }
  catalogue += "\nhitSound set (PlaySound_Random picks one): Sound/hit1.wav Sound/hit2.wav Sound/hit3.wav Sound/hit4.wav\n\n";
  catalogue += "Background music (MusicManager listBgMusic; PlayMusicBG picks one, loops it):\n";
  for (const auto& track : Music::Tracks()) {
    Synth s = Music::Render(track);
    std::string file = "Music/" + track.name + ".ogg";
    std::string wav = dir + "/Music/" + track.name + ".wav";
    // A loop needs no fades: its end runs straight into its start.
    if (!Wav::Write(wav, s.samples(), s.rate(), -3.0, 0, 0) || !EncodeOgg(wav, dir + "/" + file)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      ok = false;
    }
    std::error_code ec;
    std::filesystem::remove(wav, ec);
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
