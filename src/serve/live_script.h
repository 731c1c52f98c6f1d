// The one script of the live pages: it keeps an open page up to date
// without reloading it.
#ifndef CALLAWAY_SERVE_LIVE_SCRIPT_H_
#define CALLAWAY_SERVE_LIVE_SCRIPT_H_

#include <string_view>

// Once a second the page asks "/version"; when the version is not the one
// it shows, it fetches its own path again and puts the new body and title
// in place of the old ones, or loads the page again when the new one has
// another style (the first card after "WAITING FOR THE FIRST CARD"). Animations (the television's
// turning from class to class) are put back on the clock of the page's first load, so an update
// never starts the turning over. When the server cannot be reached the page stays as it is and asks
// again a second later. The script is the text of a <script> element (no "</script>" inside).
inline constexpr std::string_view kLiveScript = R"js(
(function () {
  "use strict";
  var shown = null;
  function check(response) {
    return response.ok ? response.text() : Promise.reject(response.status);
  }
  function style(page) {
    var element = page.querySelector("head style");
    return element ? element.textContent : "";
  }
  function show(html) {
    var fresh = new DOMParser().parseFromString(html, "text/html");
    // Another kind of page (the first card after the waiting page): its
    // body needs its own style, which only a load of the page brings.
    if (style(fresh) !== style(document)) {
      location.reload();
      return;
    }
    document.body.innerHTML = fresh.body.innerHTML;
    document.title = fresh.title;
    if (document.getAnimations) {
      document.getAnimations().forEach(function (animation) {
        animation.startTime = 0;
      });
    }
  }
  function poll() {
    fetch("/version", {cache: "no-store"})
      .then(check)
      .then(function (version) {
        if (version === shown) return;
        return fetch(location.pathname, {cache: "no-store"})
          .then(check)
          .then(function (html) {
            show(html);
            shown = version;
          });
      })
      .catch(function () {})
      .then(function () {
        setTimeout(poll, 1000);
      });
  }
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", poll);
  } else {
    poll();
  }
})();
)js";

#endif  // CALLAWAY_SERVE_LIVE_SCRIPT_H_
