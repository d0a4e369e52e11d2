#include "qt_text/cp932_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <utility>

namespace qt_text {

namespace {

// Debian's Qt decodes CP932 through ICU; the names are tried in this order and the first one accepted is
// kept. The decoder is stateless: a text never continues into the next one.
struct Cp932Decoder {
  const char* name = nullptr;
  QStringDecoder decoder;
  Cp932Decoder() {
    for (const char* candidate : {"Windows-31J", "CP932", "Shift_JIS"}) {
      QStringDecoder d(candidate, QStringDecoder::Flag::Stateless);
      if (d.isValid()) {
        name = candidate;
        decoder = std::move(d);
        return;
      }
    }
  }
};

Cp932Decoder& Decoder() {
  static Cp932Decoder decoder;
  return decoder;
}

}  // namespace

const char* Cp932DecoderName() { return Decoder().name; }

QString FromCp932(std::string_view cp932) {
  Cp932Decoder& d = Decoder();
  const auto size = static_cast<qsizetype>(cp932.size());
  if (d.name == nullptr) return QString::fromLatin1(cp932.data(), size);
  return d.decoder.decode(QByteArrayView(cp932.data(), size));
}

}  // namespace qt_text
