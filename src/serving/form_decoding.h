#pragma once
// A form as browsers send it (application/x-www-form-urlencoded): "name=value" pairs joined by '&', '+' for
// a space, "%XX" for any byte. The text is taken as UTF-8, as the served page asks the browser to send it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace serving {

struct FormField {
  std::string name;
  std::string value;
  bool operator==(const FormField&) const = default;
};

// The fields in the order sent; empty pieces ("a=1&&b=2") are skipped, a piece without '=' is a field with
// an empty value. Nothing when the body is no such form: a '%' without two hexadecimal digits, or a name
// or value that is no UTF-8 once decoded.
std::optional<std::vector<FormField>> DecodeForm(std::string_view body);

}  // namespace serving
