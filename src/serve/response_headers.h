// The headers that keep a browser from doing more with our responses than
// show them: a Content-Security-Policy that allows only the page's own
// inline style and script, no sniffing of types, no caching.
#ifndef CALLAWAY_SERVE_RESPONSE_HEADERS_H_
#define CALLAWAY_SERVE_RESPONSE_HEADERS_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The policy for a response that is not a page (the data path, errors):
// nothing may be loaded, run or framed.
inline constexpr std::string_view kNothingAllowedPolicy =
    "default-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// The policy for `page`, one of our own pages: as kNothingAllowedPolicy,
// except that each <style> and <script> element written in the page itself
// may apply or run, named by the SHA-256 of its text (so an element added
// by anyone else may not), and a page with a script may fetch from this
// server, which is how it polls. Texts from a tournament never hold "<"
// unescaped, so every such element found is the page's own.
std::string pageSecurityPolicy(std::string_view page);

// The texts of the elements `<tag>...</tag>` (or `<tag attributes>...`)
// in `page`, in page order.
std::vector<std::string_view> inlineElementTexts(std::string_view page, std::string_view tag);

// The hash source of `text` for a policy: "'sha256-" then the Base64 of its
// SHA-256, then "'".
std::string sha256Source(std::string_view text);

// The headers that every response carries besides its policy.
HeaderList commonHeaders();

// The reason phrase of an error status this server sends ("Not Found"),
// "Error" for any other.
std::string_view reasonPhrase(int status);

// The short plain text body of an error response: "404 Not Found\n".
std::string errorText(int status);

#endif  // CALLAWAY_SERVE_RESPONSE_HEADERS_H_
