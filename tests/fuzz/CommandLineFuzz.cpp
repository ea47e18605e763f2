// The command line: one argument a line. Any arguments give options or a message,
// never a crash; accepted numbers are in their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "ads/AdsSettings.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() < 64; ++i) {
    char c = static_cast<char>(data[i]);
    if (c == '\n')
      args.emplace_back();
    else
      args.back() += c;
  }
  if (args.back().empty()) args.pop_back();
  AdsSettings::Current() = AdsSettings{};
  CommandLineResult r = ParseCommandLine(args);
  if (!r.error.empty()) return 0;
  const AppOptions& o = r.options;
  FUZZ_CHECK(!o.frames || *o.frames >= 0);
  FUZZ_CHECK(!o.seconds || (std::isfinite(*o.seconds) && *o.seconds >= 0));
  const AdsSettings& ads = AdsSettings::Current();
  FUZZ_CHECK(ads.fill >= 0 && ads.fill <= 1);
  FUZZ_CHECK(ads.loadSeconds >= 0 && ads.loadSeconds <= 600);
  if (o.help) FUZZ_CHECK(!HelpText().empty());
  return 0;
}
