/*
 * Holds the process-wide ads settings and turns command-line text into checked values. ApplyOption
 * parses the text and hands the number to SetFill or SetLoadSeconds, which check the range before
 * writing to the instance from Current. A failure at any stage fills error and changes no setting.
 */
#include "ads/AdsSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Reads the whole text as a finite number.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "0.5x" leaves end short of the text's
  // end and is refused; "inf" and "nan" parse but are not finite.
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

// The build gives these (CMake's TN_HOMEPAGE and TN_PRIVACY_URL).
#ifndef TN_HOMEPAGE
#define TN_HOMEPAGE ""
#endif
#ifndef TN_PRIVACY_URL
#define TN_PRIVACY_URL ""
#endif

std::string AdsSettings::BuiltHomepage() { return TN_HOMEPAGE; }

std::string AdsSettings::BuiltPrivacyUrl() { return TN_PRIVACY_URL; }

AdsSettings& AdsSettings::Current() {
  static AdsSettings settings;
  return settings;
}

bool AdsSettings::SetFill(double fill, std::string& error) {
  // The negated range also refuses NaN, for which both comparisons are false.
  if (!(fill >= 0.0 && fill <= 1.0)) {
    error = "--ads-fill must be a number from 0 to 1";
    return false;
  }
  Current().fill = fill;
  return true;
}

bool AdsSettings::SetLoadSeconds(double seconds, std::string& error) {
  if (!(seconds >= 0.0 && seconds <= 600.0)) {
    error = "--ads-load-seconds must be a number of seconds from 0 to 600";
    return false;
  }
  Current().loadSeconds = seconds;
  return true;
}

bool AdsSettings::ApplyOption(const std::string& option, const std::string& value, std::string& error) {
  bool fill = option == "--ads-fill";
  if (!fill && option != "--ads-load-seconds") {
    error = "unknown ads option " + option;
    return false;
  }
  double v = 0;
  if (!ParseNumber(value, v)) {
    error = option + " needs a number, not \"" + value + "\"";
    return false;
  }
  return fill ? SetFill(v, error) : SetLoadSeconds(v, error);
}
