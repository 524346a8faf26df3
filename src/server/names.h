#pragma once

#include <string>
#include <string_view>

// Players' names, which others read and look each other up by.
namespace Korvan::Server {

// Names that look alike have one key: trimmed, in NFKC with case folding, and without the characters that
// show nothing.
std::string NameKey(std::string_view name);

// Whether each character shows and keeps to the text's direction: no control, no bidirectional control and no
// zero-width character.
bool IsPlainName(std::string_view name);
// The name without the characters that IsPlainName refuses.
std::string PlainName(std::string_view name);

}  // namespace Korvan::Server
