// Text from outside the program (a script's words, a Java exception's message, a file name)
// made fit to print on one line of a terminal: control bytes, DEL, the C1 controls and bytes
// that are no UTF-8 are shown as \xNN escapes, so no escape sequence reaches the terminal and a
// line stays one line; a text past its limit is cut at a character and says how long it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` escaped, at most `maxBytes` bytes long. A text whose escaped form is longer ends in
// "… (N bytes)", N its own length (a limit shorter than that note gives the note alone); text
// that needs no escape and fits comes back unchanged.
std::string printable(std::string_view text, std::size_t maxBytes);

// Whether printable() would give `text` back unchanged (no copy needed).
bool isPrintableAsIs(std::string_view text, std::size_t maxBytes);

}  // namespace engine
