// The web host's route table and its handlers over the asset tree.
#pragma once

#include <string_view>

#include "assets/tree.hpp"
#include "http/mux.hpp"

namespace app {

// Where the client's build lives in the asset tree.
inline constexpr std::string_view clientFolder = "quarnel-platform/dist";

// Answers with `bytes`, typed from the suffix of `path` when the suffix is known.
void serveFile(http::ResponseWriter& w, std::string_view path, std::string_view bytes);

// Answers with `page` as UTF-8 HTML.
void serveHTML(http::ResponseWriter& w, std::string_view page);

// "/" landing page and tree root, "/script.js", "/styles.css", "/platform/" client.
http::Mux buildRoutes(const assets::Tree& root, const assets::Tree& client);

}  // namespace app
