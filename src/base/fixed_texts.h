// A layer's fixed texts as CP932 bytes: `<layer>::texts::kName`, a std::string_view, for each entry of the
// list that FIXED_TEXTS_LIST names (a .def file that tools/gen_fixed_texts.py writes from the readable list
// tools/fixed_texts.txt), in the namespace FIXED_TEXTS_NAMESPACE names. Each layer's *_texts.h names its
// namespace and list and includes this header; so it has no include guard.
#include <string_view>

namespace FIXED_TEXTS_NAMESPACE::texts {
#define FIXED_TEXT(name, readable, bytes) inline constexpr std::string_view name{bytes, sizeof(bytes) - 1};
#include FIXED_TEXTS_LIST
#undef FIXED_TEXT
}  // namespace FIXED_TEXTS_NAMESPACE::texts

#undef FIXED_TEXTS_LIST
#undef FIXED_TEXTS_NAMESPACE
