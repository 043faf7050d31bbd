#pragma once
// The message window: every running line of the game goes through these four
// procedures, and each line refreshes the stamina label beside the map.
#include <string>

namespace zorv {

class Game;

// " ~  " and the text, in the prompt colour (PromptColour, element 184 of Flags).
void SPrompt(Game& g, const std::string& Z);
// " ~  " and the text, in colour a (0..15 the palette, larger an RGB value).
void CPrompt(Game& g, long long a, const std::string& Z);
// The text alone, in size b and colour a.
void IPrompt(Game& g, int b, long long a, const std::string& Z);
// " ~  " and the move text Direction: white when a is 0, else light magenta.
void Prompt(Game& g, int a);
// Colours the stamina label by the hero's stamina; false (with the label's warning)
// when the pit air needs more 301xtcy chips than he holds.
bool Check301(Game& g);

}  // namespace zorv
