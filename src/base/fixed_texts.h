// A layer's fixed texts as CP932 bytes: `<layer>::texts::kName`, a std::string_view, for each entry of the
// list that FIXED_TEXTS_LIST names (a .def file that tools/gen_fixed_texts.py writes from the readable list
// tools/fixed_texts.txt), in the namespace FIXED_TEXTS_NAMESPACE names; a text with variable parts is a
// base::Sentence of its number of parts, for base::Fill. Each layer's *_texts.h names its namespace and list
// and includes this header; so it has no include guard. A layer that writes UTF-8 (the terminal) defines
// FIXED_TEXTS_UTF8 as well and gets each text's readable UTF-8 form in place of its CP932 bytes.
#include <string_view>

#include "base/sentence.h"

#ifdef FIXED_TEXTS_UTF8
#define FIXED_TEXTS_PICK(readable, bytes) readable
#else
#define FIXED_TEXTS_PICK(readable, bytes) bytes
#endif

namespace FIXED_TEXTS_NAMESPACE::texts {
#define FIXED_TEXT(name, readable, bytes)                                   \
  inline constexpr std::string_view name{FIXED_TEXTS_PICK(readable, bytes), \
                                         sizeof(FIXED_TEXTS_PICK(readable, bytes)) - 1};
#define FIXED_SENTENCE(name, readable, bytes, parts) \
  inline constexpr base::Sentence<parts> name{       \
      std::string_view{FIXED_TEXTS_PICK(readable, bytes), sizeof(FIXED_TEXTS_PICK(readable, bytes)) - 1}};
#include FIXED_TEXTS_LIST
#undef FIXED_SENTENCE
#undef FIXED_TEXT
}  // namespace FIXED_TEXTS_NAMESPACE::texts

#undef FIXED_TEXTS_PICK
#undef FIXED_TEXTS_UTF8
#undef FIXED_TEXTS_LIST
#undef FIXED_TEXTS_NAMESPACE
