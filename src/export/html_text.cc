#include "export/html_text.h"

#include <cstdint>

#include "text/text_columns.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The code point of the whole character `bytes` holds (1 to 4 bytes of
// valid UTF-8, as characterLength found it).
std::uint32_t codePointOf(std::string_view bytes) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  std::uint32_t c = static_cast<unsigned char>(bytes[0]) & kLeadBits[bytes.size()];
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  }
  return c;
}

// Characters that HTML calls parse errors wherever they stand.
bool forbiddenInPage(std::uint32_t c) {
  if (c < 0x20) return c != '\t' && c != '\n' && c != '\r';
  if (c >= 0x7F && c <= 0x9F) return true;
  if (c >= 0xFDD0 && c <= 0xFDEF) return true;
  return (c & 0xFFFE) == 0xFFFE;
}

}  // namespace

std::string validUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    // One rule for what is a character: the one the columns are counted by.
    std::size_t length = characterLength(bytes);
    std::string_view character = bytes.substr(0, length);
    bool valid = length > 1 || static_cast<unsigned char>(bytes[0]) < 0x80;
    if (valid && !forbiddenInPage(codePointOf(character))) {
      text.append(character);
    } else {
      text += kReplacement;
    }
    bytes.remove_prefix(length);
  }
  return text;
}

void appendHtmlText(std::string& page, std::string_view text) {
  // Most texts are plain: only a text with something to change is copied.
  bool plain = true;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') {
      plain = false;
      break;
    }
  }
  if (plain) {
    page.append(text);
    return;
  }
  for (char c : validUtf8(text)) {
    switch (c) {
      case '&':
        page += "&amp;";
        break;
      case '<':
        page += "&lt;";
        break;
      case '>':
        page += "&gt;";
        break;
      case '"':
        page += "&quot;";
        break;
      case '\'':
        page += "&#39;";
        break;
      default:
        page += c;
    }
  }
}

std::string htmlText(std::string_view text) {
  std::string page;
  appendHtmlText(page, text);
  return page;
}
