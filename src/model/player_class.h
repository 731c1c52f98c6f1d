// The four player classes and their 15-character labels.
#ifndef CALLAWAY_MODEL_PLAYER_CLASS_H_
#define CALLAWAY_MODEL_PLAYER_CLASS_H_

#include <string>
#include <string_view>

// The label of class code 1 to 4 (a leading blank, the words, blanks up to
// 15 characters); empty for any other code.
std::string_view classLabel(float code);

// The label of class code 1 to 4 without its blanks at either end ("MENS
// MEMBER"), as headings and explanations show it; empty for any other code.
std::string classHeading(float code);

#endif  // CALLAWAY_MODEL_PLAYER_CLASS_H_
