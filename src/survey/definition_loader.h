#pragma once
// The survey definition "data/data0.txt": read once at start-up into QuestionTable and laid out on the
// title, the description and the question panels.
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace app {
class TForm1;
}

namespace survey {

// The definition file, relative to the start folder.
inline constexpr std::string_view kDefinitionPath = "data/data0.txt";

// Reads the definition (raising FileError when it cannot be read, before anything is changed) and lays it
// out on the form.
void LoadSurveyDefinition(app::TForm1& form);

// Lays out already read definition lines.
void ApplySurveyDefinition(app::TForm1& form, const std::vector<platform::Bytes>& lines);

}  // namespace survey
