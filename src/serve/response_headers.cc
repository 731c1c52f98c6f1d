/*
 * Composes the security headers and the short error texts of responses. For a page, the policy is
 * derived from the page itself: its inline style and script elements are found, each text is
 * hashed, and the hashes become the only sources allowed. The policy therefore has to be made from
 * the final bytes of the page, since a browser hashes the same text and one changed blank breaks
 * the match.
 */
#include "serve/response_headers.h"

#include <openssl/evp.h>

#include <cctype>

std::vector<std::string_view> inlineElementTexts(std::string_view page, std::string_view tag) {
  std::vector<std::string_view> texts;
  // Built in place: GCC 12 warns falsely (-Wrestrict) on "<" + a string.
  std::string open = "<";
  open += tag;
  std::string close = "</";
  close += tag;
  close += '>';
  std::size_t at = 0;
  while ((at = page.find(open, at)) != std::string_view::npos) {
    std::size_t after = at + open.size();
    if (after >= page.size()) break;
    char next = page[after];
    // With `tag` "style", "<stylesheet>" has 'h' here and is passed over, while "<style>" and
    // "<style media=...>" go on.
    if (next != '>' && std::isspace(static_cast<unsigned char>(next)) == 0) {
      at = after;
      continue;  // another element whose name begins with `tag`
    }
    std::size_t start = page.find('>', after);
    if (start == std::string_view::npos) break;
    ++start;
    std::size_t end = page.find(close, start);
    // An element that is never closed ends the search and is not reported.
    if (end == std::string_view::npos) break;
    // The texts are views into `page`, so they are valid only as long as its characters are.
    texts.push_back(page.substr(start, end - start));
    at = end + close.size();
  }
  return texts;
}

std::string sha256Source(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  // Base64 takes 4 characters for every 3 bytes, and a closing NUL.
  unsigned char base64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  // The count returned leaves out the closing NUL: 32 bytes of digest give 44 characters.
  int written = EVP_EncodeBlock(base64, digest, static_cast<int>(length));
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64), written) + "'";
}

std::string pageSecurityPolicy(std::string_view page) {
  std::string policy = "default-src 'none'";
  std::vector<std::string_view> styles = inlineElementTexts(page, "style");
  std::vector<std::string_view> scripts = inlineElementTexts(page, "script");
  if (!styles.empty()) {
    policy += "; style-src";
    for (std::string_view style : styles) {
      policy += ' ';
      policy += sha256Source(style);
    }
  }
  if (!scripts.empty()) {
    policy += "; script-src";
    for (std::string_view script : scripts) {
      policy += ' ';
      policy += sha256Source(script);
    }
    // Without this, 'none' from default-src would also block the script's own requests to the
    // server.
    policy += "; connect-src 'self'";
  }
  policy += "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
  return policy;
}

HeaderList commonHeaders() {
  return {
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-store"},
      {"Referrer-Policy", "no-referrer"},
  };
}

std::string_view reasonPhrase(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 421:
      return "Misdirected Request";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Error";
  }
}

std::string errorText(int status) {
  return std::to_string(status) + " " + std::string(reasonPhrase(status)) + "\n";
}
