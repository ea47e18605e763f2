#pragma once
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace tn {

// Text forms shared by the stores, so both list and persist values the same way.

// Shortest decimal text that reads back as exactly the same float ("nan", "inf" too).
std::string FloatToText(float value);
// Reads text written by FloatToText; nullopt when it is not a whole float.
std::optional<float> TextToFloat(const std::string& text);
// Name of a type as stored and as shown in messages: "int", "float", "string".
const char* TypeName(PreferenceStore::Type type);
// Reverse of TypeName; nullopt for an unknown name.
std::optional<PreferenceStore::Type> TypeFromName(const std::string& name);

}  // namespace tn
